kmv_add_qtest(NAME test_core_category
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_menu_rules.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_menu_rules.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_category_cubit.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_category_cubit.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_category_backend.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_category_backend.cpp
  LIBS tavrolin_core kmv_backend_test_support kmv_sample_test_support)
