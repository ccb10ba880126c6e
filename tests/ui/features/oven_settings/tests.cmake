kmv_add_qtest(NAME test_ui_oven_settings_groups
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_oven_settings_groups.cpp
          ${CMAKE_CURRENT_LIST_DIR}/settings_test_support.cpp
          ${CMAKE_CURRENT_LIST_DIR}/settings_test_support.h
  LIBS tavrolin_ui kmv_backend_test_support)

kmv_add_qtest(NAME test_ui_oven_settings_page
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_oven_settings_page.cpp
          ${CMAKE_CURRENT_LIST_DIR}/settings_test_support.cpp
          ${CMAKE_CURRENT_LIST_DIR}/settings_test_support.h
  LIBS tavrolin_ui kmv_backend_test_support)
# The frame's drawer and scope labels draw the navigation icons of the asset bundle.
add_dependencies(test_ui_oven_settings_page kmv_assets)
