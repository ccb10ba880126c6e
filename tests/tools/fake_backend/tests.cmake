kmv_add_qtest(NAME test_tools_fake_backend_program
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fake_backend_program.cpp
  LIBS Qt6::Network)
target_compile_definitions(test_tools_fake_backend_program PRIVATE
  KMV_FAKE_BACKEND_PROGRAM="$<TARGET_FILE:kmv-fake-backend>")
add_dependencies(test_tools_fake_backend_program kmv-fake-backend)

kmv_add_qtest(NAME test_tools_fake_backend_scope
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_token_scope.cpp
  LIBS kmv_fake_backend)

kmv_add_qtest(NAME test_tools_fake_backend_demo_recipes
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_recipes.cpp
  LIBS kmv_fake_backend tavrolin_core)
