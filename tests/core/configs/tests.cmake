kmv_add_qtest(NAME test_core_configs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_configs.cpp
  LIBS tavrolin_core)
