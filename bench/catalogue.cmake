# Catalogue load time beside xmllint (run: build-*/bin/catalogue_bench [count]).
add_executable(catalogue_bench ${CMAKE_CURRENT_LIST_DIR}/catalogue_bench.cpp)
target_link_libraries(catalogue_bench PRIVATE catalogue)
add_dependencies(catalogue_bench catalogue_devices)
