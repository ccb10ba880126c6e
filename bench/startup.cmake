add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_link_libraries(bench_startup PRIVATE kmv_bootstrap benchmark::benchmark)
add_dependencies(bench_startup hub kmv_assets)
