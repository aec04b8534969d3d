#pragma once
#include <cstddef>
#include <memory>

#include "platform/math/Color.h"
#include "platform/render/UIDrawTransform.h"

struct SDL_Renderer;

namespace Platform::UI {
class Text;
}

namespace Platform::Render {

class FontLibrary;

// Draws `Text` graphics on an SDL renderer from glyph atlases kept per pixel size, with layouts
// cached by content, so a text that does not change costs no rasterising or layout from frame to
// frame. Must go before its renderer does.
class TextRenderer {
public:
    struct Stats {
        std::size_t glyphsRasterised = 0;
        std::size_t layoutsBuilt = 0;
        std::size_t atlases = 0;
        std::size_t atlasPages = 0;
    };

    // Fonts from the process's default font library.
    explicit TextRenderer(SDL_Renderer* renderer);
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    // Frees its glyph textures.
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Draws the text's string in its rectangle: size, colour x tint, alignment, wrapping, <color> tags.
    // Glyphs are rasterised at the font size times |toWindow.scale.y|.
    void Draw(const Platform::UI::Text& text, const UIDrawTransform& toWindow, const Platform::Math::Color& tint);

    Stats stats() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Platform::Render
