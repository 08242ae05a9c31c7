# Building the project tree of a generated project beside filling a bare
# tree widget with as many items (run: projecttree_bench [runs]).
add_executable(projecttree_bench ${CMAKE_CURRENT_LIST_DIR}/projecttree_bench.cpp ${CMAKE_SOURCE_DIR}/app/velmora.qrc)
target_link_libraries(projecttree_bench PRIVATE projecttree)
