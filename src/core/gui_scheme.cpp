#include "core/gui_scheme.h"

#include "core/palette.h"

#include <cmath>
#include <utility>

namespace {

using R = SchemeRole;

constexpr SDL_Color rgb(Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255) { return {r, g, b, a}; }
constexpr SDL_Color grey(Uint8 level) { return {level, level, level, 255}; }

// Every role's colour in the classic look, in the order of SchemeRole.
constexpr std::array<std::pair<SchemeRole, SDL_Color>, schemeRoleCount> classicColours{{
    {R::text, palette::black},
    {R::field, palette::white},
    {R::face, palette::face},
    {R::window, palette::dialog},
    {R::surface, grey(240)},
    {R::track, palette::barTrack},
    {R::accent, rgb(80, 180, 80)},
    {R::selection, palette::selection},
    {R::rowSelection, palette::rowSelection},
    {R::selectionText, palette::white},
    {R::border, palette::fieldBorder},
    {R::outline, palette::black},
    {R::disabledText, grey(128)},
    {R::focus, palette::focusDot},
    {R::focusGap, palette::focusGap},
    {R::tooltip, palette::tooltip},
    {R::tooltipText, palette::black},
    {R::frame, palette::frame},
    {R::bevelLight, palette::white},
    {R::bevelShadow, palette::shadow},
    {R::thumb, palette::barThumb},
    {R::symbol, palette::symbol},
    {R::header, palette::headerFace},
    {R::gridLine, palette::gridLine},
    {R::inactiveTab, palette::inactiveTab},
    {R::expander, palette::expander},
    {R::menuBar, palette::white},
    {R::menuHighlight, palette::menuHighlight},
    {R::menuHighlightEdge, palette::menuHighlightEdge},
    {R::highlightMark, palette::black},
    {R::pressedFace, grey(180)},
    {R::groove, grey(150)},
    {R::category, grey(210)},
    {R::propertySelection, rgb(190, 220, 255)},
    {R::propertyText, grey(20)},
    {R::rowLine, grey(200)},
    {R::stripFrame, grey(140)},
    {R::propertyThumb, grey(180)},
    {R::htmlGrid, grey(180)},
    {R::textHighlight, rgb(51, 153, 255, 90)},
    {R::link, rgb(0, 0, 238)},
    {R::defaultRing, rgb(32, 96, 208)},
    {R::pickerFace, grey(220)},
    {R::pickerGroove, rgb(100, 150, 220)},
    {R::pickerThumb, grey(60)},
}};

constexpr bool inRoleOrder()
{
    for (int i = 0; i < schemeRoleCount; ++i)
        if (static_cast<int>(classicColours[static_cast<std::size_t>(i)].first) != i)
            return false;
    return true;
}
static_assert(inRoleOrder(), "classicColours lists every role in the order of SchemeRole");

constexpr std::size_t at(SchemeRole role) { return static_cast<std::size_t>(role); }

Uint8 mixChannel(Uint8 a, Uint8 b, double t) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); }

// From a towards b by t (0: a, 1: b).
SDL_Color mix(SDL_Color a, SDL_Color b, double t)
{
    return {mixChannel(a.r, b.r, t), mixChannel(a.g, b.g, t), mixChannel(a.b, b.b, t), 255};
}

// The few colours a modern scheme is made from; the rest follow from them.
struct SchemeBase {
    SDL_Color window, face, field, surface, track;
    SDL_Color text, disabledText;
    SDL_Color accent, accentText;
    SDL_Color border, tooltip, tooltipText, link;
};

GuiScheme modernScheme(const std::string& name, const SchemeBase& b)
{
    GuiScheme s;
    s.name = name;
    s.frames = FrameStyle::rounded;
    s.cornerRadius = 4;
    s.thumbs = ThumbStyle::round;
    s.arrows = ArrowStyle::chevron;
    s.tabs = TabStyle::underlined;
    s.popups = PopupStyle::shadowed;
    s.sash = SashStyle::grip;
    s.focusStyle = FocusStyle::solid;
    s.mnemonics = MnemonicStyle::whileAlt;
    const std::pair<SchemeRole, SDL_Color> derived[] = {
        {R::text, b.text},
        {R::field, b.field},
        {R::face, b.face},
        {R::window, b.window},
        {R::surface, b.surface},
        {R::track, b.track},
        {R::accent, b.accent},
        {R::selection, b.accent},
        {R::rowSelection, b.accent},
        {R::selectionText, b.accentText},
        {R::border, b.border},
        {R::outline, b.border},
        {R::disabledText, b.disabledText},
        {R::focus, b.accent},
        {R::focusGap, b.accent},
        {R::tooltip, b.tooltip},
        {R::tooltipText, b.tooltipText},
        {R::frame, b.border},
        {R::bevelLight, b.face},
        {R::bevelShadow, b.border},
        {R::thumb, mix(b.track, b.text, 0.4)},
        {R::symbol, mix(b.field, b.text, 0.65)},
        {R::header, b.surface},
        {R::gridLine, mix(b.field, b.border, 0.5)},
        {R::inactiveTab, b.window},
        {R::expander, mix(b.field, b.text, 0.65)},
        {R::menuBar, b.surface},
        {R::menuHighlight, b.accent},
        {R::menuHighlightEdge, b.accent},
        {R::highlightMark, b.accentText},
        {R::pressedFace, mix(b.face, b.text, 0.15)},
        {R::groove, mix(b.window, b.border, 0.7)},
        {R::category, b.surface},
        {R::propertySelection, mix(b.field, b.accent, 0.25)},
        {R::propertyText, b.text},
        {R::rowLine, mix(b.field, b.border, 0.35)},
        {R::stripFrame, b.border},
        {R::propertyThumb, mix(b.track, b.text, 0.4)},
        {R::htmlGrid, b.border},
        {R::textHighlight, {b.accent.r, b.accent.g, b.accent.b, 90}},
        {R::link, b.link},
        {R::defaultRing, b.accent},
        {R::pickerFace, b.window},
        {R::pickerGroove, mix(b.window, b.border, 0.7)},
        {R::pickerThumb, b.accent},
    };
    for (const auto& [role, colour] : derived)
        s.setColour(role, colour);
    return s;
}

