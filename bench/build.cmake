# Generated motion controller programs (200 POUs, or the counts given) through the build pipeline
# beside running the same compiler and make command lines directly, and
# 10,000 coded compiler lines through the output pane beside a plain text
# pane (run: build_bench [pous ...]).
add_executable(build_bench ${CMAKE_CURRENT_LIST_DIR}/build_bench.cpp)
target_link_libraries(build_bench PRIVATE build)
add_dependencies(build_bench orbitcompiler)
