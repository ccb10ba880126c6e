kmv_add_qtest(NAME test_ui_menu_transfer_page
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menu_transfer_page.cpp
  LIBS tavrolin_ui kmv_backend_test_support kmv_sample_test_support)
