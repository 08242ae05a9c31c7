# Twenty configuration wizard windows going online together against the
# simulated drive, over a pseudo-terminal at 115200 baud and loopback TCP:
# time until the last page is enabled and the longest GUI stall, beside the
# same register reads made directly through netvia32 in the same run (run:
# build-*/bin/configwizard_bench [windows]). Needs the simulated device of
# the test tree and the wizard test descriptions.
if(TARGET devicesim)
  add_executable(configwizard_bench ${CMAKE_CURRENT_LIST_DIR}/configwizard_bench.cpp)
  target_link_libraries(configwizard_bench PRIVATE devicefunction_configwizard devicesim
                        Qt5::Widgets Qt5::Network)
  target_compile_definitions(configwizard_bench PRIVATE
    VELMORA_WIZARD_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/lib/deviceFunction/configwizard/data")
  target_compile_options(configwizard_bench PRIVATE ${VELMORA_WARNINGS})
else()
  message(STATUS "configwizard_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
