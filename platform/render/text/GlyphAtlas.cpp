/*
 * Rasterises glyphs the first time they are asked for and packs their ink into square texture
 * pages. Find answers from the entry map when it can; otherwise it renders the glyph in white with
 * SDL_ttf, trims it to its inked box, gets a slot from Place and uploads the pixels there. Clear
 * resets the map and the packing position but keeps the textures, so an entry copied before a
 * Clear no longer describes what its page holds.
 */
#include "platform/render/text/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>

namespace Platform::Render {

namespace {

// Between glyphs, so no sampling takes a neighbour's pixels.
constexpr int Padding = 1;

// Doubles from 256 until 32 glyph sizes fit across, stopping at 2048: size 14 needs 448 and gets
// 512, size 64 and above get 2048.
int PageSideFor(int pixelSize) {
    int side = 256;
    while (side < 2048 && side < pixelSize * 32) side *= 2;
    return side;
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, std::shared_ptr<TTF_Font> font, int pixelSize)
    : renderer_(renderer), font_(std::move(font)), pixelSize_(pixelSize), side_(PageSideFor(pixelSize)) {}

// SDL frees a renderer's textures along with it, so an atlas has to go before its renderer.
GlyphAtlas::~GlyphAtlas() {
    for (auto* page : pages_) SDL_DestroyTexture(page);
}

void GlyphAtlas::Clear() {
    entries_.clear();
    fillPage_ = pages_.empty() ? -1 : 0;
    rowY_ = rowHeight_ = cursorX_ = 0;
}

// Packs left to right in rows as high as their tallest glyph. On a fresh page a 10x12 glyph lands
// at (0, 0) and moves the cursor to x 11 with a row height of 13; when a row is full the next
// starts at y 13.
bool GlyphAtlas::Place(int width, int height, int& page, int& x, int& y) {
    if (width + Padding > side_ || height + Padding > side_) return false;
    if (fillPage_ >= 0) {
        if (cursorX_ + width + Padding > side_) {
            rowY_ += rowHeight_;
            rowHeight_ = cursorX_ = 0;
        }
        if (rowY_ + height + Padding > side_) {
            ++fillPage_;
            rowY_ = rowHeight_ = cursorX_ = 0;
        }
    }
    if (fillPage_ < 0) fillPage_ = 0;
    // Reached for the first page and after moving past the last one. Once MaxPages exist,
    // fillPage_ stays past the end, so later glyphs of whatever size are refused until Clear.
    if (static_cast<std::size_t>(fillPage_) >= pages_.size()) {
        if (pages_.size() >= MaxPages) return false;
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side_, side_);
        if (!texture) return false;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        // A new texture's pixels are undefined: start it transparent.
        std::vector<std::uint32_t> clear(static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_), 0);
        SDL_UpdateTexture(texture, nullptr, clear.data(), side_ * 4);
        pages_.push_back(texture);
        fillPage_ = static_cast<int>(pages_.size()) - 1;
    }
    page = fillPage_;
    x = cursorX_;
    y = rowY_;
    cursorX_ += width + Padding;
    rowHeight_ = std::max(rowHeight_, height + Padding);
    return true;
}

// The pointer holds until Clear, since unordered_map does not move its elements when it grows.
const GlyphAtlas::Entry* GlyphAtlas::Find(char32_t code) {
    if (auto it = entries_.find(code); it != entries_.end()) return &it->second;
    if (!font_) return nullptr;
    Entry entry;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font_.get(), static_cast<Uint32>(code), SDL_Color{255, 255, 255, 255});
    ++rasterised_;
    // A glyph that cannot be rendered is stored as inkless, so it is not tried again on each
    // lookup.
    if (!surface) return &entries_.emplace(code, entry).first->second;
    // The glyph's ink: the rendered box is wider and taller than the bitmap that needs keeping.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    const bool argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    if (argb && SDL_LockSurface(surface) == 0) {
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                if ((row[x] >> 24) == 0) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        if (right >= left) {
            const int w = right - left + 1;
            const int h = bottom - top + 1;
            int page = 0, px = 0, py = 0;
            // Nothing is stored for a glyph that found no room, so it can be rasterised again
            // after a Clear.
            if (!Place(w, h, page, px, py)) {
                SDL_UnlockSurface(surface);
                SDL_FreeSurface(surface);
                return nullptr;
            }
            // White with the glyph's coverage: the vertex colour gives it its colour.
            scratch_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
            for (int y = 0; y < h; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + (top + y) * surface->pitch);
                for (int x = 0; x < w; ++x)
                    scratch_[static_cast<std::size_t>(y * w + x)] = (row[left + x] & 0xFF000000u) | 0x00FFFFFFu;
            }
            entry.ink = true;
            entry.page = page;
            entry.source = {px, py, w, h};
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            TTF_GlyphMetrics32(font_.get(), static_cast<Uint32>(code), &minx, &maxx, &miny, &maxy, &advance);
            // The rendered box starts at the pen unless the glyph reaches left of it.
            entry.offsetX = std::min(0, minx) + left;
            entry.offsetY = top;
            SDL_UpdateTexture(pages_[static_cast<std::size_t>(page)], &entry.source, scratch_.data(), w * 4);
        }
        SDL_UnlockSurface(surface);
    }
    SDL_FreeSurface(surface);
    return &entries_.emplace(code, entry).first->second;
}

}  // namespace Platform::Render
