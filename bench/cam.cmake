# Cam sampling and declaration cost, and the CPU a waiting drive script uses
# (run: build-*/bin/cam_bench [delay ms]).
add_executable(cam_bench ${CMAKE_CURRENT_LIST_DIR}/cam_bench.cpp)
target_link_libraries(cam_bench PRIVATE cam devicefunction_script Qt5::Core)
