add_executable(bench_oven_link ${CMAKE_CURRENT_LIST_DIR}/oven_link_bench.cpp)
target_link_libraries(bench_oven_link PRIVATE tavrolin_core kmv_oven_simulator benchmark::benchmark)
add_dependencies(bench_oven_link hub)
