# kmv_add_qtest(NAME name SOURCES files... LIBS targets...)
# One QTest executable registered with CTest, run offscreen with its own HOME.
function(kmv_add_qtest)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test kmv_test_support ${T_LIBS})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KMV_ASSETS_DIR=${KMV_ASSETS_OUTPUT_DIR};KMV_TEST_FIXTURES=${PROJECT_SOURCE_DIR}/tests/support/fixtures")
endfunction()
