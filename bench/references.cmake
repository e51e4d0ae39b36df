# Typed references, the word index, every-form search and suggestions.
add_executable(references_bench ${CMAKE_CURRENT_LIST_DIR}/references_bench.cpp)
target_include_directories(references_bench PRIVATE "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(references_bench PRIVATE ormenta_core ormenta_texts benchmark::benchmark)
set_target_properties(references_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
