kmv_add_qtest(NAME test_ui_oven_communication
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/send_screen_test_case.cpp
          ${CMAKE_CURRENT_LIST_DIR}/send_screen_test_case.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_send_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/tst_send_dialog.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_usb_save.cpp ${CMAKE_CURRENT_LIST_DIR}/tst_usb_save.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_send_button.cpp ${CMAKE_CURRENT_LIST_DIR}/tst_send_button.h
  LIBS kmv_page_drivers kmv_file_dialog_test_support)
add_dependencies(test_ui_oven_communication hub)
