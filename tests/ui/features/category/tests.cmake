kmv_add_qtest(NAME test_ui_category_page
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/category_world.cpp ${CMAKE_CURRENT_LIST_DIR}/category_world.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_category_lists.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_category_lists.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_category_dialogs.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_category_dialogs.h
  LIBS tavrolin_ui kmv_backend_test_support kmv_file_dialog_test_support
       kmv_sample_test_support)
# The edit and delete buttons draw the icons of the asset bundle.
add_dependencies(test_ui_category_page kmv_assets)
