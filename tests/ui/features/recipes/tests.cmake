kmv_add_qtest(NAME test_ui_recipes
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_recipes_page.cpp
  LIBS tavrolin_ui kmv_backend_test_support kmv_file_dialog_test_support)
# The step cards and settings panels draw the setting icons of the asset bundle.
add_dependencies(test_ui_recipes kmv_assets)
