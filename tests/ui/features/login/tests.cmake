kmv_add_qtest(NAME test_ui_login
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/login_page_test_case.cpp
          ${CMAKE_CURRENT_LIST_DIR}/login_page_test_case.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_login_form.cpp ${CMAKE_CURRENT_LIST_DIR}/tst_login_form.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_login_steps.cpp ${CMAKE_CURRENT_LIST_DIR}/tst_login_steps.h
  LIBS tavrolin_ui kmv_backend_test_support)
