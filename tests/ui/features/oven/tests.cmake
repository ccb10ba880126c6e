kmv_add_qtest(NAME test_ui_oven_frame
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/oven_frame_test_case.cpp
          ${CMAKE_CURRENT_LIST_DIR}/oven_frame_test_case.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_oven_frame_navigation.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_oven_frame_navigation.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_oven_frame_bar.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_oven_frame_bar.h
  LIBS tavrolin_ui kmv_backend_test_support kmv_fit_test_support)
# The drawer and the scope labels draw the navigation icons of the asset bundle.
add_dependencies(test_ui_oven_frame kmv_assets)
