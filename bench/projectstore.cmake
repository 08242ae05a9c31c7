# Project open and save times beside plain file I/O (run: projectstore_bench [pous] [vars per POU] [runs]).
add_executable(projectstore_bench ${CMAKE_CURRENT_LIST_DIR}/projectstore_bench.cpp)
target_link_libraries(projectstore_bench PRIVATE project)
