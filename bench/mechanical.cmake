# Mechanical analysis: the Bode routine beside FFTW's real transform of the
# same series, and the chunked recording read over a pseudo-terminal as a
# share of the line rate (run: build-*/bin/mechanical_bench [rounds]).
# The read needs the simulated device of the test tree.
if(TARGET devicesim)
  add_executable(mechanical_bench ${CMAKE_CURRENT_LIST_DIR}/mechanical_bench.cpp)
  target_link_libraries(mechanical_bench PRIVATE devicefunction_mechanical devicesim PkgConfig::FFTW3
                        Qt5::Widgets Qt5::Network)
  target_compile_options(mechanical_bench PRIVATE ${VELMORA_WARNINGS})
else()
  message(STATUS "mechanical_bench needs the device simulator: configure with VELMORA_BUILD_TESTS=ON")
endif()
