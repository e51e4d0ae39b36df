# The scripture and parallel-passage texts travel inside the executable: an
# assembler file pulls the bytes in with .incbin, so no copy lands in the tree.
get_filename_component(READER_DATA_DIR "${READER_DATA_DIR}" ABSOLUTE)
foreach(name Bible Parall)
  set(file "${READER_DATA_DIR}/${name}.txt")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "Embedded text missing: ${file} (set READER_DATA_DIR to the folder that holds it)")
  endif()
  set(READER_${name}_FILE "${file}")
endforeach()

# The line table of the scripture, made at build time.
add_executable(make_line_starts "${CMAKE_SOURCE_DIR}/resources/tools/make_line_starts.cpp")
set(READER_BibleLines_FILE "${CMAKE_BINARY_DIR}/generated/BibleLineStarts.bin")
add_custom_command(OUTPUT "${READER_BibleLines_FILE}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/generated"
  COMMAND make_line_starts "${READER_Bible_FILE}" "${READER_BibleLines_FILE}"
  DEPENDS make_line_starts "${READER_Bible_FILE}"
  COMMENT "Making the line table of the scripture text")
set_source_files_properties("${READER_BibleLines_FILE}" PROPERTIES GENERATED TRUE HEADER_FILE_ONLY TRUE)

configure_file("${CMAKE_SOURCE_DIR}/resources/EmbeddedTexts.S.in"
               "${CMAKE_BINARY_DIR}/generated/EmbeddedTexts.S" @ONLY)
add_library(ormenta_texts STATIC
  "${CMAKE_BINARY_DIR}/generated/EmbeddedTexts.S"
  "${CMAKE_SOURCE_DIR}/src/core/text/EmbeddedTexts.cpp"
  "${READER_BibleLines_FILE}")
target_include_directories(ormenta_texts PUBLIC "${CMAKE_SOURCE_DIR}/src")
set_source_files_properties("${CMAKE_BINARY_DIR}/generated/EmbeddedTexts.S" PROPERTIES
  OBJECT_DEPENDS "${READER_Bible_FILE};${READER_Parall_FILE};${READER_BibleLines_FILE}")
