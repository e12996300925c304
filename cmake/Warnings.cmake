# One set of warnings for every target of ours; warnings are errors.
add_library(stickvane_warnings INTERFACE)
target_compile_options(stickvane_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wnull-dereference -Werror)
