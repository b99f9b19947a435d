# Run by CTest (through each test program's include file): lists the program's suites and adds
# a test per suite. Reads rfsw_suite_program and rfsw_suite_properties.
get_filename_component(rfsw_program_name "${rfsw_suite_program}" NAME)
if(NOT EXISTS "${rfsw_suite_program}")
  add_test("${rfsw_program_name}_NOT_BUILT" "${rfsw_suite_program}")
  return()
endif()
execute_process(COMMAND "${rfsw_suite_program}" --gtest_list_tests
                OUTPUT_VARIABLE rfsw_listing ERROR_VARIABLE rfsw_listing_errors
                RESULT_VARIABLE rfsw_result TIMEOUT 60)
if(NOT rfsw_result EQUAL 0)
  message(WARNING "${rfsw_program_name} --gtest_list_tests failed (${rfsw_result}):\n${rfsw_listing_errors}")
  add_test("${rfsw_program_name}_NOT_LISTED" "${rfsw_suite_program}" --gtest_list_tests)
  return()
endif()
string(REPLACE ";" "\\;" rfsw_listing "${rfsw_listing}")
string(REPLACE "\n" ";" rfsw_lines "${rfsw_listing}")
# A suite line starts in column one and ends with a dot (typed suites add "  # TypeParam = ...");
# its cases follow, indented.
set(rfsw_suites "")
foreach(rfsw_line IN LISTS rfsw_lines)
  if(rfsw_line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( |$)")
    set(rfsw_suite "${CMAKE_MATCH_1}")
    list(APPEND rfsw_suites "${rfsw_suite}")
    set(rfsw_cases_${rfsw_suite} 0)
  elseif(rfsw_line MATCHES "^  [A-Za-z0-9_/]" AND DEFINED rfsw_suite)
    math(EXPR rfsw_cases_${rfsw_suite} "${rfsw_cases_${rfsw_suite}} + 1")
  endif()
endforeach()
foreach(rfsw_suite IN LISTS rfsw_suites)
  # Two programs may hold suites of one name: the program's name keeps the tests apart.
  set(rfsw_test "${rfsw_program_name}.${rfsw_suite}")
  add_test("${rfsw_test}" "${rfsw_suite_program}" "--gtest_filter=${rfsw_suite}.*" --gtest_color=no)
  # The suites with the most cases start first, so that on a small machine no long suite is
  # left running alone at the end (CTest's own timings take over after the first run).
  set_tests_properties("${rfsw_test}" PROPERTIES ${rfsw_suite_properties} COST "${rfsw_cases_${rfsw_suite}}")
endforeach()
