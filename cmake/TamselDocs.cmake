# The API reference (target docs): Doxygen over the staged public headers, whose //
# comments scripts/doc_comments.py turns into documentation, with docs/reference.md as
# its main page and the other pages of docs/ beside it. Written to
# ${TAMSEL_REFERENCE_DIR}; the install rules take it when it has been built. A warning
# fails the target.

set(TAMSEL_DOCS_BUILD_DIR ${PROJECT_BINARY_DIR}/docs)
set(TAMSEL_REFERENCE_DIR ${TAMSEL_DOCS_BUILD_DIR}/reference)
# The pages installed beside the README (docs/guide.md among them once it exists); the
# reference's main page is only the reference's.
file(GLOB TAMSEL_DOC_PAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
list(REMOVE_ITEM TAMSEL_DOC_PAGES ${PROJECT_SOURCE_DIR}/docs/reference.md)
# A project that builds the toolkit inside itself keeps the target name docs for its own.
if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

find_package(Doxygen QUIET)
find_package(Python3 QUIET COMPONENTS Interpreter)
if(NOT DOXYGEN_FOUND OR NOT Python3_Interpreter_FOUND)
  add_custom_target(docs
    COMMAND ${CMAKE_COMMAND} -E echo "The API reference needs Doxygen and Python 3 (Debian: doxygen python3); configure again once they are installed."
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
  return()
endif()

set(TAMSEL_REFERENCE_SECTIONS "")
if(EXISTS ${PROJECT_SOURCE_DIR}/docs/guide.md)
  list(APPEND TAMSEL_REFERENCE_SECTIONS guide)
endif()
set(staged_headers "")
foreach(header IN LISTS TAMSEL_PUBLIC_HEADERS)
  list(APPEND staged_headers ${TAMSEL_STAGED_INCLUDE_DIR}/tamsel/${header})
endforeach()
list(JOIN staged_headers " " TAMSEL_REFERENCE_INPUT)
list(JOIN TAMSEL_DOC_PAGES " " pages)
string(APPEND TAMSEL_REFERENCE_INPUT " ${PROJECT_SOURCE_DIR}/docs/reference.md ${pages}")
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${TAMSEL_DOCS_BUILD_DIR}/Doxyfile @ONLY)

# Made afresh each time, so that no page of a class that has gone stays behind, and put
# in place only when Doxygen succeeded, so that a reference that is there is whole.
set(stamp ${TAMSEL_DOCS_BUILD_DIR}/reference.stamp)
add_custom_command(OUTPUT ${stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TAMSEL_REFERENCE_DIR} ${TAMSEL_REFERENCE_DIR}.new
  COMMAND Doxygen::doxygen ${TAMSEL_DOCS_BUILD_DIR}/Doxyfile
  COMMAND ${CMAKE_COMMAND} -E rename ${TAMSEL_REFERENCE_DIR}.new ${TAMSEL_REFERENCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
  DEPENDS ${staged_headers} ${PROJECT_SOURCE_DIR}/docs/reference.md ${TAMSEL_DOC_PAGES}
          ${TAMSEL_DOCS_BUILD_DIR}/Doxyfile ${PROJECT_SOURCE_DIR}/scripts/doc_comments.py
  WORKING_DIRECTORY ${TAMSEL_DOCS_BUILD_DIR}
  COMMENT "API reference in ${TAMSEL_REFERENCE_DIR}"
  VERBATIM)
add_custom_target(docs DEPENDS ${stamp})
