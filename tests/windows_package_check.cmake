# cpack of the Windows build makes TallyMarker-VERSION-windows-x64.zip, which
# holds the install folder under that name: the module, the program, the
# licence and the install notes.  Unpacked, its program lists the bundled
# scene with its module as tests/golden says.  Run as cmake -DCPACK=...
# -DBUILD=... -DOUT=... -DVERSION=... -DSOURCE=... -DEMULATOR=...
# -P windows_package_check.cmake.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} --config ${BUILD}/CPackConfig.cmake -B ${OUT}
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
set(name TallyMarker-${VERSION}-windows-x64)
if(NOT result EQUAL 0 OR NOT EXISTS ${OUT}/${name}.zip)
  message(FATAL_ERROR "cpack made no ${name}.zip (status ${result}):\n${log}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${OUT}/${name}.zip
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "/$")
list(SORT entries)
set(expected ${name}/INSTALL.txt ${name}/LICENSE.txt ${name}/TallyMarker.p ${name}/tallymarker.exe)
if(NOT result EQUAL 0 OR NOT entries STREQUAL expected)
  message(FATAL_ERROR "${name}.zip holds [${entries}], expected [${expected}]")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${name}.zip WORKING_DIRECTORY ${OUT})
include(${CMAKE_CURRENT_LIST_DIR}/golden_list_check.cmake)
check_golden_list(${OUT}/${name}/tallymarker.exe "the packed tallymarker.exe")
file(REMOVE_RECURSE ${OUT})
message(STATUS "${name}.zip: ${entries}")
