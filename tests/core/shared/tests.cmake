kmv_add_qtest(NAME test_core_shared
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cubit.cpp
  LIBS tavrolin_core)
kmv_add_qtest(NAME test_core_shared_utils
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_color_table_and_temperatures.cpp
  LIBS tavrolin_core)
