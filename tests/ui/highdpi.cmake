# The windows on a high-density screen and on a dark desktop (offscreen, at a
# device pixel ratio of 2), and the program under Xvfb at 1x, at 2x and with a
# dark palette, with screenshots in the artifacts folder.
add_executable(ui_highdpi ui/HighDpiTest.cpp)
target_include_directories(ui_highdpi PRIVATE "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(ui_highdpi PRIVATE ormenta_ui Qt6::Test)
set_target_properties(ui_highdpi PROPERTIES AUTOMOC ON)
ormenta_qt_target(ui_highdpi)
add_test(NAME ui_highdpi COMMAND ui_highdpi)
set_tests_properties(ui_highdpi PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)

# The program as it runs, with Fusion and a dark palette set before the windows are made.
add_executable(highdpi_driver gui/highdpi_driver.cpp)
target_link_libraries(highdpi_driver PRIVATE ormenta_ui)
ormenta_qt_target(highdpi_driver)
add_test(NAME gui_highdpi
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/gui/highdpi.sh" "$<TARGET_FILE:ormenta>" "$<TARGET_FILE:highdpi_driver>"
          "${CMAKE_BINARY_DIR}/artifacts")
set_tests_properties(gui_highdpi PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
