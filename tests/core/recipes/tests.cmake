kmv_add_qtest(NAME test_core_recipe_rules
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_recipe_rules.cpp
  LIBS tavrolin_core kmv_sample_test_support)
kmv_add_qtest(NAME test_core_recipe_cubit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_recipe_cubit.cpp
  LIBS tavrolin_core kmv_backend_test_support kmv_sample_test_support)
