#pragma once
// TextTexture: a control's text texture kept from one drawing to the next. It is
// rendered again only when the text, font, colour or renderer change; the old texture
// goes to the deferred release, so controls drawn every frame stay cheap.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

class TextTexture {
public:
    TextTexture() = default;
    ~TextTexture();
    TextTexture(TextTexture&& other) noexcept;
    TextTexture& operator=(TextTexture&& other) noexcept;
    TextTexture(const TextTexture&) = delete;
    TextTexture& operator=(const TextTexture&) = delete;

    // The blended rendering of the text; nullptr when it renders to nothing (no font,
    // empty text, failure), remembered like a texture until something changes.
    SDL_Texture* update(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color colour);
    // Copies the last update's texture at its own size with its top-left corner at (x, y).
    void draw(SDL_Renderer* renderer, int x, int y) const;
    int width() const { return textWidth; }
    int height() const { return textHeight; }
    // Hands the texture to the deferred release and forgets what it showed.
    void release();

private:
    SDL_Renderer* owner = nullptr;
    SDL_Texture* texture = nullptr;
    TTF_Font* shownFont = nullptr;
    std::string shownText;
    SDL_Color shownColour{0, 0, 0, 0};
    bool valid = false;
    int textWidth = 0;
    int textHeight = 0;
};
