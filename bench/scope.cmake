# Scope decoding and refresh cost (run: build-*/bin/scope_bench [seconds]).
add_executable(scope_bench ${CMAKE_CURRENT_LIST_DIR}/scope_bench.cpp)
target_link_libraries(scope_bench PRIVATE scopedeck Qt5::Widgets)
