# One online state poll of a controller with 256 registered bus slaves whose
# states do not change, beside comparing their icons as 16x16 images alone
# (run: devicestate_bench [polls]).
add_executable(devicestate_bench ${CMAKE_CURRENT_LIST_DIR}/devicestate_bench.cpp ${CMAKE_SOURCE_DIR}/app/velmora.qrc)
target_link_libraries(devicestate_bench PRIVATE projecttree)
