# Oscilloscope plot widget: replot and axis fitting cost
# (run: build-*/bin/oscilloscopewidget_bench).
add_executable(oscilloscopewidget_bench ${CMAKE_CURRENT_LIST_DIR}/oscilloscopewidget_bench.cpp)
target_link_libraries(oscilloscopewidget_bench PRIVATE scopedeck Qt5::Widgets)
