#include "lists/gui_pg_text_editor.h"

#include "core/gui_event.h"
#include "core/gui_window.h"
#include "lists/gui_property_grid.h"

GuiPGTextEditor::GuiPGTextEditor(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                                 FT_Face face, unsigned flags, GuiPropertyGrid* owner)
    : GuiTextCtrl(parent, id, x, y, width, height, colour, face, flags), owner(owner)
{
}

GuiPGTextEditor::~GuiPGTextEditor()
{
    // The grid may already have a newer editor, whose link must stay.
    if (owner && owner->editor == this) {
        owner->editor = nullptr;
        owner->editRow = -1;
    }
}

void GuiPGTextEditor::draw(SDL_Renderer* renderer)
{
    if (owner)
        GuiTextCtrl::draw(renderer);
}

void GuiPGTextEditor::handleInput(GuiEvent& event, const SDL_Event& s)
{
    if (!owner)
        return;
    GuiPropertyGrid* grid = owner;
    if (s.type == SDL_MOUSEWHEEL) {
        grid->handleEvent(event);
        return;
    }
    if (s.type == SDL_KEYDOWN) {
        const SDL_Keycode key = s.key.keysym.sym;
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
            if (key == SDLK_ESCAPE)
                grid->cancelEditor();
            else
                grid->commitEditor();
            if (window)
                window->setFocus(grid);
            return;
        }
    }
    GuiTextCtrl::handleInput(event, s);
}

void GuiPGTextEditor::focusLost(GuiObject* newFocus)
{
    GuiTextCtrl::focusLost(newFocus);
    if (owner)
        owner->commitEditor();
}

GuiObject* GuiPGTextEditor::traversalAnchor() { return owner ? static_cast<GuiObject*>(owner) : parent; }
