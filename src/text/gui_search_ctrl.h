#pragma once
// GuiSearchCtrl: a one-line search field: a magnifier, an embedded single-line text
// control and a clear cross shown while there is text. It reports every change of the
// search text through onChange. The editor is not a child of the window: the search
// control draws it and forwards the mouse to it, and gives it the window's focus, after
// which keys and text input reach the editor directly.
#include "core/gui_object.h"
#include "text/gui_text_ctrl.h"

#include <functional>
#include <memory>

class GuiSearchCtrl : public GuiObject {
public:
    GuiSearchCtrl(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, FT_Face face);
    ~GuiSearchCtrl() override;

    bool getValue(std::string& value) override;
    bool setValue(const std::string& value) override;
    bool isCached() override { return true; }
    const char* className() const override { return "GuiSearchCtrl"; }
    void tick(Uint32 now) override;
    void draw(SDL_Renderer* renderer) override;
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    void relayout() override;
    // The editor is the search field's stop.
    void forEachFocusable(const std::function<void(GuiObject*)>& visit) override;

    // The clear cross's area at the right end.
    bool inClearArea(int px, int py) const;

    std::function<void()> onChange;
    std::unique_ptr<GuiTextCtrl> editor;
};
