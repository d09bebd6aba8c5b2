# tallymarker_version_resource(TARGET FILE_NAME DESCRIPTION): the Windows file
# of TARGET carries the project's version, the product's name, what it is and
# the copyright line of LICENSE, so that its properties say what it is.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE tallymarker_copyright REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT tallymarker_copyright)
  message(FATAL_ERROR "LICENSE has no line beginning with Copyright")
endif()

function(tallymarker_version_resource target file_name file_description)
  set(numeric_version
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(file_type VFT_APP)
  else()
    set(file_type VFT_DLL)
  endif()
  set(internal_name ${target})
  set(legal_copyright "${tallymarker_copyright}")
  set(resource ${PROJECT_BINARY_DIR}/version_resources/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${resource} @ONLY)
  target_sources(${target} PRIVATE ${resource})
endfunction()
