# Formula evaluator: one compound-interest request on the calculation
# workbook (write the five inputs, recalculate, read a case), and reference
# rewriting as the report filler uses it.
add_executable(bench_formulas ${CMAKE_CURRENT_LIST_DIR}/bench_formulas.cpp)
target_link_libraries(bench_formulas PRIVATE sheet_formula workbook_builders benchmark::benchmark_main)
