#pragma once
#include <map>
#include <memory>

#include "platform/math/Color.h"
#include "platform/render/UIDrawTransform.h"

struct SDL_Renderer;

namespace Platform::UI {
class Text;
}

namespace Platform::Render {

class FontLibrary;

// Draws `Text` graphics on an SDL renderer from glyph atlases kept per pixel size, so texts that do
// not change cost no rasterising from frame to frame.
class TextRenderer {
public:
    // Fonts from the process's default font library.
    explicit TextRenderer(SDL_Renderer* renderer);
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    // Frees its glyph textures (before the renderer goes).
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Draws the text's string in its rectangle: size, colour x tint, alignment, wrapping, <color> tags.
    void Draw(const Platform::UI::Text& text, const UIDrawTransform& toWindow, const Platform::Math::Color& tint);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Platform::Render
