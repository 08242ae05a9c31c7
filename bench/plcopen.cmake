# PLCopen XML export and import of a generated project beside xmllint (run: plcopen_bench [megabytes] [runs]).
add_executable(plcopen_bench ${CMAKE_CURRENT_LIST_DIR}/plcopen_bench.cpp)
target_link_libraries(plcopen_bench PRIVATE project)
