kmv_add_qtest(NAME test_core_recipe_rules
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_recipe_rules.cpp
          ${CMAKE_CURRENT_LIST_DIR}/recipe_samples.cpp
          ${CMAKE_CURRENT_LIST_DIR}/recipe_samples.h
  LIBS tavrolin_core)
kmv_add_qtest(NAME test_core_recipe_cubit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_recipe_cubit.cpp
          ${CMAKE_CURRENT_LIST_DIR}/recipe_samples.cpp
          ${CMAKE_CURRENT_LIST_DIR}/recipe_samples.h
  LIBS tavrolin_core kmv_backend_test_support)
