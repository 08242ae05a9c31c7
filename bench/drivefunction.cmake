# Section uploads of the drive function base against the simulated drive:
# Modbus RTU on a pseudo-terminal at two line rates beside the frames' own
# line time, and Modbus TCP on loopback beside libmodbus reading the same
# registers (run: build-*/bin/drivefunction_bench [rounds]). Needs the
# simulated device of the test tree and libmodbus (libmodbus-dev).
if(TARGET devicesim)
  pkg_check_modules(LIBMODBUS IMPORTED_TARGET libmodbus)
  if(LIBMODBUS_FOUND)
    add_executable(drivefunction_bench ${CMAKE_CURRENT_LIST_DIR}/drivefunction_bench.cpp)
    target_link_libraries(drivefunction_bench PRIVATE drivefunction devicesim PkgConfig::LIBMODBUS
                          Qt5::Widgets Qt5::Network)
    target_compile_options(drivefunction_bench PRIVATE ${VELMORA_WARNINGS})
  else()
    message(STATUS "drivefunction_bench left out: libmodbus (Debian libmodbus-dev) not found")
  endif()
else()
  message(STATUS "drivefunction_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
