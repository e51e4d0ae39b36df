add_executable(settings_bench ${CMAKE_CURRENT_SOURCE_DIR}/settings_bench.cpp)
target_include_directories(settings_bench PRIVATE "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(settings_bench PRIVATE ormenta_core benchmark::benchmark)
set_target_properties(settings_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
