# The find dialog, the found-words list and the captioned field (offscreen),
# and the search in the running program under Xvfb.
add_executable(ui_search_forms ui/SearchFormsTest.cpp)
target_include_directories(ui_search_forms PRIVATE "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(ui_search_forms PRIVATE ormenta_ui Qt6::Test)
set_target_properties(ui_search_forms PROPERTIES AUTOMOC ON)
ormenta_qt_target(ui_search_forms)
add_test(NAME ui_search_forms COMMAND ui_search_forms)
set_tests_properties(ui_search_forms PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)

add_test(NAME gui_search
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/gui/search.sh" "$<TARGET_FILE:ormenta>" "${CMAKE_BINARY_DIR}/artifacts"
          "${READER_DATA_DIR}/Bible.txt")
set_tests_properties(gui_search PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
