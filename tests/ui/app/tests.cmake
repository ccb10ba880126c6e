kmv_add_qtest(NAME test_ui_app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_app_router.cpp
  LIBS tavrolin_ui)
