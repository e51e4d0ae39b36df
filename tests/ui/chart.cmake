# The chart "Распределение по книгам" and its window (offscreen); its pictures
# go to the artifacts folder.
add_executable(ui_book_chart ui/BookChartTest.cpp)
target_include_directories(ui_book_chart PRIVATE "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(ui_book_chart PRIVATE ormenta_ui Qt6::Test)
target_compile_definitions(ui_book_chart PRIVATE CHART_ARTIFACTS="${CMAKE_BINARY_DIR}/artifacts")
set_target_properties(ui_book_chart PROPERTIES AUTOMOC ON)
ormenta_qt_target(ui_book_chart)
add_test(NAME ui_book_chart COMMAND ui_book_chart)
set_tests_properties(ui_book_chart PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
