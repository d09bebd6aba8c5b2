# check_golden_list(PROGRAM WHAT): PROGRAM (run through EMULATOR when one is
# set), given no --module, lists the bundled scene as tests/golden says, so it
# found its module.  SOURCE names the source folder.  For the -P scripts of
# the install checks.
function(check_golden_list program what)
  execute_process(COMMAND ${EMULATOR} ${program} list default.lws
    WORKING_DIRECTORY ${SOURCE}/examples
    OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE result)
  file(READ ${SOURCE}/tests/golden/tallymarker_list_default.txt expected)
  if(NOT result EQUAL 0 OR NOT listed STREQUAL expected)
    message(FATAL_ERROR "${what} (status ${result}) listed\n${listed}${errors}"
      "instead of\n${expected}")
  endif()
endfunction()
