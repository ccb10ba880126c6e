kmv_add_qtest(NAME test_ui_admin_pages
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_admin_pages.cpp
  LIBS tavrolin_ui kmv_backend_test_support kmv_ui_test_support
       kmv_file_dialog_test_support)
# The action row draws the pictures of the asset bundle.
add_dependencies(test_ui_admin_pages kmv_assets)
