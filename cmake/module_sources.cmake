# The module's folders add their sources here; module_targets.cmake builds
# the shared module and the static libraries the unit tests link from them.
define_property(GLOBAL PROPERTY TALLYMARKER_MODULE_SOURCES
  BRIEF_DOCS "Sources of TallyMarker.p" FULL_DOCS "Sources of TallyMarker.p")

function(tallymarker_module_sources)
  foreach(source IN LISTS ARGN)
    set_property(GLOBAL APPEND PROPERTY TALLYMARKER_MODULE_SOURCES
      "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
  endforeach()
endfunction()
