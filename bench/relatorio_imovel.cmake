# The house loan's report over 420 months with TR, insurance, a fee and the
# FGTS every 24 months: the report button to the preview's first page
# painted, and the report to its PDF in memory.
add_executable(bench_relatorio_imovel ${CMAKE_CURRENT_LIST_DIR}/bench_relatorio_imovel.cpp)
target_link_libraries(bench_relatorio_imovel PRIVATE quantivo_app Qt6::Test benchmark::benchmark)
