# The Windows tests run under Wine. One session per ctest run: the fixture's setup makes a
# fresh prefix and starts Xvfb and a wineserver, its cleanup ends both by process id.
#
# STICKVANE_WINE_TEST_PROPERTIES: the properties every Windows test carries.
# STICKVANE_WINE_DISPLAY_PROPERTIES: those of a test that uses the display, the desktop's
#   input or a driver in the prefix; such tests never run at the same time.

set(_wine_session ${CMAKE_CURRENT_LIST_DIR}/wine-session.sh)

add_test(NAME wine_session_start COMMAND sh ${_wine_session} start ${STICKVANE_WINE_DIR})
set_tests_properties(wine_session_start PROPERTIES
  FIXTURES_SETUP wine_session
  LABELS wine
  SKIP_RETURN_CODE 77
  TIMEOUT 300)

add_test(NAME wine_session_stop COMMAND sh ${_wine_session} stop ${STICKVANE_WINE_DIR})
set_tests_properties(wine_session_stop PROPERTIES
  FIXTURES_CLEANUP wine_session
  LABELS wine
  TIMEOUT 60)

set(STICKVANE_WINE_TEST_PROPERTIES
  FIXTURES_REQUIRED wine_session
  ENVIRONMENT STICKVANE_WINE_SESSION=1
  SKIP_RETURN_CODE 77
  TIMEOUT 120)
set(STICKVANE_WINE_DISPLAY_PROPERTIES ${STICKVANE_WINE_TEST_PROPERTIES}
  RESOURCE_LOCK wine_desktop)
