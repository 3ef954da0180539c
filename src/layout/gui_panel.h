#pragma once
// GuiPanel: a plain container. It fills its background, draws a group frame with a
// caption when it has one and a font, clips its children to its bounds and can own a
// sizer that arranges them in the area below the caption.
#include "core/text_texture.h"
#include "layout/gui_container.h"

#include <SDL_ttf.h>

#include <string>

class GuiPanel : public GuiContainer {
public:
    GuiPanel(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, std::string caption = {},
             TTF_Font* font = nullptr);
    ~GuiPanel() override;

    // Replaces (and destroys) the previous sizer; lays out with the new one.
    void setSizer(std::unique_ptr<GuiSizer> newSizer);
    // The sizer gets the bounds less the caption's height + 4 when a caption is shown.
    void layoutSizer();
    // Moves the children along with the panel, then lays out its sizer.
    void setBounds(int newX, int newY, int newWidth, int newHeight);
    bool hasCaption() const { return !caption.empty() && font; }

    const char* className() const override { return "GuiPanel"; }
    void draw(SDL_Renderer* renderer) override;
    void setSize(SDL_Renderer* renderer, int newWidth, int newHeight) override;

    std::string caption;
    TTF_Font* font; // borrowed, may be none

private:
    void drawFrame(SDL_Renderer* renderer);

    TextTexture captionTexture;
};
