# The typed-reference field, the find field's other ways of searching, the
# offered words and the chart opened from the list (offscreen), and the
# field and the chart in the running program under Xvfb.
foreach(test ReferenceField WordSearch)
  string(TOLOWER ${test} name)
  add_executable(ui_${name} ui/${test}Test.cpp)
  target_include_directories(ui_${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(ui_${name} PRIVATE ormenta_ui Qt6::Test)
  set_target_properties(ui_${name} PROPERTIES AUTOMOC ON)
  ormenta_qt_target(ui_${name})
  add_test(NAME ui_${name} COMMAND ui_${name})
  set_tests_properties(ui_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endforeach()

add_test(NAME gui_words
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/gui/words.sh" "$<TARGET_FILE:ormenta>" "${CMAKE_BINARY_DIR}/artifacts"
          "${READER_DATA_DIR}")
set_tests_properties(gui_words PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
