# Parameter facade look-ups beside a hash index, and reading an ESI file
# beside xmllint (run: build-*/bin/deviceparse_bench [parameters]).
add_executable(deviceparse_bench ${CMAKE_CURRENT_LIST_DIR}/deviceparse_bench.cpp)
target_link_libraries(deviceparse_bench PRIVATE deviceparse)
