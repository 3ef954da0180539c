// Any bytes as a property's name, a value written to it and a text to shorten: writing
// by name follows the row's kind (a whole number stays one, a choice stays one of the
// choices), reading gives the kind's text form, and a shortened text is the text itself,
// nothing, or a prefix of whole characters followed by "...".
#include "lists/gui_property_grid.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool measureCharacters(const std::string& text, int& width)
{
    width = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            width += 7;
    return true;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string name = cut == std::string::npos ? input : input.substr(0, cut);
    const std::string value = cut == std::string::npos ? std::string() : input.substr(cut + 1);

    GuiPropertyGrid grid(nullptr, 1, 0, 0, 300, 100, SDL_Color{255, 255, 255, 255}, nullptr, nullptr);
    const int kind = name.empty() ? 0 : static_cast<unsigned char>(name[0]) % 6;
    switch (kind) {
    case GUI_PROPERTY_CATEGORY:
        grid.addCategory(name);
        break;
    case GUI_PROPERTY_TEXT:
        grid.addText(name, "a");
        break;
    case GUI_PROPERTY_INT:
        grid.addInt(name, 120);
        break;
    case GUI_PROPERTY_NUMBER:
        grid.addNumber(name, 0.5);
        break;
    case GUI_PROPERTY_BOOL:
        grid.addBool(name, true);
        break;
    default:
        grid.addChoice(name, {"None", value.substr(0, 3), "Pulse"}, 1);
        break;
    }
    const bool written = grid.setItemValue(name, value);
    std::string read;
    const bool found = grid.getItemValue(name, read);
    check(found == (kind != GUI_PROPERTY_CATEGORY));
    if (written) {
        double number = 0;
        if (kind == GUI_PROPERTY_INT)
            check(parseDouble(read, number) && std::trunc(number) == number);
        if (kind == GUI_PROPERTY_BOOL)
            check(read == "1" || read == "0");
        if (kind == GUI_PROPERTY_TEXT)
            check(read == value);
        if (kind == GUI_PROPERTY_CHOICE) {
            const PropertyRow* row = grid.row(0);
            check(row->choiceIndex >= 0 && row->choices[static_cast<std::size_t>(row->choiceIndex)] == read);
        }
    }
    grid.toggleRow(0);
    grid.ensureRowVisible(0);

    const int maxWidth = size ? static_cast<int>(data[size - 1]) - 20 : 0;
    const std::string shown = clipText(value, maxWidth, measureCharacters);
    if (!shown.empty() && shown != value) {
        check(shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "...") == 0);
        const std::string prefix = shown.substr(0, shown.size() - 3);
        check(value.compare(0, prefix.size(), prefix) == 0);
        check(prefix.size() == value.size() || (static_cast<unsigned char>(value[prefix.size()]) & 0xC0) != 0x80);
        int width = 0;
        measureCharacters(shown, width);
        check(width <= maxWidth);
    }
    return 0;
}
