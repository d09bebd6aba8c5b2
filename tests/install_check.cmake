# cmake --install of a build into a folder of its own, which must then hold
# the files named and nothing else; the installed tallymarker, given no
# --module, must list the bundled scene as tests/golden says: it finds the
# installed module.  Run as cmake -DBUILD=... -DPREFIX=... "-DFILES=..."
# -DPROGRAM=... -DSOURCE=... [-DEMULATOR=...] -P install_check.cmake.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} --prefix ${PREFIX} failed: ${result}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT FILES)
if(NOT installed STREQUAL FILES)
  message(FATAL_ERROR "installed [${installed}], expected [${FILES}]")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/golden_list_check.cmake)
check_golden_list(${PREFIX}/${PROGRAM} "the installed ${PROGRAM}")
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed: ${installed}")
