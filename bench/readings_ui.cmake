# The day's readings: the core's answer for a day, and the window shown (offscreen).
if(NOT READER_CORE_ONLY)
  add_executable(readings_ui_bench readings_ui_bench.cpp)
  target_include_directories(readings_ui_bench PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(readings_ui_bench PRIVATE ormenta_ui)
  ormenta_qt_target(readings_ui_bench)
  set_target_properties(readings_ui_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endif()
