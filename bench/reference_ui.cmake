# The typed reference, every form of a word and the words offered, in real windows (offscreen).
if(NOT READER_CORE_ONLY)
  add_executable(reference_ui_bench reference_ui_bench.cpp)
  target_include_directories(reference_ui_bench PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(reference_ui_bench PRIVATE ormenta_ui)
  ormenta_qt_target(reference_ui_bench)
  set_target_properties(reference_ui_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endif()
