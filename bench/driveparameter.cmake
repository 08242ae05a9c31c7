# Directory upload of the frequency converter's parameter page (1,000
# parameters in 35 groups) from the simulated converter: Modbus RTU on a
# pseudo-terminal at 115200 baud beside the frames' own line time, and
# Modbus TCP on loopback beside libmodbus making the same reads (run:
# build-*/bin/driveparameter_bench [rounds]). Needs the simulated device of
# the test tree and libmodbus (libmodbus-dev).
if(TARGET devicesim)
  pkg_check_modules(LIBMODBUS IMPORTED_TARGET libmodbus)
  if(LIBMODBUS_FOUND)
    add_executable(driveparameter_bench ${CMAKE_CURRENT_LIST_DIR}/driveparameter_bench.cpp)
    target_link_libraries(driveparameter_bench PRIVATE parametermanage_drive devicesim project PkgConfig::LIBMODBUS
                          Qt5::Widgets Qt5::Network)
    target_compile_options(driveparameter_bench PRIVATE ${VELMORA_WARNINGS})
  else()
    message(STATUS "driveparameter_bench left out: libmodbus (Debian libmodbus-dev) not found")
  endif()
else()
  message(STATUS "driveparameter_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
