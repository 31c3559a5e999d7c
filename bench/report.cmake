# Reports: a financing report and a SAC report of 999 instalments, each from
# its embedded template to the finished workbook; and the report filler alone
# writing a band of 999 records.
add_executable(bench_report ${CMAKE_CURRENT_LIST_DIR}/bench_report.cpp)
target_link_libraries(bench_report PRIVATE report embedded_workbooks workbook_builders calc sheet_fill
                      benchmark::benchmark_main)
