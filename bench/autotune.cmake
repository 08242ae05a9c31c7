# Upload of 50 tuned-parameter lists by the auto-tune window base against
# the simulated drive, over loopback TCP and a pseudo-terminal at 115200
# baud: time and longest GUI stall under a 10 ms probe timer, beside the
# same register reads made directly through netvia32 in the same run (run:
# build-*/bin/autotune_bench [lists]). Needs the simulated device of the
# test tree.
if(TARGET devicesim)
  add_executable(autotune_bench ${CMAKE_CURRENT_LIST_DIR}/autotune_bench.cpp)
  target_link_libraries(autotune_bench PRIVATE devicefunction_autotune devicesim Qt5::Widgets Qt5::Network)
  target_compile_options(autotune_bench PRIVATE ${VELMORA_WARNINGS})
else()
  message(STATUS "autotune_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
