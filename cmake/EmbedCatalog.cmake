# Writes a compiled catalog (.mo) as a C++ array, for the translation the library carries.
#   cmake -DINPUT=de.mo -DOUTPUT=german_catalog.cpp -DNAME=germanCatalog -P EmbedCatalog.cmake
file(READ "${INPUT}" bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
get_filename_component(source "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// ${source}, made by the build from its .po file.
#include <cstddef>

extern const unsigned char ${NAME}Bytes[] = {
    ${bytes}
};
extern const std::size_t ${NAME}Size = sizeof ${NAME}Bytes;
")
