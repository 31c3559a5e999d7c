# A dated comparison with the CET of both systems (n = 420, 40 extra payments).
add_executable(bench_datados ${CMAKE_CURRENT_LIST_DIR}/bench_datados.cpp)
target_link_libraries(bench_datados PRIVATE calc benchmark::benchmark)
