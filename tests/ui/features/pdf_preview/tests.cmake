kmv_add_qtest(NAME test_ui_pdf_preview
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_preview_pdf_dialog.cpp
  LIBS tavrolin_ui)
add_dependencies(test_ui_pdf_preview kmv_assets)
