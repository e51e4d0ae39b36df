# The chart "Распределение по книгам" drawn into a picture (offscreen).
if(NOT READER_CORE_ONLY)
  add_executable(chart_ui_bench chart_ui_bench.cpp)
  target_include_directories(chart_ui_bench PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(chart_ui_bench PRIVATE ormenta_ui)
  ormenta_qt_target(chart_ui_bench)
  set_target_properties(chart_ui_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endif()
