# The release zip of the Windows build (cmake --build --preset windows --target package):
# Stickvane-<version>-win64.zip with the stripped program and hook library, a short README and
# the licence, in one folder of the same name.
install(TARGETS Stickvane RUNTIME DESTINATION .)
# Only the DLL: the import library the toolchain makes beside it is of no use to anyone.
install(TARGETS Hook
  RUNTIME DESTINATION .
  ARCHIVE DESTINATION lib EXCLUDE_FROM_ALL)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
  ${PROJECT_BINARY_DIR}/package/README.txt @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/README.txt ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Stickvane)
set(CPACK_PACKAGE_VENDOR "Stickvane developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME "Stickvane-${PROJECT_VERSION}-win64")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The debug information makes the program ten times its size; the build folder keeps it.
set(CPACK_STRIP_FILES ON)
include(CPack)
