# The library targets tamsel (Tamsel::tamsel), tamsel-player (Tamsel::player) and
# tamsel-app (Tamsel::app), and the staged tree of their public headers.
#
# Sources include each other as "core/gui_object.h", relative to src/. Applications
# include <tamsel/core/gui_object.h>: the public headers are staged in
# ${PROJECT_BINARY_DIR}/include/tamsel with their own includes written in that form, so
# that only include/ is needed on an application's include path, in the build tree and
# once installed. Every folder is taken by glob, so new files fall in without edits here.

if(TAMSEL_SHARED)
  set(TAMSEL_LIBRARY_TYPE SHARED)
else()
  set(TAMSEL_LIBRARY_TYPE STATIC)
endif()

# The sources' own include form, for the libraries and the in-tree targets (demo, tests,
# benchmarks, fuzz targets); not part of what applications see.
add_library(tamsel-sources INTERFACE)
target_include_directories(tamsel-sources INTERFACE ${PROJECT_SOURCE_DIR}/src)

set(TAMSEL_STAGED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
set(TAMSEL_PUBLIC_HEADERS "")   # below src/, for the install rules and the umbrella header
set(TAMSEL_STAGED_HEADERS "")   # the staged copies
set(TAMSEL_HEADER_FOLDERS ${TAMSEL_TOOLKIT_FOLDERS} ${TAMSEL_PLAYER_FOLDERS} ${TAMSEL_APP_FOLDERS})

# Sources and public headers of a set of folders.
function(tamsel_collect folders sources_var headers_var)
  set(sources "")
  set(headers "")
  foreach(folder IN LISTS folders)
    file(GLOB folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    file(GLOB folder_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src
         ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    list(APPEND sources ${folder_sources})
    list(APPEND headers ${folder_headers})
  endforeach()
  list(REMOVE_ITEM headers ${TAMSEL_PRIVATE_HEADERS})
  set(${sources_var} ${sources} PARENT_SCOPE)
  set(${headers_var} ${headers} PARENT_SCOPE)
endfunction()

tamsel_collect("${TAMSEL_TOOLKIT_FOLDERS}" TAMSEL_TOOLKIT_SOURCES TAMSEL_TOOLKIT_HEADERS)
tamsel_collect("${TAMSEL_PLAYER_FOLDERS}" TAMSEL_PLAYER_SOURCES TAMSEL_PLAYER_HEADERS)
tamsel_collect("${TAMSEL_APP_FOLDERS}" TAMSEL_APP_SOURCES TAMSEL_APP_HEADERS)
# The process entry point belongs to the executable that wants WinMain called (the demo).
list(FILTER TAMSEL_TOOLKIT_SOURCES EXCLUDE REGEX "/src/platform/main\\.cpp$")

string(REPLACE ";" "|" folder_patterns "${TAMSEL_HEADER_FOLDERS}")
foreach(header IN LISTS TAMSEL_TOOLKIT_HEADERS TAMSEL_PLAYER_HEADERS TAMSEL_APP_HEADERS)
  set(staged ${TAMSEL_STAGED_INCLUDE_DIR}/tamsel/${header})
  add_custom_command(
    OUTPUT ${staged}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/src/${header} -DOUTPUT=${staged}
            "-DFOLDERS=${folder_patterns}" -P ${PROJECT_SOURCE_DIR}/cmake/StageHeader.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/src/${header} ${PROJECT_SOURCE_DIR}/cmake/StageHeader.cmake
    VERBATIM)
  list(APPEND TAMSEL_PUBLIC_HEADERS ${header})
  list(APPEND TAMSEL_STAGED_HEADERS ${staged})
endforeach()

# The umbrella headers (generated): <tamsel/tamsel.h>, every public header of the toolkit
# but the operating-system shims, and <tamsel/app.h>, that and the player and the
# application layer. Below C++20 they stop with one clear message instead of errors deep
# inside the headers.
set(TAMSEL_CXX20_GUARD [=[
#if __cplusplus < 202002L
#error "Tamsel needs C++20: compile with -std=c++20 (in CMake, linking a Tamsel:: target asks for it)"
#else
]=])
function(tamsel_umbrella file description)
  set(text "#pragma once\n// ${description} (generated).\n${TAMSEL_CXX20_GUARD}")
  foreach(header IN LISTS ARGN)
    if(NOT header MATCHES "^platform/")
      string(APPEND text "#include <tamsel/${header}>\n")
    endif()
  endforeach()
  string(APPEND text "#endif\n")
  file(CONFIGURE OUTPUT ${TAMSEL_STAGED_INCLUDE_DIR}/tamsel/${file} CONTENT "${text}")
endfunction()
tamsel_umbrella(tamsel.h "Every public header of the Tamsel toolkit" ${TAMSEL_TOOLKIT_HEADERS})
tamsel_umbrella(app.h "An application on Tamsel: the toolkit, the script player and the application layer"
                ${TAMSEL_TOOLKIT_HEADERS} ${TAMSEL_PLAYER_HEADERS} ${TAMSEL_APP_HEADERS})
set(TAMSEL_UMBRELLA_HEADERS tamsel.h app.h)
list(APPEND TAMSEL_STAGED_HEADERS ${TAMSEL_STAGED_INCLUDE_DIR}/tamsel/tamsel.h ${TAMSEL_STAGED_INCLUDE_DIR}/tamsel/app.h)
add_custom_target(tamsel-headers DEPENDS ${TAMSEL_STAGED_HEADERS})

function(tamsel_library target export_name)
  add_library(${target} ${TAMSEL_LIBRARY_TYPE} ${ARGN})
  add_library(Tamsel::${export_name} ALIAS ${target})
  add_dependencies(${target} tamsel-headers)
  target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:tamsel-sources>)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${TAMSEL_STAGED_INCLUDE_DIR}>
                                              $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} PUBLIC cxx_std_20)
  # Before 1.0 a minor version may change the interface.
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${export_name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
endfunction()

tamsel_library(tamsel tamsel ${TAMSEL_TOOLKIT_SOURCES} ${TAMSEL_GENERATED_SOURCES})
target_link_libraries(tamsel PUBLIC ${TAMSEL_DEPENDENCY_TARGETS} PRIVATE $<BUILD_INTERFACE:utf8cpp>)
if(TAMSEL_ACCESSIBILITY)
  # Applications attach the bridge only where it was built.
  target_compile_definitions(tamsel PUBLIC TAMSEL_ACCESSIBILITY=1)
endif()
# Where an installed application finds the default font when neither its working
# directory nor its own folder has one (see engine/default_font.cpp).
file(RELATIVE_PATH TAMSEL_DATA_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tamsel)
set(TAMSEL_DATA_DEFINITIONS TAMSEL_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}/tamsel"
                            TAMSEL_DATA_FROM_BINDIR="${TAMSEL_DATA_FROM_BINDIR}")
target_compile_definitions(tamsel PRIVATE ${TAMSEL_DATA_DEFINITIONS})

tamsel_library(tamsel-player player ${TAMSEL_PLAYER_SOURCES})
target_link_libraries(tamsel-player PUBLIC tamsel)
tamsel_library(tamsel-app app ${TAMSEL_APP_SOURCES})
target_link_libraries(tamsel-app PUBLIC tamsel-player)
if(TAMSEL_SHARED)
  set_target_properties(tamsel-player tamsel-app PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()
