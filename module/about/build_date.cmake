# Writes OUTPUT, a header with the build's date (UTC) as three numbers.  CMake
# takes the time from SOURCE_DATE_EPOCH when it is set, so that a build can
# be reproduced.  The header is rewritten only when the date changes.
string(TIMESTAMP year "%Y" UTC)
string(TIMESTAMP month "%m" UTC)
string(TIMESTAMP day "%d" UTC)
math(EXPR month "${month}")
math(EXPR day "${day}")
set(text "// The build's date, written by module/about/build_date.cmake.
#pragma once

#define TALLYMARKER_BUILD_YEAR ${year}
#define TALLYMARKER_BUILD_MONTH ${month}
#define TALLYMARKER_BUILD_DAY ${day}
")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
