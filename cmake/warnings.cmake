# Warning flags for every target of the project.
add_library(tallymarker_warnings INTERFACE)
target_compile_options(tallymarker_warnings INTERFACE
  -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor
  $<$<BOOL:${TALLYMARKER_WERROR}>:-Werror>)
