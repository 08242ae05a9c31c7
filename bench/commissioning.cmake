# State polling of the load estimation window against the simulated drive
# over loopback TCP and a pseudo-terminal at 115200 baud: tick jitter and
# reads in flight, and the register start sequence's time against 200 ms
# plus the same transactions made directly through netvia32 in the same run
# (run: build-*/bin/commissioning_bench [seconds, default 60]). Needs the
# simulated device of the test tree.
if(TARGET devicesim)
  add_executable(commissioning_bench ${CMAKE_CURRENT_LIST_DIR}/commissioning_bench.cpp)
  target_link_libraries(commissioning_bench PRIVATE devicefunction_commissioning devicesim Qt5::Widgets Qt5::Network)
  target_compile_options(commissioning_bench PRIVATE ${VELMORA_WARNINGS})
  target_compile_definitions(commissioning_bench PRIVATE
    VELMORA_COMMISSIONING_SERVO="${CMAKE_SOURCE_DIR}/tests/lib/deviceFunction/commissioning/data/devices/Servo/LE-SERVO/1.0/device.xml")
else()
  message(STATUS "commissioning_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
