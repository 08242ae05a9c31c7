# State polling of the auto-tune wizards against the simulated drive over a
# pseudo-terminal: the second-generation poll cycle at 9600, 38400 and
# 115200 baud (period of the state reads against 200 ms plus one cycle's
# line time, reads in flight over the run), and the first-generation cycle
# against the state items times one transaction plus 100 ms, both measured
# directly through netvia32 in the same run (run: build-*/bin/autotunewizard_bench
# [seconds, default 60]). Needs the simulated device of the test tree.
if(TARGET devicesim)
  add_executable(autotunewizard_bench ${CMAKE_CURRENT_LIST_DIR}/autotunewizard_bench.cpp)
  target_link_libraries(autotunewizard_bench PRIVATE devicefunction_autotune devicesim Qt5::Widgets Qt5::Network)
  target_compile_options(autotunewizard_bench PRIVATE ${VELMORA_WARNINGS})
  target_compile_definitions(autotunewizard_bench PRIVATE
    VELMORA_AUTOTUNE_SERVO="${CMAKE_SOURCE_DIR}/tests/lib/deviceFunction/autotune/data/devices/Servo/AT-WIZARD/1.0/device.xml")
else()
  message(STATUS "autotunewizard_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