GuiScheme lightScheme()
{
    return modernScheme("light", {.window = rgb(246, 245, 244),
                                  .face = rgb(232, 230, 228),
                                  .field = grey(255),
                                  .surface = rgb(250, 250, 249),
                                  .track = rgb(235, 234, 233),
                                  .text = grey(30),
                                  .disabledText = grey(100),
                                  .accent = rgb(28, 113, 216),
                                  .accentText = grey(255),
                                  .border = rgb(190, 186, 182),
                                  .tooltip = grey(48),
                                  .tooltipText = grey(255),
                                  .link = rgb(26, 95, 180)});
}

GuiScheme darkScheme()
{
    return modernScheme("dark", {.window = grey(36),
                                 .face = grey(58),
                                 .field = grey(30),
                                 .surface = grey(46),
                                 .track = grey(44),
                                 .text = grey(238),
                                 .disabledText = grey(170),
                                 .accent = rgb(28, 113, 216),
                                 .accentText = grey(255),
                                 .border = grey(86),
                                 .tooltip = grey(20),
                                 .tooltipText = grey(238),
                                 .link = rgb(120, 174, 237)});
}

// Flat and square, white on black, the text of a selection black on the accent.
GuiScheme highContrastScheme()
{
    GuiScheme s = modernScheme("contrast", {.window = grey(0),
                                            .face = grey(0),
                                            .field = grey(0),
                                            .surface = grey(0),
                                            .track = grey(0),
                                            .text = grey(255),
                                            .disabledText = rgb(63, 242, 63),
                                            .accent = rgb(26, 235, 255),
                                            .accentText = grey(0),
                                            .border = grey(255),
                                            .tooltip = grey(0),
                                            .tooltipText = grey(255),
                                            .link = rgb(255, 255, 0)});
    s.frames = FrameStyle::flat;
    s.cornerRadius = 0;
    s.thumbs = ThumbStyle::square;
    s.arrows = ArrowStyle::classic;
    s.tabs = TabStyle::boxed;
    s.popups = PopupStyle::framed;
    s.mnemonics = MnemonicStyle::always;
    s.setColour(R::thumb, grey(255));
    s.setColour(R::propertyThumb, grey(255));
    s.setColour(R::pressedFace, grey(70));
    s.setColour(R::symbol, grey(255));
    s.setColour(R::expander, grey(255));
    s.setColour(R::gridLine, grey(255));
    s.setColour(R::rowLine, grey(160));
    s.setColour(R::groove, grey(255));
    s.setColour(R::pickerGroove, grey(255));
    s.setColour(R::inactiveTab, grey(0));
    s.setColour(R::propertySelection, rgb(0, 70, 140));
    s.setColour(R::propertyText, grey(255));
    return s;
}

double channelLuminance(Uint8 channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

GuiScheme::GuiScheme()
{
    for (const auto& [role, colour] : classicColours)
        setColour(role, colour);
}

const GuiScheme& GuiScheme::classic()
{
    static const GuiScheme scheme;
    return scheme;
}

const GuiScheme& GuiScheme::light()
{
    static const GuiScheme scheme = lightScheme();
    return scheme;
}

const GuiScheme& GuiScheme::dark()
{
    static const GuiScheme scheme = darkScheme();
    return scheme;
}

const GuiScheme& GuiScheme::highContrast()
{
    static const GuiScheme scheme = highContrastScheme();
    return scheme;
}

const GuiScheme* GuiScheme::named(std::string_view name)
{
    for (const GuiScheme* scheme : {&classic(), &light(), &dark(), &highContrast()})
        if (scheme->name == name)
            return scheme;
    return nullptr;
}

const char* GuiScheme::names() { return "classic|light|dark|contrast"; }

SDL_Color GuiScheme::classicColour(SchemeRole role) { return classicColours[at(role)].second; }

SDL_Color GuiScheme::colour(SchemeRole role) const { return colourFromPacked(colours[at(role)]); }

void GuiScheme::setColour(SchemeRole role, SDL_Color colour) { colours[at(role)] = packedColour(colour); }

SDL_Color GuiScheme::shown(SDL_Color given) const
{
    const std::uint32_t packed = packedColour(given);
    for (std::size_t i = 0; i < classicColours.size(); ++i)
        if (packedColour(classicColours[i].second) == packed)
            return colourFromPacked(colours[i]);
    return given;
}

SDL_Color GuiScheme::shown(SDL_Color given, SchemeRole preferred) const
{
    if (packedColour(given) == packedColour(classicColour(preferred)))
        return colour(preferred);
    return shown(given);
}

double relativeLuminance(SDL_Color c)
{
    return 0.2126 * channelLuminance(c.r) + 0.7152 * channelLuminance(c.g) + 0.0722 * channelLuminance(c.b);
}

double contrastRatio(SDL_Color a, SDL_Color b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
