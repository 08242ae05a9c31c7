# Recomputing the I/O addresses of a large PLC through the project tree, as a
# share of 100 ms, and the configuration digest beside a plain MD5 of the
# same bytes (run: projecttreehardware_bench [runs]).
add_executable(projecttreehardware_bench ${CMAKE_CURRENT_LIST_DIR}/projecttreehardware_bench.cpp
  ${CMAKE_SOURCE_DIR}/app/velmora.qrc)
target_link_libraries(projecttreehardware_bench PRIVATE projecttree)
