# Accessible names, descriptions and keyboard access of the windows
# (offscreen), and the running program read through the accessibility bus
# (AT-SPI) under Xvfb.
add_executable(ui_accessibility ui/AccessibilityTest.cpp)
target_include_directories(ui_accessibility PRIVATE "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(ui_accessibility PRIVATE ormenta_ui Qt6::Test)
set_target_properties(ui_accessibility PROPERTIES AUTOMOC ON)
ormenta_qt_target(ui_accessibility)
add_test(NAME ui_accessibility COMMAND ui_accessibility)
set_tests_properties(ui_accessibility PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)

add_test(NAME gui_accessibility
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/gui/accessibility.sh" "$<TARGET_FILE:ormenta>"
          "${CMAKE_BINARY_DIR}/artifacts")
set_tests_properties(gui_accessibility PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
