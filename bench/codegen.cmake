# Generating a device's program text from the project tree beside
# appending the same texts to one string (run: codegen_bench [runs]).
add_executable(codegen_bench ${CMAKE_CURRENT_LIST_DIR}/codegen_bench.cpp ${CMAKE_SOURCE_DIR}/app/velmora.qrc)
target_link_libraries(codegen_bench PRIVATE projecttree)
