# The main window offscreen: start-up to a shown window, in the process and
# as a whole new process, and one calculate click end to end (financing,
# investment, SAC of 999 instalments).
add_executable(bench_app ${CMAKE_CURRENT_LIST_DIR}/bench_app.cpp)
target_link_libraries(bench_app PRIVATE quantivo_app Qt6::Test benchmark::benchmark)
target_compile_definitions(bench_app PRIVATE QUANTIVO_EXECUTAVEL="$<TARGET_FILE:Quantivo>")
add_dependencies(bench_app Quantivo)
