# One set of warnings for every target of ours; warnings are errors. (-Wnull-dereference is left
# out: at -O2 it fires inside the standard library's stream buffers.)
add_library(stickvane_warnings INTERFACE)
target_compile_options(stickvane_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Werror)
