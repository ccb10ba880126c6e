kmv_add_qtest(NAME test_core_app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_app_cubit.cpp ${CMAKE_CURRENT_LIST_DIR}/tst_app_scope.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_user_event_forwarding.cpp
          ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  LIBS tavrolin_core kmv_backend_test_support kmv_oven_simulator)
add_dependencies(test_core_app hub)
target_compile_definitions(test_core_app PRIVATE KMV_HUB_DIR="$<TARGET_FILE_DIR:hub>")
