# Schedules of both systems with extra payments, and the CET of both.
add_executable(bench_cronograma ${CMAKE_CURRENT_LIST_DIR}/bench_cronograma.cpp)
target_link_libraries(bench_cronograma PRIVATE calc benchmark::benchmark)
