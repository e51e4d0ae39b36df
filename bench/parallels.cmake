# The parallel-passage lookup: the index against a scan of the whole resource.
add_executable(parallels_bench ${CMAKE_CURRENT_LIST_DIR}/parallels_bench.cpp)
target_include_directories(parallels_bench PRIVATE "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(parallels_bench PRIVATE ormenta_core ormenta_texts benchmark::benchmark)
set_target_properties(parallels_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
