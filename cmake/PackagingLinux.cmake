# The Debian package of the Linux program: `cpack` in the build folder (or
# `cpack --config build/linux/CPackConfig.cmake`) makes stickvane_<version>_amd64.deb from what
# `cmake --install` lays out under /usr: the program, libHook.so in its private folder, the
# desktop entry and icon, the udev rule for /dev/uinput and the licence. Its dependencies come
# from the shared libraries the program links (dpkg-shlibdeps, from dpkg-dev).
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "stickvane")
set(CPACK_PACKAGE_VENDOR "Stickvane developers")
# No mailbox exists for the project yet; .invalid says so rather than invent one.
set(CPACK_PACKAGE_CONTACT "Stickvane developers <developers@stickvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turns the mouse into a game joystick")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Stickvane watches the mouse and the keyboard and hands four axes and eight buttons to a\n"
  "virtual joystick (uinput) that native games and games under Wine or Proton see. It reads\n"
  "input through X11, or from /dev/input in Wayland sessions.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window runs natively in Wayland sessions with Qt's Wayland platform; without it Qt falls
# back to Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
include(CPack)
