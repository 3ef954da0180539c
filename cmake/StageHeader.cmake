# Copies a public header into the staged include tree, turning its includes of the
# toolkit's own headers ("core/gui_object.h") into the installed form
# (<tamsel/core/gui_object.h>).
#   cmake -DINPUT=src/x/y.h -DOUTPUT=include/tamsel/x/y.h -DFOLDERS=engine|core|... -P StageHeader.cmake
file(READ "${INPUT}" text)
string(REPLACE "|" ";" folders "${FOLDERS}")
foreach(folder IN LISTS folders)
  string(REGEX REPLACE "#include \"(${folder}/[^\"]+)\"" "#include <tamsel/\\1>" text "${text}")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
