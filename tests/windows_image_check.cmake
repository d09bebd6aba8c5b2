# A file of the Windows build is a 64-bit image (PE32+) that exports the
# names given alone (the module its header, tallymarker.exe nothing) and
# imports nothing beyond Windows' own DLLs: the system and its C runtime.
# Run as cmake -DOBJDUMP=... -DIMAGE=... "-DEXPORTS=..." -P windows_image_check.cmake.
cmake_minimum_required(VERSION 3.25)
set(allowed_imports KERNEL32.dll msvcrt.dll)

execute_process(COMMAND ${OBJDUMP} -p ${IMAGE}
  OUTPUT_VARIABLE dump RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${IMAGE} failed: ${result}")
endif()

if(NOT dump MATCHES "Magic[ \t]+020b")
  message(FATAL_ERROR "${IMAGE} is not a PE32+ (64-bit) image")
endif()

# Exports: the names listed after the export table's name pointer table,
# one line each as "[   0] NAME".
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n(([ \t]+\\[[^\n]*\n)*)" table "${dump}")
string(REGEX REPLACE "[ \t]*\\[[^]]*\\][ \t]+([^\n]+)\n" "\\1;" exports "${CMAKE_MATCH_1}")
list(REMOVE_ITEM exports "")
if(NOT exports STREQUAL "${EXPORTS}")
  message(FATAL_ERROR "exports are [${exports}], expected [${EXPORTS}] alone")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${dump}")
set(imports)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^DLL Name: " "" name "${line}")
  list(APPEND imports ${name})
  if(NOT name IN_LIST allowed_imports)
    message(FATAL_ERROR "imports ${name}, which is not one of Windows' own DLLs "
      "(allowed: ${allowed_imports})")
  endif()
endforeach()
if(NOT "KERNEL32.dll" IN_LIST imports)
  message(FATAL_ERROR "no KERNEL32.dll import found: the import table was not read")
endif()
message(STATUS "exports: ${exports}; imports: ${imports}")
