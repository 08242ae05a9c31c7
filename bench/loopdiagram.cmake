# Loop diagrams from file to the first painted frame offscreen: parse,
# items and routing for the three loop templates and a generated 200-block
# file, beside as many bare proxy widgets holding a label and the plain JSON
# parse of the same file in the same run; and a language change on the
# speed template (run: build-*/bin/loopdiagram_bench [rounds]).
add_executable(loopdiagram_bench ${CMAKE_CURRENT_LIST_DIR}/loopdiagram_bench.cpp)
target_link_libraries(loopdiagram_bench PRIVATE devicefunction_diagram utils_widgets Qt5::Widgets)
target_compile_definitions(loopdiagram_bench PRIVATE
  VELMORA_LOOP_TEMPLATES="${CMAKE_SOURCE_DIR}/tests/lib/deviceFunction/diagram/data/loop")
target_compile_options(loopdiagram_bench PRIVATE ${VELMORA_WARNINGS})
