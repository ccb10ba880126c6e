kmv_add_qtest(NAME test_ui_image_cropper
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_image_cropper.cpp
  LIBS tavrolin_ui)
