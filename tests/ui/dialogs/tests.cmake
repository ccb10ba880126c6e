kmv_add_qtest(NAME test_ui_shared_dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_shared_dialogs.cpp
  LIBS tavrolin_ui)

kmv_add_qtest(NAME test_ui_file_dialog_service
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_file_dialog_service.cpp
  LIBS kmv_file_dialog_test_support)
