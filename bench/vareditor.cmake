# One edit in a 5,000-line global variable list: the declaration editor's
# parse and store from the end of the typing pause to idle, beside one pass
# of the same patterns over that text (run: vareditor_bench [runs]).
add_executable(vareditor_bench ${CMAKE_CURRENT_LIST_DIR}/vareditor_bench.cpp)
target_link_libraries(vareditor_bench PRIVATE vareditor)
