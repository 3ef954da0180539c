#include "layout/gui_panel.h"

#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "core/palette.h"

namespace {

constexpr int captionBelow = 4;   // between the caption's line and the sizer's area
constexpr int captionX = 6;       // from the left edge to the caption
constexpr int captionPadding = 2; // the frame's top line stays this far from the caption on either side

} // namespace

GuiPanel::GuiPanel(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                   std::string caption, TTF_Font* font)
    : GuiContainer(parent, id, x, y, width, height, colour), caption(std::move(caption)), font(font)
{
}

GuiPanel::~GuiPanel() = default;

// ---------------------------------------------------------------------------
// Layout

void GuiPanel::setSizer(std::unique_ptr<GuiSizer> newSizer)
{
    sizer = std::move(newSizer);
    if (sizer)
        layoutSizer();
}

void GuiPanel::layoutSizer()
{
    followContainer();
    if (!sizer)
        return;
    int top = y;
    if (hasCaption())
        top += TTF_FontHeight(font) + captionBelow;
    sizer->layout(x, top, width, y + height - top);
}

void GuiPanel::setBounds(int newX, int newY, int newWidth, int newHeight)
{
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    followContainer();
    if (sizer)
        layoutSizer();
}

void GuiPanel::setSize(SDL_Renderer*, int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    if (sizer)
        layoutSizer();
}

// ---------------------------------------------------------------------------
// Drawing

void GuiPanel::drawFrame(SDL_Renderer* renderer)
{
    const GuiScheme& look = scheme();
    const SDL_Color fill = look.shown(colour);
    const int fh = TTF_FontHeight(font);
    const int top = y + fh / 2;
    const int radius = look.frameRadius();
    drawRoundedBox(renderer, {x, top, width, y + height - top}, radius, transparent, look.colour(SchemeRole::frame),
                   fill);

    captionTexture.update(renderer, font, caption, look.colour(SchemeRole::text));
    // The caption breaks the top line.
    const SDL_Rect gap{x + captionX - captionPadding, y, captionTexture.width() + 2 * captionPadding, fh};
    fillRect(renderer, gap, fill);
    captionTexture.draw(renderer, x + captionX, y);
}

void GuiPanel::draw(SDL_Renderer* renderer)
{
    GuiObject::draw(renderer);
    if (hasCaption())
        drawFrame(renderer);
    drawChildren(renderer, rect());
}
