add_executable(bench_network_manager ${CMAKE_CURRENT_LIST_DIR}/network_manager_bench.cpp)
target_link_libraries(bench_network_manager PRIVATE tavrolin_core kmv_fake_backend
                                                    benchmark::benchmark)
