# "Update all" and "Download all" of the servo parameter table (2,000 rows)
# against the simulated drive: Modbus RTU on a pseudo-terminal at 115200
# and 1,000,000 baud beside the frames' own line time (overhead per row),
# and Modbus TCP on loopback beside libmodbus making the same reads and
# writes one by one (run: build-*/bin/servotransfer_bench [rounds]). Needs
# the simulated device of the test tree and libmodbus (libmodbus-dev).
if(TARGET devicesim)
  pkg_check_modules(LIBMODBUS IMPORTED_TARGET libmodbus)
  if(LIBMODBUS_FOUND)
    add_executable(servotransfer_bench ${CMAKE_CURRENT_LIST_DIR}/servotransfer_bench.cpp)
    target_link_libraries(servotransfer_bench PRIVATE parametermanage_servo parametermanage_common devicesim project
                          PkgConfig::LIBMODBUS Qt5::Widgets Qt5::Network)
    target_compile_options(servotransfer_bench PRIVATE ${VELMORA_WARNINGS})
  else()
    message(STATUS "servotransfer_bench left out: libmodbus (Debian libmodbus-dev) not found")
  endif()
else()
  message(STATUS "servotransfer_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
