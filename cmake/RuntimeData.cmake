# Stages what the demo reads from its working directory: the font, the locale
# directory and the demo picture; and generates the image button's built-in icon.

set(TAMSEL_FONT_CANDIDATES
  /usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(TAMSEL_FONT "" CACHE FILEPATH "TrueType font staged as data/fonts/Vera.ttf")
if(NOT TAMSEL_FONT)
  foreach(candidate IN LISTS TAMSEL_FONT_CANDIDATES)
    if(EXISTS ${candidate})
      set(TAMSEL_FONT ${candidate})
      break()
    endif()
  endforeach()
endif()
if(NOT TAMSEL_FONT OR NOT EXISTS ${TAMSEL_FONT})
  message(FATAL_ERROR "No TrueType font found (install ttf-bitstream-vera or fonts-dejavu-core)")
endif()

configure_file(${TAMSEL_FONT} ${TAMSEL_RUN_DIR}/data/fonts/Vera.ttf COPYONLY)
file(MAKE_DIRECTORY ${TAMSEL_RUN_DIR}/data/locale)

add_executable(tamsel-make-pictures scripts/make_pictures.cpp)
target_link_libraries(tamsel-make-pictures PRIVATE PkgConfig::TAMSEL_CAIRO)

set(TAMSEL_DEMO_PICTURE ${TAMSEL_RUN_DIR}/fobrin_small.png)
set(TAMSEL_ICON_SOURCE ${PROJECT_BINARY_DIR}/generated/builtin_icon.cpp)
add_custom_command(
  OUTPUT ${TAMSEL_DEMO_PICTURE} ${TAMSEL_ICON_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
  COMMAND tamsel-make-pictures ${TAMSEL_DEMO_PICTURE} ${TAMSEL_ICON_SOURCE}
  DEPENDS tamsel-make-pictures
  COMMENT "Drawing the demo picture and the built-in icon")
add_custom_target(tamsel-runtime-data DEPENDS ${TAMSEL_DEMO_PICTURE})
set(TAMSEL_GENERATED_SOURCES ${TAMSEL_ICON_SOURCE})
