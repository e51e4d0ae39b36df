# Windows: thin Qt Widgets classes over the core.
set(CMAKE_AUTOMOC ON)

# The splash picture is drawn at build time, the same bytes every build.
add_executable(draw_splash "${CMAKE_SOURCE_DIR}/resources/tools/draw_splash.cpp")
target_link_libraries(draw_splash PRIVATE Qt6::Gui)
set(SPLASH_JPEG "${CMAKE_BINARY_DIR}/generated/pictures/splash.jpg")
add_custom_command(OUTPUT "${SPLASH_JPEG}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/generated/pictures"
  COMMAND draw_splash "${SPLASH_JPEG}"
  DEPENDS draw_splash
  COMMENT "Drawing the splash picture")
set_source_files_properties("${SPLASH_JPEG}" PROPERTIES GENERATED TRUE)

add_library(ormenta_ui STATIC
  platform/RichPane.cpp
  platform/SystemColors.cpp
  platform/Fonts.cpp
  app/Pictures.cpp
  app/TSplashScreen.cpp
  app/TMainForm.cpp
  app/Reader.cpp
  navigation/TGotoForm.cpp
  search/TFindForm.cpp
  search/TListForm.cpp
  materials/TTolkovForm.cpp
)
qt_add_resources(ormenta_ui "pictures"
  PREFIX "/pictures"
  BASE "${CMAKE_BINARY_DIR}/generated/pictures"
  FILES "${SPLASH_JPEG}")
target_link_libraries(ormenta_ui PUBLIC ormenta_core ormenta_texts Qt6::Widgets)

add_executable(ormenta app/main.cpp)
target_link_libraries(ormenta PRIVATE ormenta_ui)
set_target_properties(ormenta PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
