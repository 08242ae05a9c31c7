# The fault history read of the first-generation fault page against the
# simulated drive, beside the same UDAP round trips made directly through
# netvia32 in the same run (run: build-*/bin/faultmanagement_bench
# [records]). Needs the simulated device of the test tree.
if(TARGET devicesim)
  add_executable(faultmanagement_bench ${CMAKE_CURRENT_LIST_DIR}/faultmanagement_bench.cpp)
  target_link_libraries(faultmanagement_bench PRIVATE devicefunction_faultmanagement devicesim
                        Qt5::Widgets Qt5::Network)
  target_compile_options(faultmanagement_bench PRIVATE ${VELMORA_WARNINGS})
else()
  message(STATUS "faultmanagement_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
