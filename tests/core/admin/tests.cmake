kmv_add_qtest(NAME test_core_admin
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_admin_holders.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_admin_holders.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_dashboard_csv.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_dashboard_csv.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_admin_forms.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_admin_forms.cpp
  LIBS tavrolin_core kmv_backend_test_support)
