# "À vista ou parcelado?": the rate of an instalment plan of 999 payments,
# alone and as the screen's whole calculation.
add_executable(bench_avista ${CMAKE_CURRENT_LIST_DIR}/bench_avista.cpp)
target_link_libraries(bench_avista PRIVATE calc benchmark::benchmark_main)
