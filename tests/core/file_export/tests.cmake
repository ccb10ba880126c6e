kmv_add_qtest(NAME test_core_file_export
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_export_file_codec.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_export_file_codec.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_file_exchange.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_file_exchange.cpp
  LIBS tavrolin_core kmv_backend_test_support kmv_sample_test_support)
