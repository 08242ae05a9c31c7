# Live scope capture: acquisition thread CPU, datagram loss and record
# read-back against the simulated device, which the test tree provides
# (run: build-*/bin/scopecapture_bench).
if(TARGET devicesim)
  add_executable(scopecapture_bench ${CMAKE_CURRENT_LIST_DIR}/scopecapture_bench.cpp)
  target_link_libraries(scopecapture_bench PRIVATE scopedeck devicesim Qt5::Widgets Qt5::Network)
  target_compile_options(scopecapture_bench PRIVATE ${VELMORA_WARNINGS})
else()
  message(STATUS "scopecapture_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
