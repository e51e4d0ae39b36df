# Font size and text colour over the whole text in the real main window.
if(NOT READER_CORE_ONLY)
  add_executable(settings_ui_bench ${CMAKE_CURRENT_SOURCE_DIR}/settings_ui_bench.cpp)
  target_include_directories(settings_ui_bench PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(settings_ui_bench PRIVATE ormenta_ui Qt6::Test)
  ormenta_qt_target(settings_ui_bench)
  set_target_properties(settings_ui_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endif()
