add_executable(bench_cropper ${CMAKE_CURRENT_LIST_DIR}/cropper_bench.cpp)
# The sideways test photo is made by the same helper as the tests' fixture.
target_include_directories(bench_cropper PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(bench_cropper PRIVATE tavrolin_core benchmark::benchmark)
