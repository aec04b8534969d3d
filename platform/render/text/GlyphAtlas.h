#pragma once
#include <SDL_rect.h>

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Platform::Render {

// The glyphs of one font at one pixel size, rasterised once each and packed in rows into a few large
// textures (pages), kept until the atlas is cleared or goes.
class GlyphAtlas {
public:
    struct Entry {
        bool ink = false;  // false: nothing to draw (a space the font leaves blank)
        int page = 0;
        SDL_Rect source{0, 0, 0, 0};
        // From the pen and the top of the line box to the bitmap's top-left.
        int offsetX = 0;
        int offsetY = 0;
    };

    static constexpr std::size_t MaxPages = 8;

    GlyphAtlas(SDL_Renderer* renderer, std::shared_ptr<TTF_Font> font, int pixelSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph's place, rasterised now if it is new; null when the pages are full (or the page
    // texture cannot be made).
    const Entry* Find(char32_t code);
    // Forgets every glyph; the pages are kept and filled again.
    void Clear();

    SDL_Texture* page(int index) const { return pages_[static_cast<std::size_t>(index)]; }
    std::size_t pageCount() const { return pages_.size(); }
    int pageSide() const { return side_; }
    int pixelSize() const { return pixelSize_; }
    // How many glyphs were rasterised so far.
    std::size_t rasterised() const { return rasterised_; }

private:
    bool Place(int width, int height, int& page, int& x, int& y);

    SDL_Renderer* renderer_;
    std::shared_ptr<TTF_Font> font_;
    int pixelSize_;
    int side_;
    std::vector<SDL_Texture*> pages_;
    std::unordered_map<char32_t, Entry> entries_;
    std::vector<std::uint32_t> scratch_;
    // The page being filled and its open row.
    int fillPage_ = -1;
    int rowY_ = 0;
    int rowHeight_ = 0;
    int cursorX_ = 0;
    std::size_t rasterised_ = 0;
};

}  // namespace Platform::Render
