kmv_add_qtest(NAME test_core_crop_controller
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_crop_controller.cpp
  LIBS tavrolin_core)
