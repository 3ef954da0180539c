#pragma once
// StarRating: a control of one's own. Five stars, the first `rating` of them filled; a
// click on a star gives that rating, the star under the pointer has a ring around it, and
// a new rating lights up for a moment. Scripts read and set the rating ("0" to "5") and
// aim at a star as NAME.1 to NAME.5.
#include <tamsel/core/gui_object.h>

#include <string>

class StarRating : public GuiObject {
public:
    static constexpr int stars = 5;
    // Posted with every new rating, the rating as its extra value. Any code the toolkit
    // does not use will do; scripts wait for it as `wait_command 2000 NAME`.
    static constexpr int changedEvent = 2000;

    StarRating(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour);

    bool getValue(std::string& value) override;
    bool setValue(const std::string& value) override;
    bool itemRect(const std::string& item, SDL_Rect& rect) override;
    // Drawn into a texture of its own, again only after markDirty.
    bool isCached() override { return true; }
    const char* className() const override { return "StarRating"; }
    void tick(Uint32 ticks) override;
    void draw(SDL_Renderer* renderer) override;
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    void onMouseLeave() override;
    // The ring around the first and the last star reaches past the bounds.
    SDL_Rect drawnArea() override;

    int rating = 0;

private:
    SDL_Rect starRect(int star) const; // star from 1
    int starAt(int px, int py) const;  // 0: none
    void setRating(int value);
    void setHovered(int star);

    int hovered = 0;
    bool lit = false;
    Uint32 litUntil = 0;
};
