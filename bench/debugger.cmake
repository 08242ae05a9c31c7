# Loading a compiled program's debug information (capture, ELF reader, type
# walk, merge) beside readelf and dwarfdump reading the same file in the same
# run: time and peak memory (run: debugger_bench).
add_executable(debugger_bench ${CMAKE_CURRENT_LIST_DIR}/debugger_bench.cpp)
target_link_libraries(debugger_bench PRIVATE debugger)
