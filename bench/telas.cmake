# The house-loan and savings screens: the calculate click until the panel
# (summary, sentence, chart and table) is painted again.
add_executable(bench_telas ${CMAKE_CURRENT_LIST_DIR}/bench_telas.cpp)
target_link_libraries(bench_telas PRIVATE quantivo_app Qt6::Test benchmark::benchmark)
