# The Windows tests run under Wine. Fresh sessions per ctest run: the fixture's setup makes a
# fresh prefix and starts Xvfb and a wineserver for each, its cleanup ends them by process id.
#
# STICKVANE_WINE_TEST_PROPERTIES: the properties every Windows test carries.
# STICKVANE_WINE_DISPLAY_PROPERTIES: those of a test that uses the display, the desktop's
#   input or a driver in the prefix; such a test has a session to itself (wine-run.sh).

set(_wine_session ${CMAKE_CURRENT_LIST_DIR}/wine-session.sh)

# Two desktops: the tests that use one mostly wait on Wine and the program, so two of them
# share the machine's processors well.
set(STICKVANE_WINE_DESKTOPS 2 CACHE STRING "How many Wine sessions the Windows tests use at once")
add_test(NAME wine_session_start
  COMMAND sh ${_wine_session} start ${STICKVANE_WINE_DIR} ${STICKVANE_WINE_DESKTOPS})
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
set(STICKVANE_WINE_DISPLAY_PROPERTIES
  FIXTURES_REQUIRED wine_session
  ENVIRONMENT STICKVANE_WINE_SESSION=desktop
  SKIP_RETURN_CODE 77
  TIMEOUT 120)
