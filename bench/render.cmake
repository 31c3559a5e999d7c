# The page renderer: the financing and SAC 360 reports into PDF, a preview
# page into an image, layout alone, the cost per row for 100 to 10 000 rows,
# and LibreOffice's conversion of the same SAC XLSX to PDF in the same run.
add_executable(bench_render ${CMAKE_CURRENT_LIST_DIR}/bench_render.cpp)
target_link_libraries(bench_render PRIVATE report embedded_workbooks workbook_builders calc sheet_fill sheet_render
                      sheet_xlsx benchmark::benchmark Qt6::Gui)
