# The C libraries the toolkit builds on, found through pkg-config as the imported targets
# PkgConfig::TAMSEL_SDL2, _SDL2_IMAGE, _SDL2_TTF, _FREETYPE, _CAIRO and _FONTCONFIG (which
# finds the fonts for characters the default font lacks), and with TAMSEL_ACCESSIBILITY
# also _ATK and _ATK_BRIDGE (ATK and its bridge to the bus). The build and the
# installed CMake package both include this file; the prefix keeps the caller's own
# SDL2_* variables untouched. With TAMSEL_DEPENDENCIES_QUIET set, nothing is required and
# TAMSEL_MISSING_DEPENDENCIES names what was not found.
set(TAMSEL_PKGCONFIG_MODULES
  TAMSEL_SDL2=sdl2 TAMSEL_SDL2_IMAGE=SDL2_image TAMSEL_SDL2_TTF=SDL2_ttf TAMSEL_FREETYPE=freetype2
  TAMSEL_CAIRO=cairo TAMSEL_FONTCONFIG=fontconfig)
if(TAMSEL_ACCESSIBILITY)
  list(APPEND TAMSEL_PKGCONFIG_MODULES TAMSEL_ATK=atk TAMSEL_ATK_BRIDGE=atk-bridge-2.0)
endif()
set(TAMSEL_MISSING_DEPENDENCIES "")
foreach(entry IN LISTS TAMSEL_PKGCONFIG_MODULES)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 prefix)
  list(GET entry 1 module)
  if(TAMSEL_DEPENDENCIES_QUIET)
    pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${module})
  else()
    pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET ${module})
  endif()
  if(NOT ${prefix}_FOUND)
    list(APPEND TAMSEL_MISSING_DEPENDENCIES ${module})
  endif()
endforeach()
set(TAMSEL_DEPENDENCY_TARGETS
  PkgConfig::TAMSEL_SDL2 PkgConfig::TAMSEL_SDL2_IMAGE PkgConfig::TAMSEL_SDL2_TTF PkgConfig::TAMSEL_FREETYPE
  PkgConfig::TAMSEL_CAIRO PkgConfig::TAMSEL_FONTCONFIG)
if(TAMSEL_ACCESSIBILITY)
  list(APPEND TAMSEL_DEPENDENCY_TARGETS PkgConfig::TAMSEL_ATK PkgConfig::TAMSEL_ATK_BRIDGE)
endif()
