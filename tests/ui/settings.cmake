# The data files, the bookmark tabs, font size and colours through the main
# window (offscreen, each test in a temporary current folder), and the whole
# program under Xvfb across a restart.
function(add_settings_ui_test name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/tests/ui")
  target_link_libraries(${name} PRIVATE ormenta_ui Qt6::Test)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  ormenta_qt_target(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

add_settings_ui_test(ui_settings_files ui/SettingsFilesTest.cpp)
add_settings_ui_test(ui_bookmark_tabs ui/BookmarkTabsTest.cpp)
add_settings_ui_test(ui_appearance ui/AppearanceTest.cpp)

# The program itself, with the colour dialog answered through the test seam.
add_executable(settings_driver gui/settings_driver.cpp)
target_link_libraries(settings_driver PRIVATE ormenta_ui)
ormenta_qt_target(settings_driver)
add_test(NAME gui_settings
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/gui/settings.sh" "$<TARGET_FILE:settings_driver>"
          "${CMAKE_BINARY_DIR}/artifacts")
set_tests_properties(gui_settings PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)

# The ways the program ends: a signal, the help window closed in the tray,
# an unreadable bookmark file.
add_test(NAME gui_ending
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/gui/ending.sh" "$<TARGET_FILE:settings_driver>"
          "$<TARGET_FILE:ormenta>" "${CMAKE_SOURCE_DIR}/resources/help/Ormenta.hlp" "${CMAKE_BINARY_DIR}/artifacts")
set_tests_properties(gui_ending PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
