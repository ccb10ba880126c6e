# The application's first frame beside that of a bare Qt Widgets window, each its own program.
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_link_libraries(bench_startup PRIVATE Qt6::Core benchmark::benchmark)
add_executable(startup_bare_window ${CMAKE_CURRENT_LIST_DIR}/startup_bare_window.cpp)
target_link_libraries(startup_bare_window PRIVATE Qt6::Widgets)
add_dependencies(bench_startup kmv-tavrolin startup_bare_window hub kmv_assets)
