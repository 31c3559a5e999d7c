# The house loan: both schedules with TR, insurance and 20 extra payments
# over 420 months, and the whole result of the screen.
add_executable(bench_imovel ${CMAKE_CURRENT_LIST_DIR}/bench_imovel.cpp)
target_link_libraries(bench_imovel PRIVATE calc benchmark::benchmark)
