# The toolkit's message catalogs, from po/ (see docs/translations.md):
#   - de.po compiled into the library, so that its German never depends on a file found;
#   - every other po/LANG.po compiled with msgfmt, and English made from the template as
#     the message ids themselves, staged in the build tree where an installation has
#     them (share/locale), so that the programs in build/run and build/tests find them
#     as installed ones do, and installed there;
#   - the template translators start from, by one command: the target tamsel-pot writes
#     ${PROJECT_BINARY_DIR}/po/tamsel.pot from the sources of the three libraries.

find_program(TAMSEL_MSGFMT msgfmt REQUIRED)
find_program(TAMSEL_XGETTEXT xgettext REQUIRED)
find_program(TAMSEL_MSGINIT msginit REQUIRED)
mark_as_advanced(TAMSEL_MSGFMT TAMSEL_XGETTEXT TAMSEL_MSGINIT)

set(TAMSEL_PO_DIR ${PROJECT_SOURCE_DIR}/po)
set(TAMSEL_PO_BUILD_DIR ${PROJECT_BINARY_DIR}/po)
set(TAMSEL_POT ${TAMSEL_PO_BUILD_DIR}/tamsel.pot)
file(RELATIVE_PATH TAMSEL_LOCALE_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LOCALEDIR})
get_filename_component(TAMSEL_STAGED_LOCALE_DIR ${TAMSEL_RUN_DIR}/${TAMSEL_LOCALE_FROM_BINDIR} ABSOLUTE)
# Where engine/translation.cpp looks for catalogs besides the working directory and the
# executable's folder.
set(locale_definitions TAMSEL_LOCALE_DIR="${CMAKE_INSTALL_FULL_LOCALEDIR}"
                       TAMSEL_LOCALE_FROM_BINDIR="${TAMSEL_LOCALE_FROM_BINDIR}")
target_compile_definitions(tamsel PRIVATE ${locale_definitions})
list(APPEND TAMSEL_DATA_DEFINITIONS ${locale_definitions})

# The template: every text the libraries look up, with the comments for translators.
set(pot_sources "")
foreach(folder IN LISTS TAMSEL_HEADER_FOLDERS)
  file(GLOB folder_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  list(APPEND pot_sources ${folder_files})
endforeach()
list(SORT pot_sources)
add_custom_command(OUTPUT ${TAMSEL_POT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TAMSEL_PO_BUILD_DIR}
  COMMAND ${TAMSEL_XGETTEXT} --language=C++ --from-code=UTF-8 --add-comments=TRANSLATORS:
          --keyword --keyword=tr --keyword=trIn:1c,2 --keyword=trPlural:1,2 --keyword=trNoop
          --keyword=trNoopIn:1c,2
          --flag=formatMessage:1:c-format --flag=SDL_Log:1:c-format --flag=tr:1:pass-c-format
          --flag=trIn:2:pass-c-format --flag=trPlural:1:pass-c-format --flag=trPlural:2:pass-c-format
          --package-name=Tamsel --package-version=${PROJECT_VERSION} --output=${TAMSEL_POT} ${pot_sources}
  DEPENDS ${pot_sources}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Message template ${TAMSEL_POT}"
  VERBATIM)
add_custom_target(tamsel-pot DEPENDS ${TAMSEL_POT})

# German, into the library.
set(german_mo ${PROJECT_BINARY_DIR}/generated/de.mo)
set(german_source ${PROJECT_BINARY_DIR}/generated/german_catalog.cpp)
add_custom_command(OUTPUT ${german_source}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
  COMMAND ${TAMSEL_MSGFMT} --check --output-file=${german_mo} ${TAMSEL_PO_DIR}/de.po
  COMMAND ${CMAKE_COMMAND} -DINPUT=${german_mo} -DOUTPUT=${german_source} -DNAME=germanCatalog
          -P ${PROJECT_SOURCE_DIR}/cmake/EmbedCatalog.cmake
  DEPENDS ${TAMSEL_PO_DIR}/de.po ${PROJECT_SOURCE_DIR}/cmake/EmbedCatalog.cmake
  COMMENT "Compiling the German catalog into the library"
  VERBATIM)
target_sources(tamsel PRIVATE ${german_source})

# The others, staged and installed. English is the template with every text its own
# translation, unless po/en.po says otherwise.
file(GLOB po_files CONFIGURE_DEPENDS ${TAMSEL_PO_DIR}/*.po)
list(REMOVE_ITEM po_files ${TAMSEL_PO_DIR}/de.po)
if(NOT EXISTS ${TAMSEL_PO_DIR}/en.po)
  set(english_po ${TAMSEL_PO_BUILD_DIR}/en.po)
  add_custom_command(OUTPUT ${english_po}
    COMMAND ${TAMSEL_MSGINIT} --no-translator --no-wrap --locale=en_US.UTF-8 --input=${TAMSEL_POT}
            --output-file=${english_po}
    DEPENDS ${TAMSEL_POT}
    VERBATIM)
  list(APPEND po_files ${english_po})
endif()
set(TAMSEL_CATALOGS "")
foreach(po IN LISTS po_files)
  get_filename_component(language ${po} NAME_WE)
  set(mo ${TAMSEL_STAGED_LOCALE_DIR}/${language}/LC_MESSAGES/tamsel.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TAMSEL_STAGED_LOCALE_DIR}/${language}/LC_MESSAGES
    COMMAND ${TAMSEL_MSGFMT} --check --output-file=${mo} ${po}
    DEPENDS ${po}
    COMMENT "Catalog ${language}"
    VERBATIM)
  list(APPEND TAMSEL_CATALOGS ${mo})
  if(TAMSEL_INSTALL)
    install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
  endif()
endforeach()
add_custom_target(tamsel-catalogs ALL DEPENDS ${TAMSEL_CATALOGS})
