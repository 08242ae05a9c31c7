# The parameter comparisons timed at 2,000 and 10,000 rows a side: the
# converter's comparison rule over two list models and the servo table's
# comparison of two parameter files, each printed as a ratio to building a
# QHash index of the same rows in the same run
# (run: build-*/bin/parametercompare_bench [--rounds N]).
add_executable(parametercompare_bench ${CMAKE_CURRENT_LIST_DIR}/parametercompare_bench.cpp)
target_link_libraries(parametercompare_bench PRIVATE parametermanage_drive parametermanage_servo
                      parametermanage_common Qt5::Widgets)
target_compile_options(parametercompare_bench PRIVATE ${VELMORA_WARNINGS})
