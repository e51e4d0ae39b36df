# Hiding to the tray and back in a real X session (run by bench/desktop.sh).
if(NOT READER_CORE_ONLY)
  find_package(X11 REQUIRED)
  add_executable(desktop_bench desktop_bench.cpp)
  target_link_libraries(desktop_bench PRIVATE ormenta_ui X11::xcb)
  ormenta_qt_target(desktop_bench)
  set_target_properties(desktop_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endif()
