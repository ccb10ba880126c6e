kmv_add_qtest(NAME test_ui_menu_transfer_page
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menu_transfer_page.cpp
          ${PROJECT_SOURCE_DIR}/tests/core/menu_transfer/history_samples.h
          ${PROJECT_SOURCE_DIR}/tests/core/menu_transfer/history_samples.cpp
  LIBS tavrolin_ui kmv_backend_test_support)
