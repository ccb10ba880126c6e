kmv_add_qtest(NAME test_ui_app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_app_router.cpp
  LIBS tavrolin_ui)

# Without a display the start script stops at once and says how to get one, rather than
# building and letting the toolkit abort.
add_test(NAME script_run_without_display
  COMMAND sh -c "out=\$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"\$0\" 2>&1); \
[ \$? -eq 1 ] && printf '%s' \"\$out\" | grep -q 'xvfb-run ./scripts/run'"
          ${PROJECT_SOURCE_DIR}/scripts/run)
set_tests_properties(script_run_without_display PROPERTIES TIMEOUT 30)

kmv_add_qtest(NAME test_ui_oven_transfer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_oven_transfer.cpp
  LIBS kmv_page_drivers)
add_dependencies(test_ui_oven_transfer hub)

kmv_add_qtest(NAME test_ui_language_switch
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_language_switch.cpp
  LIBS tavrolin_ui)
