# GoogleTest: the system's package, or for a cross build its sources, which
# Debian's libgtest-dev ships in /usr/src/googletest, built with the cross
# compiler.  Either way the targets are GTest::gtest and GTest::gtest_main.
if(CMAKE_CROSSCOMPILING)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Test programs of a cross build list their cases when ctest runs (under the
# emulator), so that building them needs no emulator.
if(CMAKE_CROSSCOMPILING)
  set(test_discovery_mode PRE_TEST)
else()
  set(test_discovery_mode POST_BUILD)
endif()
