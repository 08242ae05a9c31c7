# The online device picker's serial scan against the simulated device,
# which the test tree provides: time per silent probe beside the library's
# first-byte wait, and the stop latency beside one probe.
if(TARGET devicesim)
  add_executable(projectdialogs_scan_bench ${CMAKE_CURRENT_LIST_DIR}/projectdialogs_scan_bench.cpp)
  target_link_libraries(projectdialogs_scan_bench PRIVATE projectdialogs devicesim Qt5::Widgets)
  target_compile_options(projectdialogs_scan_bench PRIVATE ${VELMORA_WARNINGS})
else()
  message(STATUS "projectdialogs_scan_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
