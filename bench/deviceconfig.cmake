# A 20-container configuration written into and read back from the
# simulated device's configuration memory through the transfer object:
# over UDAP on a pseudo-terminal at 115200 baud beside the time its frames
# take on the line, and over UDAP TCP on loopback beside a plain socket
# exchanging frames of the same sizes in the same run
# (run: build-*/bin/deviceconfig_bench [rounds]).
if(TARGET devicesim)
  add_executable(deviceconfig_bench ${CMAKE_CURRENT_LIST_DIR}/deviceconfig_bench.cpp)
  target_link_libraries(deviceconfig_bench PRIVATE devicecomm devicesim Qt5::Widgets Qt5::Network)
  target_compile_options(deviceconfig_bench PRIVATE ${VELMORA_WARNINGS})
else()
  message(STATUS "deviceconfig_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
