kmv_add_qtest(NAME test_ui_daily_walk
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_daily_walk.cpp
  LIBS kmv_bootstrap kmv_fake_backend)
add_dependencies(test_ui_daily_walk hub kmv_assets)
