function(add_ui_test name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ormenta_ui Qt6::Test)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

add_ui_test(ui_rich_pane ui/RichPaneTest.cpp)
add_ui_test(ui_main_form ui/MainFormTest.cpp)
add_ui_test(ui_goto_form ui/GotoFormTest.cpp)

add_test(NAME gui_smoke
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/gui/smoke.sh" "$<TARGET_FILE:ormenta>" "${CMAKE_BINARY_DIR}/artifacts")
set_tests_properties(gui_smoke PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
add_ui_test(ui_parallel_list ui/ParallelListTest.cpp)
