kmv_add_qtest(NAME test_core_data_http
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_http_client.cpp
          ${CMAKE_CURRENT_LIST_DIR}/scripted_server.cpp ${CMAKE_CURRENT_LIST_DIR}/scripted_server.h
  LIBS tavrolin_core kmv_fake_backend kmv_sample_test_support)

kmv_add_qtest(NAME test_core_data_local
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_local_database.cpp
  LIBS tavrolin_core kmv_database_test_support)
