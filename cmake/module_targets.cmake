get_property(module_sources GLOBAL PROPERTY TALLYMARKER_MODULE_SOURCES)

function(tallymarker_module_objects name)
  add_library(${name} OBJECT ${module_sources})
  # The module sees its own folder and the interface headers alone.
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/module)
  target_link_libraries(${name} PUBLIC tallymarker_interface PRIVATE tallymarker_warnings)
  # Nothing is thrown inside the module, and nothing may unwind through it.
  target_compile_options(${name} PRIVATE -fno-exceptions -fno-rtti)
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
# The shipped module: TallyMarker.p, exporting _mod_descrip alone.  Each
# system's linker is told so in its own way: a module definition file for
# Windows (a DLL; its file lands in RUNTIME_OUTPUT_DIRECTORY), an exported
# symbols list for macOS, a version script elsewhere.
tallymarker_module_objects(tallymarker_objects)
add_library(TallyMarker SHARED $<TARGET_OBJECTS:tallymarker_objects>)
set_target_properties(TallyMarker PROPERTIES
  PREFIX "" SUFFIX ".p" OUTPUT_NAME "TallyMarker"
  LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/module
  RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/module)
if(WIN32)
  target_sources(TallyMarker PRIVATE ${PROJECT_SOURCE_DIR}/cmake/module.def)
  tallymarker_version_resource(TallyMarker TallyMarker.p "TallyMarker: frame markers for Layout")
elseif(APPLE)
  set(export_list ${PROJECT_SOURCE_DIR}/cmake/module.exports)
  set_target_properties(TallyMarker PROPERTIES LINK_DEPENDS ${export_list})
  target_link_options(TallyMarker PRIVATE
    -Wl,-exported_symbols_list,${export_list} -Wl,-undefined,error)
else()
  set(version_script ${PROJECT_SOURCE_DIR}/cmake/module.map)
  set_target_properties(TallyMarker PROPERTIES LINK_DEPENDS ${version_script})
  target_link_options(TallyMarker PRIVATE -Wl,--version-script=${version_script} -Wl,-z,defs)
endif()

# The same code as a static library for the unit tests, which link it
# directly, built with the allocation hook that lets them fail the Nth
# allocation.
tallymarker_module_objects(tallymarker_testable_objects)
target_compile_definitions(tallymarker_testable_objects PUBLIC TALLYMARKER_ALLOCATION_HOOK)
add_library(tallymarker_core_testable STATIC $<TARGET_OBJECTS:tallymarker_testable_objects>)
target_compile_definitions(tallymarker_core_testable PUBLIC TALLYMARKER_ALLOCATION_HOOK)
target_include_directories(tallymarker_core_testable PUBLIC ${PROJECT_SOURCE_DIR}/module)
target_link_libraries(tallymarker_core_testable PUBLIC tallymarker_interface)
