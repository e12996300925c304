# stickvane_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [LABELS <labels...>])
# One GoogleTest executable, its cases registered with ctest one by one.
function(stickvane_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} stickvane_warnings GTest::gtest GTest::gtest_main GTest::gmock)
  if(CMAKE_CROSSCOMPILING)
    # Windows: listed and run under Wine at ctest time, in the shared Wine session. Listing
    # may create its prefix first, which takes a while. The properties reach the tests as one
    # flat list, so a second label would not survive; the folder adds "wine" instead.
    set_property(DIRECTORY APPEND PROPERTY LABELS wine)
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 180
      PROPERTIES ${STICKVANE_WINE_TEST_PROPERTIES} LABELS "${ARG_LABELS}")
  else()
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# stickvane_copy_beside(<executable> <targets...>): builds the targets (the hook library, the
# program, a driver) first and copies their files beside the executable, which finds them in its
# own folder as the program finds its hook library.
function(stickvane_copy_beside executable)
  add_dependencies(${executable} ${ARGN})
  foreach(target IN LISTS ARGN)
    add_custom_command(TARGET ${executable} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}>
              $<TARGET_FILE_DIR:${executable}>
      VERBATIM)
  endforeach()
endfunction()
