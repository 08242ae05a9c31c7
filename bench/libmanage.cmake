# The library panel's search per keystroke over 5,000 installed entries
# beside a QSortFilterProxyModel filter over the same names
# (run: libmanage_bench [runs]).
add_executable(libmanage_bench ${CMAKE_CURRENT_LIST_DIR}/libmanage_bench.cpp)
target_link_libraries(libmanage_bench PRIVATE libmanage)
