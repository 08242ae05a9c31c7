# Jog latency: press to start frame and release to stop frame at the
# simulated drive's clock, as ratios to one round trip of the same link, on a
# pseudo-terminal at 115200 baud and on loopback TCP
# (run: build-*/bin/jog_bench [presses]). Needs the test tree's simulator
# and drive fixtures.
if(TARGET devicesim AND TARGET drivefunctiontestsupport)
  add_executable(jog_bench ${CMAKE_CURRENT_LIST_DIR}/jog_bench.cpp)
  target_link_libraries(jog_bench PRIVATE devicefunction_jog drivefunctiontestsupport devicesim Qt5::Test
                        Qt5::Widgets Qt5::Network)
  target_compile_definitions(jog_bench PRIVATE VELMORA_SERVO_DESCRIPTION="${CMAKE_SOURCE_DIR}/catalogue/devices/Servo/RX7T-MQ/1.0/device.xml")
  target_compile_options(jog_bench PRIVATE ${VELMORA_WARNINGS})
else()
  message(STATUS "jog_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
