# Calculators: one compound-interest request through the calculation
# workbook, loading each embedded workbook, the SAC schedule of 999.
add_executable(bench_calc ${CMAKE_CURRENT_LIST_DIR}/bench_calc.cpp)
target_link_libraries(bench_calc PRIVATE calc report embedded_workbooks workbook_builders benchmark::benchmark)
