# The analysis panel offscreen: report button to the first page painted, and
# the PDF export from its button to the file closed.
add_executable(bench_analise ${CMAKE_CURRENT_LIST_DIR}/bench_analise.cpp)
target_link_libraries(bench_analise PRIVATE quantivo_app Qt6::Test benchmark::benchmark)
