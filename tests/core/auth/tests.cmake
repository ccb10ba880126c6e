kmv_add_qtest(NAME test_core_auth
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/auth_test_support.h
          ${CMAKE_CURRENT_LIST_DIR}/auth_test_support.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_auth_cubit.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_auth_cubit.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_authentication_flows.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_authentication_flows.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_holder_loads.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_holder_loads.cpp
  LIBS tavrolin_core kmv_backend_test_support kmv_sample_test_support)
