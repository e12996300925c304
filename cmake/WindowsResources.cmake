# Resources of the Windows modules: a version resource for each, and for the program its icon
# and its application manifest (DPI awareness, common controls 6, supported systems).
enable_language(RC)

set(STICKVANE_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")

# stickvane_windows_resources(<target> DESCRIPTION <text> [PROGRAM])
#   PROGRAM: an executable, which gets the icon and the manifest too.
function(stickvane_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PROGRAM" "DESCRIPTION" "")
  set(STICKVANE_RC_DESCRIPTION "${arg_DESCRIPTION}")
  set(STICKVANE_RC_NAME "${target}")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  if(arg_PROGRAM)
    set(STICKVANE_RC_FILETYPE VFT_APP)
    set(STICKVANE_RC_FILE "${target}.exe")
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/stickvane.manifest.in
      ${dir}/${target}.manifest @ONLY)
    # 24 is RT_MANIFEST, 1 the id a program's own manifest has.
    set(STICKVANE_RC_EXTRA
      "1 ICON \"${PROJECT_SOURCE_DIR}/packaging/icon/stickvane.ico\"\n1 24 \"${dir}/${target}.manifest\"")
  else()
    set(STICKVANE_RC_FILETYPE VFT_DLL)
    set(STICKVANE_RC_FILE "${target}.dll")
    set(STICKVANE_RC_EXTRA "")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${dir}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
  if(arg_PROGRAM)
    set_property(SOURCE ${dir}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS
      ${dir}/${target}.manifest ${PROJECT_SOURCE_DIR}/packaging/icon/stickvane.ico)
  endif()
endfunction()
