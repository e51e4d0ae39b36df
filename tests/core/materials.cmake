# Material libraries that the loader tests open: a well-made map library, a
# text library that misbehaves in every way the loader must survive, a map
# library without its entry, and a file that is not a library at all.
set(MATERIAL_FIXTURES "${CMAKE_BINARY_DIR}/tests/materials")
set(fixture_source "${CMAKE_SOURCE_DIR}/tests/fixtures/materials")

function(add_material_fixture target source folder file)
  add_library(${target} MODULE "${fixture_source}/${source}")
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/plugins")
  set_target_properties(${target} PROPERTIES
    PREFIX "" SUFFIX ".so" OUTPUT_NAME "${file}"
    LIBRARY_OUTPUT_DIRECTORY "${MATERIAL_FIXTURES}/${folder}"
    CXX_VISIBILITY_PRESET hidden)
  add_dependencies(core_tests ${target})
endfunction()

add_material_fixture(fixture_texts FixtureTexts.cpp good Texts)
add_material_fixture(fixture_map FixtureMap.cpp good Gorvat)
add_material_fixture(fixture_texts_as_map FixtureTexts.cpp nomap Gorvat)
file(CONFIGURE OUTPUT "${MATERIAL_FIXTURES}/good/Broken.so" CONTENT "not a library\n" @ONLY)

target_include_directories(core_tests PRIVATE "${CMAKE_SOURCE_DIR}/plugins")
target_compile_definitions(core_tests PRIVATE ORMENTA_MATERIAL_FIXTURES="${MATERIAL_FIXTURES}")
