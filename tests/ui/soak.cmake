# The program under a seeded random mix of what a reader does, in a real
# window, watched for crashes, hangs and sanitizer reports. The driver sits
# beside the program so that it finds the material libraries as the program
# does. The test command runs it for a minute in the sanitizer build;
# scripts/soak.sh runs it for as long as asked.
add_executable(soak_driver gui/soak_driver.cpp)
target_link_libraries(soak_driver PRIVATE ormenta_ui)
set_target_properties(soak_driver PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
ormenta_qt_target(soak_driver)
if(TARGET Gorvat)
  add_dependencies(soak_driver Zamrel Ostiva Kuvrin Delmor Ravesk Gorvat)
endif()
if(READER_SANITIZE)
  add_test(NAME gui_soak
    COMMAND bash "${CMAKE_SOURCE_DIR}/tests/gui/soak.sh" --driver "$<TARGET_FILE:soak_driver>"
            --data "${READER_DATA_DIR}" --artifacts "${CMAKE_BINARY_DIR}/artifacts" --minutes 1 --seed 1)
  set_tests_properties(gui_soak PROPERTIES TIMEOUT 240 RUN_SERIAL TRUE)
endif()
