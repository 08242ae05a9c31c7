# The declaration lookup over 10,000 mixed expressions beside a plain look-up
# of the same first names in the store's maps (run: declarationlookup_bench [runs]).
add_executable(declarationlookup_bench ${CMAKE_CURRENT_LIST_DIR}/declarationlookup_bench.cpp)
target_link_libraries(declarationlookup_bench PRIVATE declarationlookup)
