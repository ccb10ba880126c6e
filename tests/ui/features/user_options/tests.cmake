kmv_add_qtest(NAME test_ui_user_options_page
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_user_options_page.cpp
  LIBS tavrolin_ui kmv_backend_test_support)
add_dependencies(test_ui_user_options_page kmv_assets)
