# Runs the layering check on one fixture tree and compares what it reports with the tree's
# expected.txt: exactly those lines, and a failure exactly when there are any.
#   cmake -DCHECKER=<check_layering.cmake> -DCASE_DIR=<fixture tree> -P check_layering_case.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CASE_DIR} -P ${CHECKER}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
string(REGEX MATCHALL "(^|\n)src/[^\n]*" reported "${output}")
list(TRANSFORM reported STRIP)
file(STRINGS ${CASE_DIR}/expected.txt expected)

if(NOT reported STREQUAL expected)
  string(REPLACE ";" "\n  " reported "${reported}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "Reported:\n  ${reported}\nExpected:\n  ${expected}\nFull output:\n${output}")
endif()
if(expected AND result EQUAL 0)
  message(FATAL_ERROR "The check reported broken rules but did not fail")
endif()
if(NOT expected AND NOT result EQUAL 0)
  message(FATAL_ERROR "The check failed on a tree that keeps the rules:\n${output}")
endif()
