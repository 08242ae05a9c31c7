# NodeSet export of a large symbol configuration beside xmllint reading the
# written file (run: build-*/bin/opcuaexport_bench).
add_executable(opcuaexport_bench ${CMAKE_CURRENT_LIST_DIR}/opcuaexport_bench.cpp)
target_link_libraries(opcuaexport_bench PRIVATE project)
