# The layering check stops on every kind of broken include rule, naming file, line and rule.
file(GLOB KMV_LAYERING_CASES LIST_DIRECTORIES true ${CMAKE_CURRENT_LIST_DIR}/layering/*)
foreach(case_dir ${KMV_LAYERING_CASES})
  get_filename_component(case ${case_dir} NAME)
  add_test(NAME test_cmake_check_layering_${case}
    COMMAND ${CMAKE_COMMAND} -DCHECKER=${PROJECT_SOURCE_DIR}/cmake/check_layering.cmake
            -DCASE_DIR=${case_dir} -P ${CMAKE_CURRENT_LIST_DIR}/check_layering_case.cmake)
endforeach()


# The include rules of the application's own sources.
add_test(NAME check_layering
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/check_layering.cmake)
