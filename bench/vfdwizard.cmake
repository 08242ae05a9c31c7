# Described-parameter reads of the quick-setup wizard (probe and read, as
# the pages make them) from the simulated converter over Modbus RTU on a
# pseudo-terminal, beside libmodbus reading the same registers from the same
# simulator (run: build-*/bin/vfdwizard_bench [rounds]). Needs the simulated
# device of the test tree and libmodbus (libmodbus-dev).
if(TARGET devicesim)
  pkg_check_modules(LIBMODBUS IMPORTED_TARGET libmodbus)
  if(LIBMODBUS_FOUND)
    add_executable(vfdwizard_bench ${CMAKE_CURRENT_LIST_DIR}/vfdwizard_bench.cpp)
    target_link_libraries(vfdwizard_bench PRIVATE vfdwizard_access devicesim project PkgConfig::LIBMODBUS
                          Qt5::Widgets Qt5::Network)
    target_compile_options(vfdwizard_bench PRIVATE ${VELMORA_WARNINGS})
  else()
    message(STATUS "vfdwizard_bench left out: libmodbus (Debian libmodbus-dev) not found")
  endif()
else()
  message(STATUS "vfdwizard_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
