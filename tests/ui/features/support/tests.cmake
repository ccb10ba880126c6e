kmv_add_qtest(NAME test_ui_support_page
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_support_page.cpp
  LIBS tavrolin_ui)
add_dependencies(test_ui_support_page kmv_assets)
