# Creating the drive function views of a project as the project tree does
# on open, beside constructing the same number of empty widgets
# (run: build-*/bin/devicefunctionsteps_bench [rounds]).
add_executable(devicefunctionsteps_bench ${CMAKE_CURRENT_LIST_DIR}/devicefunctionsteps_bench.cpp)
target_link_libraries(devicefunctionsteps_bench PRIVATE devicefunction_steps catalogue Qt5::Widgets)
target_compile_options(devicefunctionsteps_bench PRIVATE ${VELMORA_WARNINGS})
