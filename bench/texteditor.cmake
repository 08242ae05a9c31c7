# Code editor costs beside a tokenising pass (run: build-*/bin/texteditor_bench).
add_executable(texteditor_bench ${CMAKE_CURRENT_LIST_DIR}/texteditor_bench.cpp)
target_link_libraries(texteditor_bench PRIVATE texteditor)
