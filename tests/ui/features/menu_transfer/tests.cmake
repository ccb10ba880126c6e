kmv_add_qtest(NAME test_ui_menu_transfer_page
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/menu_transfer_page_test_case.cpp
          ${CMAKE_CURRENT_LIST_DIR}/menu_transfer_page_test_case.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_menu_transfer_history.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_menu_transfer_history.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_menu_transfer_tree.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_menu_transfer_tree.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_menu_transfer_layouts.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_menu_transfer_layouts.h
  LIBS tavrolin_ui kmv_backend_test_support kmv_sample_test_support)
