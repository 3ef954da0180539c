#pragma once
// GuiScheme: the look every control draws with, as one value: a colour for each role and
// the style of frames, thumbs, arrows, tabs, popups, the sash, the focus indicator and
// mnemonics. The engine holds the scheme its windows draw with (VezIravav::setScheme).
// Geometry is the same in every scheme: a layout made for one fits all.
//
//     GuiScheme mine = GuiScheme::classic();
//     mine.setColour(SchemeRole::face, {210, 220, 235, 255});
//     mine.frames = FrameStyle::flat;
//     engine.setScheme(mine);
#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// What a colour is for. A colour given to a control that is the classic colour of a role
// is drawn as the scheme's colour of that role (the first role in this order that has it).
enum class SchemeRole : int {
    text,          // every text, the caret
    field,         // fields, lists, menus, a notebook's page
    face,          // buttons
    window,        // windows and dialogs, and what applications give sliders, gauges and panes
    surface,       // the status bar; lists and fields given it
    track,         // scroll-bar tracks; panels given it
    accent,        // slider thumbs and gauge bars as applications give them
    selection,     // selected text
    rowSelection,  // selected rows of lists and trees
    selectionText, // text on a selection or a highlighted entry
    border,        // outlines of fields and swatches
    outline,       // the outlines of buttons, check and radio marks, menus, sliders, tooltips
    disabledText,  // text of what cannot be used now
    focus,         // the keyboard focus indicator
    focusGap,      // the dotted indicator's other colour
    tooltip,
    tooltipText,
    frame,             // group frames, tabs, the sash, a notebook's page, the grid's column line
    bevelLight,        // the lit edges of a bevel
    bevelShadow,       // its dark edges
    thumb,             // scroll-bar thumbs, the status bar's separators
    symbol,            // drawn symbols: magnifier, clear cross
    header,            // a tree's column header
    gridLine,          // a tree's column lines
    inactiveTab,       // tabs other than the current one
    expander,          // a tree's plus and minus boxes
    menuBar,           // the menu bar
    menuHighlight,     // the highlighted menu entry, the open title
    menuHighlightEdge, // its edges
    highlightMark,     // the mnemonic underline and the submenu mark of a highlighted entry or open title
    pressedFace,       // a held spin-box arrow
    groove,            // a slider's groove as applications give it
    category,          // the property grid's category rows
    propertySelection, // its selected row
    propertyText,      // its names and values
    rowLine,           // the lines between its rows
    stripFrame,        // the outline of its scroll bar
    propertyThumb,     // its scroll-bar thumb
    htmlGrid,          // the HTML view's table lines
    textHighlight,     // the HTML view's selection, over the text
    link,              // the HTML view's links
    defaultRing,       // the ring around a message box's default button
    pickerFace,        // the colour picker's sliders
    pickerGroove,
    pickerThumb,
};
inline constexpr int schemeRoleCount = static_cast<int>(SchemeRole::pickerThumb) + 1;

// Frames of buttons, fields and boxes: the classic bevel, flat with a one-pixel border, or
// that border with rounded corners.
enum class FrameStyle { bevel, flat, rounded };
// Slider thumbs: square, or a round knob on a thin groove filled up to it.
enum class ThumbStyle { square, round };
// Drop-down and spin arrows, submenu marks: the classic shapes, or chevrons.
enum class ArrowStyle { classic, chevron };
// Notebook tabs: outlined boxes, or flat with the current one underlined.
enum class TabStyle { boxed, underlined };
// Drop-downs and menus: as they are, with a frame, or with a frame and a shadow.
enum class PopupStyle { plain, framed, shadowed };
// The sash: a plain bar, or one with a grip in its middle.
enum class SashStyle { plain, grip };
// The focus indicator: a dotted line, or a solid one two pixels wide.
enum class FocusStyle { dotted, solid };
// Mnemonic underlines: always, or only while Alt is held (and in menus opened with it).
enum class MnemonicStyle { always, whileAlt };

class GuiScheme {
public:
    // The classic scheme.
    GuiScheme();

    // The look as it has always been; the default.
    static const GuiScheme& classic();
    // Flat surfaces, one accent colour for selection, check marks, slider fill and focus.
    static const GuiScheme& light();
    static const GuiScheme& dark();
    // White on black, a cyan accent, every text at least 7:1 against its background.
    static const GuiScheme& highContrast();
    // "classic", "light", "dark" or "contrast"; none for any other name.
    static const GuiScheme* named(std::string_view name);
    // The names named knows, in that order, joined by '|'.
    static const char* names();

    static SDL_Color classicColour(SchemeRole role);

    SDL_Color colour(SchemeRole role) const;
    void setColour(SchemeRole role, SDL_Color colour);
    // A colour an application gave: the classic colour of a role is this scheme's colour
    // of the role; any other colour stays as it is.
    SDL_Color shown(SDL_Color given) const;
    // The same, for a colour that stands for the preferred role when it has its classic
    // colour (white as the text on a selection rather than as a field).
    SDL_Color shown(SDL_Color given, SchemeRole preferred) const;
    // The corners of frames: cornerRadius where they are rounded, else square (0).
    int frameRadius() const { return frames == FrameStyle::rounded ? cornerRadius : 0; }
    bool operator==(const GuiScheme& other) const = default;

    std::string name = "classic";
    FrameStyle frames = FrameStyle::bevel;
    int cornerRadius = 0; // rounded frames
    ThumbStyle thumbs = ThumbStyle::square;
    ArrowStyle arrows = ArrowStyle::classic;
    TabStyle tabs = TabStyle::boxed;
    PopupStyle popups = PopupStyle::plain;
    SashStyle sash = SashStyle::plain;
    FocusStyle focusStyle = FocusStyle::dotted;
    MnemonicStyle mnemonics = MnemonicStyle::always;

private:
    std::array<std::uint32_t, schemeRoleCount> colours{}; // packed, red in the lowest byte
};

// The WCAG 2.1 relative luminance of a colour, and the contrast ratio of two (1 to 21).
double relativeLuminance(SDL_Color colour);
double contrastRatio(SDL_Color a, SDL_Color b);
