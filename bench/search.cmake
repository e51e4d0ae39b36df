# The whole-Bible search, with grep over the same bytes as the yardstick.
add_executable(search_bench ${CMAKE_CURRENT_LIST_DIR}/search_bench.cpp)
target_include_directories(search_bench PRIVATE "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(search_bench PRIVATE ormenta_core ormenta_texts benchmark::benchmark)
set_target_properties(search_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
