# The tray, the minimise command, help and the hot keys' actions (offscreen),
# and the tray and the global hot keys in a real X session (Xvfb, a window
# manager and a tray host).
add_executable(ui_desktop ui/DesktopTest.cpp)
target_include_directories(ui_desktop PRIVATE "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(ui_desktop PRIVATE ormenta_ui Qt6::Test)
target_compile_definitions(ui_desktop PRIVATE ORMENTA_HELP_FILE="${CMAKE_SOURCE_DIR}/resources/help/Ormenta.hlp")
set_target_properties(ui_desktop PROPERTIES AUTOMOC ON)
ormenta_qt_target(ui_desktop)
add_test(NAME ui_desktop COMMAND ui_desktop)
set_tests_properties(ui_desktop PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)

add_test(NAME gui_desktop
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/gui/desktop.sh" "$<TARGET_FILE:ormenta>"
          "${CMAKE_SOURCE_DIR}/resources/help/Ormenta.hlp" "${CMAKE_BINARY_DIR}/artifacts")
set_tests_properties(gui_desktop PROPERTIES TIMEOUT 240 RUN_SERIAL TRUE)
