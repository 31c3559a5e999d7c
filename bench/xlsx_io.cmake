# XLSX reader and writer: reading and writing each embedded workbook, and
# the one-member archive that carries them.
add_executable(bench_xlsx_io ${CMAKE_CURRENT_LIST_DIR}/bench_xlsx_io.cpp)
target_link_libraries(bench_xlsx_io PRIVATE sheet_xlsx workbook_builders benchmark::benchmark_main)
