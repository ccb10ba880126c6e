kmv_add_qtest(NAME test_ui_bootstrap
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bootstrap.cpp
  LIBS kmv_bootstrap kmv_database_test_support kmv_ui_test_support)
add_dependencies(test_ui_bootstrap kmv-tavrolin hub kmv_assets)
