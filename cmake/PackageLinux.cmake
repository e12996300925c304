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
# Lines under 80 characters, as Debian's tools show them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Stickvane watches the mouse and the keyboard and hands four axes and eight\n"
  "buttons to a virtual joystick (uinput) that native games and games under\n"
  "Wine or Proton see. It reads input through X11, or from /dev/input in\n"
  "Wayland sessions.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
# A tool for games, not a game.
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window runs natively in Wayland sessions with Qt's Wayland platform; without it Qt falls
# back to Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# Our own postinst and postrm apply the uinput rule; the library folder is private, so no
# ldconfig (CPack would call it for a library under /usr/lib without scripts of our own).
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  "${PROJECT_SOURCE_DIR}/packaging/linux/postinst;${PROJECT_SOURCE_DIR}/packaging/linux/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
include(CPack)
