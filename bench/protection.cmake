# Going online with the three protection functions open (limit values,
# current foldback, power stage) on a simulated servo, over a
# pseudo-terminal at 115200 baud beside the time the same frames take on
# the line, and over loopback Modbus TCP beside a plain socket exchanging
# frames of the same sizes in the same run
# (run: build-*/bin/protection_bench [rounds]).
if(TARGET drivefunctiontestsupport)
  add_executable(protection_bench ${CMAKE_CURRENT_LIST_DIR}/protection_bench.cpp)
  target_link_libraries(protection_bench PRIVATE devicefunction_steps drivefunctiontestsupport Qt5::Widgets)
  target_compile_definitions(protection_bench PRIVATE
    VELMORA_PROTECTION_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/lib/deviceFunction/protection/data")
  target_compile_options(protection_bench PRIVATE ${VELMORA_WARNINGS})
else()
  message(STATUS "protection_bench needs the drive test support: configure with VELMORA_BUILD_TESTS=ON")
endif()
