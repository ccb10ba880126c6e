kmv_add_qtest(NAME test_ui_splash
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_splash_page.cpp
  LIBS tavrolin_ui kmv_backend_test_support)
