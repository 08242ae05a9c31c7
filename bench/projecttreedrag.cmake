# The project tree's drag rules over a project of about 2,000 items, per
# drag-move event, beside a bare tree widget's own drag-move handling
# (run: projecttreedrag_bench [rounds]).
add_executable(projecttreedrag_bench ${CMAKE_CURRENT_LIST_DIR}/projecttreedrag_bench.cpp ${CMAKE_SOURCE_DIR}/app/velmora.qrc)
target_link_libraries(projecttreedrag_bench PRIVATE projecttree)
