kmv_add_qtest(NAME test_core_shared
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cubit.cpp
  LIBS tavrolin_core)
