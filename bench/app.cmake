# The main window offscreen: start-up to a shown window, and one calculate
# click end to end (financing, investment, SAC of 999 instalments).
add_executable(bench_app ${CMAKE_CURRENT_LIST_DIR}/bench_app.cpp)
target_link_libraries(bench_app PRIVATE quantivo_app Qt6::Test benchmark::benchmark)
