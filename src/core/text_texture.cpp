/*
 * Keeps one rendered text together with the inputs that produced it. An update with equal inputs
 * returns the kept result; otherwise it releases the old texture and renders anew. Drawing uses
 * what the last update left, so update comes first.
 */
#include "core/text_texture.h"

#include "core/draw_text.h"
#include "engine/texture_release_ring.h"

#include <utility>

TextTexture::~TextTexture() { release(); }

// The default member values apply first, so the assignment finds no texture to release.
TextTexture::TextTexture(TextTexture&& other) noexcept { *this = std::move(other); }

TextTexture& TextTexture::operator=(TextTexture&& other) noexcept
{
    if (this == &other)
        return *this;
    release();
    owner = std::exchange(other.owner, nullptr);
    texture = std::exchange(other.texture, nullptr);
    shownFont = std::exchange(other.shownFont, nullptr);
    shownText = std::move(other.shownText);
    shownColour = other.shownColour;
    valid = std::exchange(other.valid, false);
    textWidth = std::exchange(other.textWidth, 0);
    textHeight = std::exchange(other.textHeight, 0);
    return *this;
}

SDL_Texture* TextTexture::update(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color colour)
{
    const bool same = valid && renderer == owner && font == shownFont && text == shownText &&
                      colour.r == shownColour.r && colour.g == shownColour.g && colour.b == shownColour.b &&
                      colour.a == shownColour.a;
    if (same)
        return texture;
    // Must precede the assignments below, because it clears the same fields.
    release();
    owner = renderer;
    shownFont = font;
    shownText = text;
    shownColour = colour;
    // Set even if rendering fails, so a null result is not retried every frame.
    valid = true;
    texture = renderTextTexture(renderer, font, text, colour, &textWidth, &textHeight);
    if (!texture)
        textWidth = textHeight = 0;
    return texture;
}

void TextTexture::draw(SDL_Renderer* renderer, int x, int y) const
{
    // A texture belongs to the renderer that created it, so another renderer draws nothing.
    if (!texture || renderer != owner)
        return;
    const SDL_Rect target{x, y, textWidth, textHeight};
    SDL_RenderCopy(renderer, texture, nullptr, &target);
}

void TextTexture::release()
{
    // Needs owner, so it runs before the fields are reset.
    if (texture)
        deferTextureRelease(owner, texture);
    texture = nullptr;
    owner = nullptr;
    shownFont = nullptr;
    shownText.clear();
    valid = false;
    textWidth = textHeight = 0;
}
