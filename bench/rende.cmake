# "Quanto rende de verdade?": four savings products over 40 years with
# monthly deposits, summary and month rows.
add_executable(bench_rende ${CMAKE_CURRENT_LIST_DIR}/bench_rende.cpp)
target_link_libraries(bench_rende PRIVATE calc benchmark::benchmark_main)
