kmv_add_qtest(NAME test_core_oven_settings
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_oven_settings_values.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_oven_settings_values.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_oven_settings_cubit.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_oven_settings_cubit.cpp
  LIBS tavrolin_core kmv_backend_test_support kmv_sample_test_support)
