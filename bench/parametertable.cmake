# Servo parameter page build from a definition workbook, timed in its steps
# (unzip and parse, models and views, role pass) beside python3-openpyxl
# loading the same file read-only (run: build-*/bin/parametertable_bench;
# needs /usr/bin/python3 with openpyxl, Debian python3-openpyxl, which also
# writes the workbooks as a spreadsheet tool would).
add_executable(parametertable_bench ${CMAKE_CURRENT_LIST_DIR}/parametertable_bench.cpp)
target_link_libraries(parametertable_bench PRIVATE parametermanage_servo parametermanage_common utils_paths
                      Qt5::Widgets)
target_compile_options(parametertable_bench PRIVATE ${VELMORA_WARNINGS})
