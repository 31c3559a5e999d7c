# Number formats: a money value and a percentage formatted with the report's
# codes (compiled once, then from the cache), the window's Ret_VLR and
# Ret_PER, and compiling a code afresh.
add_executable(bench_numfmt ${CMAKE_CURRENT_LIST_DIR}/bench_numfmt.cpp)
target_link_libraries(bench_numfmt PRIVATE sheet_numfmt calc benchmark::benchmark_main)
