# Main window start-up and project open beside a start without a window
# (run: shell_bench [pous] [runs]).
add_executable(shell_bench ${CMAKE_CURRENT_LIST_DIR}/shell_bench.cpp ${CMAKE_SOURCE_DIR}/app/velmora.qrc)
target_link_libraries(shell_bench PRIVATE viewer Qt5::Test)
