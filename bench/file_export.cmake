add_executable(bench_file_export ${CMAKE_CURRENT_LIST_DIR}/file_export_bench.cpp)
target_link_libraries(bench_file_export PRIVATE tavrolin_core benchmark::benchmark)
