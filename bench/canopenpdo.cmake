# The CANopen slave's PDO page: opening it and ticking every PDO at 8 PDOs
# of 64 entries among 2,000 other parameters, beside one pass over the same
# parameters through a name index built in the same run; and the PDO block
# written over a pseudo-terminal at 115200 baud as a share of the line rate
# (run: build-*/bin/canopenpdo_bench [rounds]).
if(TARGET dbgtestsupport)
  add_executable(canopenpdo_bench ${CMAKE_CURRENT_LIST_DIR}/canopenpdo_bench.cpp)
  target_link_libraries(canopenpdo_bench PRIVATE deviceconfiguration dbgtestsupport Qt5::Widgets)
  target_compile_options(canopenpdo_bench PRIVATE ${VELMORA_WARNINGS})
else()
  message(STATUS "canopenpdo_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
