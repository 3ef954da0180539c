#pragma once
// GuiImagePanel: a picture scaled, up or down, to fit the panel and centred in it; a
// press posts GUI_EVENT_IMAGE_PANEL. No background unless given a colour with alpha.
#include "controls/image_holder.h"
#include "core/gui_object.h"

class GuiImagePanel : public GuiObject, public ImageHolder {
public:
    // The colour's alpha is cleared: no background until a colour with alpha is set.
    GuiImagePanel(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour);

    const char* className() const override { return "GuiImagePanel"; }
    void draw(SDL_Renderer* renderer) override;
    bool drawsAlikeClipped() override { return false; } // the picture is scaled
    // In keyboard mode Space and Return post what a press posts.
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    bool acceptsFocus() override { return true; }
};
