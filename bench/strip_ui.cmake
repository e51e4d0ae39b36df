# The bookmark strip with thousands of tabs (offscreen).
if(NOT READER_CORE_ONLY)
  add_executable(strip_ui_bench strip_ui_bench.cpp)
  target_link_libraries(strip_ui_bench PRIVATE ormenta_platform ormenta_core Qt6::Test)
  ormenta_qt_target(strip_ui_bench)
  set_target_properties(strip_ui_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endif()
