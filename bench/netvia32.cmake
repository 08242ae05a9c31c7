# netvia32 beside libmodbus and plain sockets against the simulated device
# (run: build-*/bin/netvia32_bench, --help lists the options). The simulated
# device is part of the test tree, so the program exists only in builds with
# -DVELMORA_BUILD_TESTS=ON; libmodbus comes from libmodbus-dev.
if(VELMORA_BUILD_TESTS)
  pkg_check_modules(LIBMODBUS IMPORTED_TARGET libmodbus)
  if(LIBMODBUS_FOUND)
    add_executable(netvia32_bench ${CMAKE_CURRENT_LIST_DIR}/netvia32_bench.cpp)
    target_link_libraries(netvia32_bench PRIVATE netvia32 devicesim PkgConfig::LIBMODBUS Qt5::Core Qt5::Network)
    target_compile_options(netvia32_bench PRIVATE ${VELMORA_WARNINGS})
  else()
    message(STATUS "netvia32_bench left out: libmodbus (Debian libmodbus-dev) not found")
  endif()
else()
  message(STATUS "netvia32_bench left out: it needs the simulated device of the test tree (VELMORA_BUILD_TESTS)")
endif()
