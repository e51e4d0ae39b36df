# The commentary window, the map view, and the map library in a real window
# under Xvfb.
add_executable(ui_tolkov_form ui/TolkovFormTest.cpp)
target_include_directories(ui_tolkov_form PRIVATE "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(ui_tolkov_form PRIVATE ormenta_ui Qt6::Test)
target_compile_definitions(ui_tolkov_form PRIVATE ORMENTA_BUILD_DIR="${CMAKE_BINARY_DIR}"
                                                 ORMENTA_HELP_FILE="${CMAKE_SOURCE_DIR}/resources/help/Ormenta.hlp")
set_target_properties(ui_tolkov_form PROPERTIES AUTOMOC ON)
ormenta_qt_target(ui_tolkov_form)
add_dependencies(ui_tolkov_form Zamrel Ostiva Kuvrin Delmor Ravesk)
add_test(NAME ui_tolkov_form COMMAND ui_tolkov_form)
set_tests_properties(ui_tolkov_form PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)

# Opens each map through Gorvat.so, as the program does, for the screenshots.
add_executable(maps_driver gui/maps_driver.cpp)
target_include_directories(maps_driver PRIVATE "${CMAKE_SOURCE_DIR}/plugins")
target_link_libraries(maps_driver PRIVATE Qt6::Widgets ${CMAKE_DL_LIBS})
ormenta_qt_target(maps_driver)
add_dependencies(maps_driver Gorvat)
add_test(NAME gui_maps
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/gui/maps.sh" "$<TARGET_FILE:maps_driver>" "${CMAKE_BINARY_DIR}"
          "${CMAKE_BINARY_DIR}/artifacts")
set_tests_properties(gui_maps PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)

# The map view alone, on a small made-up map (offscreen).
add_executable(ui_map_view ui/MapViewTest.cpp "${CMAKE_SOURCE_DIR}/plugins/gorvat/MapView.cpp"
                           "${CMAKE_SOURCE_DIR}/plugins/gorvat/MapView.h")
target_include_directories(ui_map_view PRIVATE "${CMAKE_SOURCE_DIR}/plugins/gorvat")
target_link_libraries(ui_map_view PRIVATE Qt6::Widgets Qt6::Test)
set_target_properties(ui_map_view PROPERTIES AUTOMOC ON)
ormenta_qt_target(ui_map_view)
add_test(NAME ui_map_view COMMAND ui_map_view)
set_tests_properties(ui_map_view PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
