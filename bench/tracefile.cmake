# Spectrum path against bare FFTW, and CSV trace import against splitting
# the same bytes (run: build-*/bin/tracefile_bench [rows]).
add_executable(tracefile_bench ${CMAKE_CURRENT_LIST_DIR}/tracefile_bench.cpp)
target_link_libraries(tracefile_bench PRIVATE scopedeck fftwlayer PkgConfig::FFTW3 Qt5::Widgets)
