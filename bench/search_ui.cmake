# The find dialog and the found-words list in real windows (offscreen).
if(NOT READER_CORE_ONLY)
  add_executable(search_ui_bench search_ui_bench.cpp)
  target_include_directories(search_ui_bench PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(search_ui_bench PRIVATE ormenta_ui)
  ormenta_qt_target(search_ui_bench)
  set_target_properties(search_ui_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endif()
