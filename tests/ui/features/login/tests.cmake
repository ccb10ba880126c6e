kmv_add_qtest(NAME test_ui_login
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_login_page.cpp
  LIBS tavrolin_ui kmv_backend_test_support)
