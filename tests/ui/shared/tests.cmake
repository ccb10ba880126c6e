kmv_add_qtest(NAME test_ui_shared_theme
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_theme.cpp
  LIBS tavrolin_ui)
kmv_add_qtest(NAME test_ui_shared_elements
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_shared_elements.cpp
  LIBS tavrolin_ui)
