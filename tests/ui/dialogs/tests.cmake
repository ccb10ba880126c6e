kmv_add_qtest(NAME test_ui_shared_dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_shared_dialogs.cpp
  LIBS tavrolin_ui)
