kmv_add_qtest(NAME test_core_menu_transfer_rules
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_revision_rows.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_revision_rows.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_oven_preview.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_oven_preview.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_history_display.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_history_display.cpp
  LIBS tavrolin_core kmv_sample_test_support)
kmv_add_qtest(NAME test_core_menu_transfer_cubit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menu_transfer_cubit.cpp
  LIBS tavrolin_core kmv_backend_test_support kmv_sample_test_support)
