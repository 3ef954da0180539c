# What `cmake --install BUILD --prefix P` puts under P:
#   lib/                     libtamsel, libtamsel-player, libtamsel-app
#   include/tamsel/          the public headers, by folder, tamsel.h and app.h
#   lib/cmake/Tamsel/        the CMake package: find_package(Tamsel) gives Tamsel::tamsel, Tamsel::player, Tamsel::app
#   lib/pkgconfig/           tamsel.pc, tamsel-player.pc, tamsel-app.pc
#   share/tamsel/            the default font (data/fonts/Vera.ttf); with the demo its picture
#   bin/                     the demo
include(CMakePackageConfigHelpers)

set(TAMSEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tamsel)
set(TAMSEL_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tamsel)

install(TARGETS tamsel tamsel-player tamsel-app EXPORT TamselTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(header IN LISTS TAMSEL_PUBLIC_HEADERS)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${TAMSEL_STAGED_INCLUDE_DIR}/tamsel/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tamsel/${folder})
endforeach()
foreach(umbrella IN LISTS TAMSEL_UMBRELLA_HEADERS)
  install(FILES ${TAMSEL_STAGED_INCLUDE_DIR}/tamsel/${umbrella} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tamsel)
endforeach()

install(EXPORT TamselTargets NAMESPACE Tamsel:: DESTINATION ${TAMSEL_CMAKE_DIR})
configure_package_config_file(cmake/TamselConfig.cmake.in ${PROJECT_BINARY_DIR}/TamselConfig.cmake
  INSTALL_DESTINATION ${TAMSEL_CMAKE_DIR} PATH_VARS TAMSEL_INSTALL_DATA_DIR)
# Before 1.0 only the same minor version is compatible.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TamselConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TamselConfig.cmake ${PROJECT_BINARY_DIR}/TamselConfigVersion.cmake
              cmake/TamselDependencies.cmake
  DESTINATION ${TAMSEL_CMAKE_DIR})

# The .pc files find the prefix from their own place, so that an installation can move.
file(RELATIVE_PATH TAMSEL_PC_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" TAMSEL_PC_PREFIX "\${pcfiledir}/${TAMSEL_PC_PREFIX}")
set(TAMSEL_PC_REQUIRES "")
foreach(entry IN LISTS TAMSEL_PKGCONFIG_MODULES)
  string(REGEX REPLACE "^[^=]*=" "" module "${entry}")
  string(APPEND TAMSEL_PC_REQUIRES " ${module}")
endforeach()
string(STRIP "${TAMSEL_PC_REQUIRES}" TAMSEL_PC_REQUIRES)
foreach(pc tamsel tamsel-player tamsel-app)
  configure_file(cmake/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

install(FILES ${TAMSEL_RUN_DIR}/data/fonts/Vera.ttf DESTINATION ${TAMSEL_INSTALL_DATA_DIR}/data/fonts)

if(TAMSEL_BUILD_DEMO)
  install(TARGETS tamsel-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${TAMSEL_DEMO_PICTURE} DESTINATION ${TAMSEL_INSTALL_DATA_DIR})
  if(TAMSEL_SHARED)
    file(RELATIVE_PATH libdir_from_bindir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
    set_target_properties(tamsel-demo PROPERTIES INSTALL_RPATH "$ORIGIN/${libdir_from_bindir}")
  endif()
endif()
