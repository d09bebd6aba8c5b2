# What a target may include is what it can see.  A view is a folder of the
# build that links to the source folders a target may include, under their
# own names, so that "host/host.h" keeps its spelling and an include of any
# folder not in the view fails to compile.
function(tallymarker_include_view target scope)
  string(REPLACE ";" "+" folders "${ARGN}")
  string(MAKE_C_IDENTIFIER "${folders}" view_name)
  set(view ${PROJECT_BINARY_DIR}/include_views/${view_name})
  foreach(folder IN LISTS ARGN)
    set(link ${view}/${folder})
    if(NOT EXISTS ${link})
      get_filename_component(parent ${link} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC RESULT failed)
      if(failed)
        message(WARNING "No symbolic link for ${link} (${failed}): copied, re-configure after edits")
        file(COPY ${PROJECT_SOURCE_DIR}/${folder} DESTINATION ${parent})
      endif()
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${view})
endfunction()

# The interface headers, the one part of the module that the host, the
# toolkit, the programs and the tests of the real binary include.
add_library(tallymarker_interface INTERFACE)
tallymarker_include_view(tallymarker_interface INTERFACE module/interface panel/interface)
