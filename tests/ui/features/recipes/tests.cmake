kmv_add_qtest(NAME test_ui_recipes
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/recipes_test_support.cpp
          ${CMAKE_CURRENT_LIST_DIR}/recipes_test_support.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_recipe_list.cpp ${CMAKE_CURRENT_LIST_DIR}/tst_recipe_list.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_recipe_steps.cpp ${CMAKE_CURRENT_LIST_DIR}/tst_recipe_steps.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_recipe_title.cpp ${CMAKE_CURRENT_LIST_DIR}/tst_recipe_title.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_recipe_transfers.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_recipe_transfers.h
  LIBS kmv_page_drivers kmv_file_dialog_test_support)
# The step cards and settings panels draw the setting icons of the asset bundle.
add_dependencies(test_ui_recipes kmv_assets)
