set(KMV_REPOSITORY_TEST_SUPPORT
  ${CMAKE_CURRENT_LIST_DIR}/operation_checks.cpp ${CMAKE_CURRENT_LIST_DIR}/operation_checks.h
  ${CMAKE_CURRENT_LIST_DIR}/call_summary.h
  ${CMAKE_CURRENT_LIST_DIR}/repository_test_case.cpp ${CMAKE_CURRENT_LIST_DIR}/repository_test_case.h)

kmv_add_qtest(NAME test_core_repositories_organisation
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_organisation_repositories.cpp ${KMV_REPOSITORY_TEST_SUPPORT}
  LIBS tavrolin_core kmv_backend_test_support kmv_sample_test_support)

kmv_add_qtest(NAME test_core_repositories_recipes_ovens
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_recipe_oven_repositories.cpp ${KMV_REPOSITORY_TEST_SUPPORT}
  LIBS tavrolin_core kmv_backend_test_support kmv_sample_test_support)
