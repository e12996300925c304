# GoogleTest for a cross build: no packaged library exists for the target, so it is built from
# the distribution's sources (Debian's googletest package) with the project's own toolchain.
set(STICKVANE_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
if(NOT EXISTS ${STICKVANE_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest sources not found in ${STICKVANE_GOOGLETEST_SOURCE_DIR}; "
                      "scripts/setup-windows.sh installs them (package googletest)")
endif()

set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Same C runtime as the tests link, whatever the compiler's default.
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)

# SYSTEM: our warnings-as-errors do not apply to GoogleTest's headers.
add_subdirectory(${STICKVANE_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest
                 EXCLUDE_FROM_ALL SYSTEM)
