kmv_add_qtest(NAME test_ui_file_export
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/file_export_screens_test_case.cpp
          ${CMAKE_CURRENT_LIST_DIR}/file_export_screens_test_case.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_local_file_screens.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_local_file_screens.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_usb_file_screens.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_usb_file_screens.h
  LIBS tavrolin_ui kmv_backend_test_support kmv_file_dialog_test_support kmv_sample_test_support)
