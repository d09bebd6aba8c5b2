# nlohmann-json and CLI11, both header-only, as nlohmann_json::nlohmann_json
# and CLI11::CLI11.  Their CMake packages serve where they are found.  A cross
# build finds none for its target; it takes the headers Debian's packages put
# in /usr/include, but only theirs: the host's C headers there must not
# shadow the target's.  So it sees a folder of its own holding a link to
# each package's folder.
find_package(nlohmann_json QUIET GLOBAL)
find_package(CLI11 QUIET GLOBAL)
if(TARGET nlohmann_json::nlohmann_json AND TARGET CLI11::CLI11)
  return()
endif()
if(NOT CMAKE_CROSSCOMPILING)
  message(FATAL_ERROR "nlohmann-json and CLI11 are needed (tools/install-packages installs them)")
endif()

set(header_only_dir ${PROJECT_BINARY_DIR}/header_only_packages)
file(MAKE_DIRECTORY ${header_only_dir})
foreach(package IN ITEMS nlohmann CLI)
  if(NOT IS_DIRECTORY /usr/include/${package})
    message(FATAL_ERROR "/usr/include/${package} is missing: "
      "tools/install-packages installs nlohmann-json3-dev and libcli11-dev")
  endif()
  file(CREATE_LINK /usr/include/${package} ${header_only_dir}/${package} SYMBOLIC)
endforeach()
foreach(target IN ITEMS nlohmann_json::nlohmann_json CLI11::CLI11)
  if(NOT TARGET ${target})
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${header_only_dir})
  endif()
endforeach()
