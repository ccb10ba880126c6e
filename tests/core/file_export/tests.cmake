kmv_add_qtest(NAME test_core_file_export
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/export_samples.h
          ${CMAKE_CURRENT_LIST_DIR}/export_samples.cpp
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
          ${CMAKE_CURRENT_LIST_DIR}/../category/menu_samples.h
          ${CMAKE_CURRENT_LIST_DIR}/../category/menu_samples.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../data/log_capture.h
          ${CMAKE_CURRENT_LIST_DIR}/../data/log_capture.cpp
  LIBS tavrolin_core kmv_backend_test_support)
