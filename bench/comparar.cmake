# The Price × SAC comparison: both schedules of 999 months, the CSV of 999
# months, the calculate click to the screen painted (420 and 999 months), the
# report button to the comparison report's first page painted, and the house
# loan's report with nine extra payments to its first page and to its PDF.
add_executable(bench_comparar ${CMAKE_CURRENT_LIST_DIR}/bench_comparar.cpp)
target_link_libraries(bench_comparar PRIVATE quantivo_app Qt6::Test benchmark::benchmark)
