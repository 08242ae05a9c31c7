# A 1 MiB user code download to the simulated drive over a pseudo-terminal
# through the firmware download dialog, beside the same download through
# the device link alone in the same run: the dialog's share as a ratio
# (run: build-*/bin/firmware_bench [rounds]). Needs the simulated device of
# the test tree.
if(TARGET devicesim AND TARGET firmware)
  add_executable(firmware_bench ${CMAKE_CURRENT_LIST_DIR}/firmware_bench.cpp)
  target_link_libraries(firmware_bench PRIVATE firmware devicesim Qt5::Widgets Qt5::Network)
  target_compile_options(firmware_bench PRIVATE ${VELMORA_WARNINGS})
else()
  message(STATUS "firmware_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
