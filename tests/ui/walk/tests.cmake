kmv_add_qtest(NAME test_ui_daily_walk
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_daily_walk.cpp
          ${CMAKE_CURRENT_LIST_DIR}/app_walk.cpp ${CMAKE_CURRENT_LIST_DIR}/app_walk.h
  LIBS kmv_bootstrap kmv_fake_backend)
add_dependencies(test_ui_daily_walk hub kmv_assets)

# Every page of the login and the frame stays whole, in all nine languages and three sizes.
kmv_add_qtest(NAME test_ui_texts_fit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_texts_fit.cpp
          ${CMAKE_CURRENT_LIST_DIR}/app_walk.cpp ${CMAKE_CURRENT_LIST_DIR}/app_walk.h
  LIBS kmv_bootstrap kmv_fake_backend kmv_fit_test_support)
add_dependencies(test_ui_texts_fit hub kmv_assets)

# Unsaved edits are asked about before a log-out or the closing of the window drops them.
kmv_add_qtest(NAME test_ui_unsaved_edits
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_unsaved_edits.cpp
          ${CMAKE_CURRENT_LIST_DIR}/app_walk.cpp ${CMAKE_CURRENT_LIST_DIR}/app_walk.h
  LIBS kmv_bootstrap kmv_fake_backend kmv_fit_test_support)
add_dependencies(test_ui_unsaved_edits hub kmv_assets)

# Names from the back-end are shown and logged without their controls on every page.
kmv_add_qtest(NAME test_ui_outside_names
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_outside_names.cpp
          ${CMAKE_CURRENT_LIST_DIR}/app_walk.cpp ${CMAKE_CURRENT_LIST_DIR}/app_walk.h
  LIBS kmv_bootstrap kmv_fake_backend kmv_page_drivers)
add_dependencies(test_ui_outside_names hub kmv_assets)
