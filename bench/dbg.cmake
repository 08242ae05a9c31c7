# Dispatch overhead of the device link against the simulated device, which
# the test tree provides.
if(TARGET devicesim)
  add_executable(dbg_dispatch_bench ${CMAKE_CURRENT_LIST_DIR}/dbg_dispatch_bench.cpp)
  target_link_libraries(dbg_dispatch_bench PRIVATE dbg devicesim Qt5::Core Qt5::Network)
  target_compile_options(dbg_dispatch_bench PRIVATE ${VELMORA_WARNINGS})
else()
  message(STATUS "dbg_dispatch_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
