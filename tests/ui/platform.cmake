# The platform adapters: offscreen (dialogs, keymap parsing, no X11), and on
# a private Xvfb display (layout switch, global hot keys).
add_executable(ui_platform ui/PlatformTest.cpp)
target_link_libraries(ui_platform PRIVATE ormenta_platform Qt6::Test)
set_target_properties(ui_platform PROPERTIES AUTOMOC ON)
ormenta_qt_target(ui_platform)
add_test(NAME ui_platform COMMAND ui_platform)
set_tests_properties(ui_platform PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)

find_package(X11 REQUIRED)
add_executable(platform_x11_test ui/PlatformX11Test.cpp)
target_link_libraries(platform_x11_test PRIVATE ormenta_platform Qt6::Test X11::X11 X11::xcb X11::Xtst)
set_target_properties(platform_x11_test PROPERTIES AUTOMOC ON)
ormenta_qt_target(platform_x11_test)
add_test(NAME gui_platform_x11
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/gui/platform_x11.sh" "$<TARGET_FILE:platform_x11_test>")
# It changes the keymap and presses keys on its own display only; serial
# because Xvfb displays are picked by the first free number.
set_tests_properties(gui_platform_x11 PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
