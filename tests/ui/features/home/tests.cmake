kmv_add_qtest(NAME test_ui_home_page
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_home_page.cpp
  LIBS tavrolin_ui)
# The tiles show the pictures of the asset bundle.
add_dependencies(test_ui_home_page kmv_assets)
