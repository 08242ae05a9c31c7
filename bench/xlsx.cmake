# QXlsx::Document beside libxlsxwriter: write and read back a million numeric
# cells (run: build-*/bin/xlsx_bench, --help lists the options). libxlsxwriter
# comes from libxlsxwriter-dev. It writes its files in a program of its own,
# xlsx_bench_peer, because it and QuaZip export the same zip function names.
pkg_check_modules(XLSXWRITER IMPORTED_TARGET xlsxwriter)
if(XLSXWRITER_FOUND)
  add_executable(xlsx_bench ${CMAKE_CURRENT_LIST_DIR}/xlsx_bench.cpp)
  target_link_libraries(xlsx_bench PRIVATE xlsx Qt5::Core)
  add_executable(xlsx_bench_peer ${CMAKE_CURRENT_LIST_DIR}/xlsx_bench.cpp)
  target_compile_definitions(xlsx_bench_peer PRIVATE XLSX_BENCH_PEER)
  target_link_libraries(xlsx_bench_peer PRIVATE PkgConfig::XLSXWRITER Qt5::Core)
  target_compile_options(xlsx_bench PRIVATE ${VELMORA_WARNINGS})
  target_compile_options(xlsx_bench_peer PRIVATE ${VELMORA_WARNINGS})
  add_dependencies(xlsx_bench xlsx_bench_peer)
else()
  message(STATUS "xlsx_bench left out: libxlsxwriter (Debian libxlsxwriter-dev) not found")
endif()
