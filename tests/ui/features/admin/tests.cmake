kmv_add_qtest(NAME test_ui_admin_pages
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_admin_organisation_units.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_admin_organisation_units.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_admin_stores.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_admin_stores.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_admin_users.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_admin_users.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_admin_ovens.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_admin_ovens.h
  LIBS kmv_page_drivers kmv_file_dialog_test_support kmv_fit_test_support)
# The action row draws the pictures of the asset bundle.
add_dependencies(test_ui_admin_pages kmv_assets)
