kmv_add_qtest(NAME test_ui_file_export
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_file_export_screens.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../../../core/file_export/export_samples.h
          ${CMAKE_CURRENT_LIST_DIR}/../../../core/file_export/export_samples.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../../../core/category/menu_samples.h
          ${CMAKE_CURRENT_LIST_DIR}/../../../core/category/menu_samples.cpp
  LIBS tavrolin_ui kmv_backend_test_support kmv_file_dialog_test_support)
