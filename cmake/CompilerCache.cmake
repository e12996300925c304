# Compiles through ccache when it is installed, so that a build reuses what an earlier build of
# the same sources compiled: in this build folder, in the other presets' folders where the
# flags agree, and in another clone of the repository on the same machine.
#
# ccache hashes absolute paths unless told not to. Paths under the source folder are taken
# relative to it (base_dir), and the build folder is left out of the hash (hash_dir) although
# the objects carry debug information: the debugger then finds the sources of the clone that
# filled the cache, which is the price of sharing it. The cache itself stays where ccache keeps
# it, in the user's cache folder, never in the clone.
option(STICKVANE_CCACHE "Compile through ccache when it is installed" ON)
if(NOT STICKVANE_CCACHE OR CMAKE_CXX_COMPILER_LAUNCHER)
  return()
endif()
find_program(STICKVANE_CCACHE_PROGRAM ccache)
if(NOT STICKVANE_CCACHE_PROGRAM)
  return()
endif()
set(_ccache_launcher
  ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
  ${STICKVANE_CCACHE_PROGRAM})
set(CMAKE_CXX_COMPILER_LAUNCHER ${_ccache_launcher})
set(CMAKE_C_COMPILER_LAUNCHER ${_ccache_launcher})
message(STATUS "Compiling through ${STICKVANE_CCACHE_PROGRAM}")
