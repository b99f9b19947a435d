# rfsw_suite_tests(target [PROPERTIES name value ...])
# Registers one CTest test per GoogleTest suite of a test program: `program.Suite` runs the
# program once with --gtest_filter=Suite.*. A process per suite instead of per case spares the sanitizers'
# start-up (most of a case's time), while a failing suite still names its failing cases.
# The suites are listed when CTest starts, so a new case needs no CMake run.
function(rfsw_suite_tests target)
  cmake_parse_arguments(ARG "" "" "PROPERTIES" ${ARGN})
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  # The properties travel as one list: each value must be a single item.
  set(props "${ARG_PROPERTIES}")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(rfsw_suite_program [==[$<TARGET_FILE:${target}>]==])
set(rfsw_suite_properties [==[${props}]==])
include([==[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/AddSuiteTests.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
