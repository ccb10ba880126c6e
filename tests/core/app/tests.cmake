kmv_add_qtest(NAME test_core_app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_app_cubit.cpp ${CMAKE_CURRENT_LIST_DIR}/tst_app_scope.cpp
          ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  LIBS tavrolin_core)
