// GuiHtmlBox: construction, the document, relayout and the fonts.
#include "html/gui_html_box.h"

#include "engine/vez_iravav.h"
#include "html/html_parser.h"

namespace {

// Point sizes of the normal font and of the heading levels 1, 2 and 3.
constexpr std::array<int, 4> fontSizes = {14, 28, 22, 18};
constexpr int barMinThumb = 16;

} // namespace

GuiHtmlBox::GuiHtmlBox(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color background,
                       SDL_Renderer* renderer)
    : GuiObject(parent, id, x, y, width, height, background), renderer(renderer)
{
    bar.orientation = GUI_SCROLLBAR_VERTICAL;
    bar.minThumb = barMinThumb;
}

// Bands hold raw texture pointers, so clearing the vector alone would leak them.
GuiHtmlBox::~GuiHtmlBox() { releaseBands(); }

void GuiHtmlBox::setHtml(std::string_view text)
{
    blocks = parseHtml(text);
    layoutDocument();
    focusedLink = -1;
    scrollY = 0;
    renderDocument();
    updateScroll();
    markDirty();
}

void GuiHtmlBox::relayout()
{
    // Line breaks depend on the width alone. A new height only moves the scroll limits, and draw
    // renders any band that comes into view.
    if (width != renderedWidth) {
        layoutDocument();
        renderDocument();
    }
    updateScroll();
}

TTF_Font* GuiHtmlBox::font(int level, int style)
{
    const std::size_t size = level >= 1 && level <= 3 ? static_cast<std::size_t>(level) : 0;
    // Underlining is masked out: bold with underline, 5, gives 5 & 3 = 1, the bold handle.
    const int glyphStyle = style & (HTML_STYLE_BOLD | HTML_STYLE_ITALIC);
    const auto index = static_cast<std::size_t>(glyphStyle);
    if (!fontTried[size][index]) {
        // Set before opening, so a font that fails to open is not tried again and stays null.
        fontTried[size][index] = true;
        fonts[size][index].reset(openDefaultFont(fontSizes[size]));
        applyStyle(fonts[size][index].get(), glyphStyle);
    }
    return fonts[size][index].get();
}

void GuiHtmlBox::applyStyle(TTF_Font* font, int style)
{
    if (font && TTF_GetFontStyle(font) != style)
        TTF_SetFontStyle(font, style);
}

// Back to each handle's own glyph style, without underlining.
void GuiHtmlBox::resetFontStyles()
{
    for (auto& sizes : fonts)
        for (std::size_t style = 0; style < sizes.size(); ++style)
            applyStyle(sizes[style].get(), static_cast<int>(style));
}
