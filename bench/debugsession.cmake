# The debug session against the simulated PLC: a full refresh of 2000
# watched variables on a pseudo-terminal at 115200 baud and a 1 MiB
# "plc_app.so" download over loopback TCP, each as a share of the line rate
# measured in the same run with the largest plain reads, and the GUI
# thread's CPU per polling tick as a share of the 200 ms period
# (run: build-*/bin/debugsession_bench). Needs the simulated device of the
# test tree.
if(TARGET devicesim AND TARGET dbgtestsupport)
  add_executable(debugsession_bench ${CMAKE_CURRENT_LIST_DIR}/debugsession_bench.cpp)
  target_link_libraries(debugsession_bench PRIVATE debugger dbgtestsupport devicesim Qt5::Widgets)
  target_compile_options(debugsession_bench PRIVATE ${VELMORA_WARNINGS})
else()
  message(STATUS "debugsession_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
