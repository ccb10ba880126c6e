kmv_add_qtest(NAME test_core_file_export
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_export_file_codec.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_export_file_codec.cpp
          ${CMAKE_CURRENT_LIST_DIR}/file_exchange_test_case.h
          ${CMAKE_CURRENT_LIST_DIR}/file_exchange_test_case.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_file_export.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_file_export.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_file_import.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_file_import.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_usb_files.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_usb_files.cpp
  LIBS tavrolin_core kmv_backend_test_support kmv_sample_test_support)
