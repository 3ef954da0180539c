# What `cmake --install BUILD --prefix P` puts under P:
#   lib/                     libtamsel, libtamsel-player, libtamsel-app
#   include/tamsel/          the public headers, by folder, tamsel.h and app.h
#   lib/cmake/Tamsel/        the CMake package: find_package(Tamsel) gives Tamsel::tamsel, Tamsel::player, Tamsel::app
#   lib/pkgconfig/           tamsel.pc, tamsel-player.pc, tamsel-app.pc
#   share/tamsel/            the default font (data/fonts/Vera.ttf); with the demo its picture
#   share/locale/            the message catalogs but German, which is in the library (TamselTranslations.cmake)
#   share/doc/tamsel/        README.md, docs/ (the script language, the guide, their pictures)
#                            and, when the docs target has built it, reference/ (the API reference)
#   bin/                     tamsel-xvfb-run (an application's tests without a display); the demo
include(CMakePackageConfigHelpers)

set(TAMSEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tamsel)
set(TAMSEL_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tamsel)
# GNUInstallDirs names the documentation folder after the project (Tamsel); the package is
# tamsel everywhere else. A CMAKE_INSTALL_DOCDIR given when configuring is kept.
if(CMAKE_INSTALL_DOCDIR STREQUAL "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
  set(TAMSEL_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tamsel)
else()
  set(TAMSEL_INSTALL_DOC_DIR ${CMAKE_INSTALL_DOCDIR})
endif()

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
set(TAMSEL_PC_CFLAGS "")
if(TAMSEL_ACCESSIBILITY)
  set(TAMSEL_PC_CFLAGS " -DTAMSEL_ACCESSIBILITY=1")
endif()
foreach(pc tamsel tamsel-player tamsel-app)
  configure_file(cmake/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

install(FILES ${TAMSEL_RUN_DIR}/data/fonts/Vera.ttf DESTINATION ${TAMSEL_INSTALL_DATA_DIR}/data/fonts)

# The pages keep their places beside the README, so that its links hold.
install(FILES README.md DESTINATION ${TAMSEL_INSTALL_DOC_DIR})
install(FILES ${TAMSEL_DOC_PAGES} DESTINATION ${TAMSEL_INSTALL_DOC_DIR}/docs)
install(DIRECTORY docs/images DESTINATION ${TAMSEL_INSTALL_DOC_DIR}/docs)
install(DIRECTORY ${TAMSEL_REFERENCE_DIR} DESTINATION ${TAMSEL_INSTALL_DOC_DIR} OPTIONAL)
# The Xvfb runner the toolkit's own tests use, so that an application's CI needs no
# source tree.
install(PROGRAMS scripts/xvfb.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME tamsel-xvfb-run)

if(TAMSEL_BUILD_DEMO)
  install(TARGETS tamsel-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${TAMSEL_DEMO_PICTURE} DESTINATION ${TAMSEL_INSTALL_DATA_DIR})
  if(TAMSEL_SHARED)
    file(RELATIVE_PATH libdir_from_bindir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
    set_target_properties(tamsel-demo PROPERTIES INSTALL_RPATH "$ORIGIN/${libdir_from_bindir}")
  endif()
endif()
