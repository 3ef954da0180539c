#pragma once
// GuiLabel: one line of black text, centred or left-aligned, optionally shortened at
// the front like a path ("…/dir/file") or at the end ("Datei exi…") to fit its width.
// It draws no background.
#include "core/gui_object.h"
#include "core/text_texture.h"

#include <SDL_ttf.h>

#include <functional>
#include <string>

enum : int {
    GUI_LABEL_LEFT = 1,       // left-aligned instead of centred
    GUI_LABEL_ELIDE_PATH = 2, // shortened at the front to fit, keeping whole path components
    GUI_LABEL_ELIDE_END = 4,  // shortened at the end to fit, for messages in a narrow line
};

class GuiLabel : public GuiObject {
public:
    GuiLabel(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, std::string text,
             TTF_Font* font, int flags);

    bool getValue(std::string& value) override;
    // Shown at the window's next drawing; the label is not cached, so no markDirty.
    bool setValue(const std::string& value) override;
    const char* className() const override { return "GuiLabel"; }
    void draw(SDL_Renderer* renderer) override;
    void handleEvent(GuiEvent& event) override;

    // The text as drawn: shortened for the current width when an elide flag is set.
    const std::string& displayText();

    std::string text;
    TTF_Font* font;
    int flags;
    std::string elideSource; // the text last shortened
    std::string elideText;   // its shortened form
    int elideWidth = -1;     // the width it was shortened for

private:
    TextTexture textTexture;
};

// Measures a text as drawn; false when it cannot be measured.
using TextMeasure = std::function<bool(const std::string& text, int& width)>;

// The text as a label of the given width shows it: the text itself when it fits, else
// "…" and the longest tail that fits, begun at the next '/' or '\' after the cut where
// there is one. Cuts fall only between UTF-8 characters.
std::string shortenPath(const std::string& text, int width, const TextMeasure& measure);

// The text as a label of the given width shows it: the text itself when it fits, else the
// longest head that fits with "…" after it (or "…" alone). Cuts fall between UTF-8 characters.
std::string shortenEnd(const std::string& text, int width, const TextMeasure& measure);
