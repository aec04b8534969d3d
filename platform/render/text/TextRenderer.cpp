/*
 * Draws UI texts as textured quads through SDL. Draw maps the text's rectangle to the window,
 * takes the layout from the cache, has Collect find each glyph in the atlas of its pixel size, and
 * then sends one batch per atlas page. Collecting is finished before any quad is built, because a
 * full atlas may be cleared on the way. State keeps the atlases, the layout cache and buffers that
 * are reused from one draw to the next.
 */
#include "platform/render/text/TextRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/TextLayoutCache.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform::Render {

namespace {

using Platform::Math::Color;

// Pixel sizes kept at once; the least recently drawn go first.
constexpr std::size_t MaxAtlases = 16;

// The negated test also sends NaN to 0. 0.5 becomes 128.
Uint8 ToByte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

struct Batch {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// The entry is a copy, while the atlas is a plain pointer that needs its atlas to stay in the map;
// glyph is an index into the layout's glyphs.
struct Quad {
    GlyphAtlas* atlas;
    GlyphAtlas::Entry entry;
    std::size_t glyph;
};

}  // namespace

struct TextRenderer::State {
    SDL_Renderer* renderer = nullptr;
    FontLibrary* fonts = nullptr;
    struct Sized {
        std::unique_ptr<GlyphAtlas> atlas;
        // The value of draws when the atlas was last used; equal to the current one, it marks the
        // atlas as in use by this text.
        std::size_t lastDraw = 0;
    };
    std::map<int, Sized> atlases;
    // Carried over from dropped atlases so that the total in stats() does not fall.
    std::size_t rasterisedByEvicted = 0;
    std::size_t draws = 0;
    TextLayoutCache layouts;
    TextLayout::Request request;
    std::vector<Quad> quads;
    std::vector<Batch> batches;

    GlyphAtlas* AtlasFor(int pixelSize) {
        auto it = atlases.find(pixelSize);
        if (it == atlases.end()) {
            if (atlases.size() >= MaxAtlases) Evict();
            auto font = fonts->Font(pixelSize);
            if (!font) return nullptr;
            it = atlases.emplace(pixelSize, Sized{std::make_unique<GlyphAtlas>(renderer, std::move(font), pixelSize), 0}).first;
        }
        // Stamped on every use, which keeps Evict from dropping an atlas that collected quads
        // point to.
        it->second.lastDraw = draws;
        return it->second.atlas.get();
    }

    // Drops the least recently drawn atlas that the current text does not use.
    void Evict() {
        auto oldest = atlases.end();
        for (auto it = atlases.begin(); it != atlases.end(); ++it)
            if (it->second.lastDraw != draws && (oldest == atlases.end() || it->second.lastDraw < oldest->second.lastDraw))
                oldest = it;
        // All atlases belong to the current text: none is dropped, and the map grows past
        // MaxAtlases for now.
        if (oldest == atlases.end()) return;
        rasterisedByEvicted += oldest->second.atlas->rasterised();
        atlases.erase(oldest);
    }

    // The quads of every inked glyph; false when an atlas filled up on the way.
    bool Collect(const TextLayout& layout, bool clearWhenFull) {
        quads.clear();
        const auto& glyphs = layout.glyphs();
        for (std::size_t k = 0; k < glyphs.size(); ++k) {
            GlyphAtlas* atlas = AtlasFor(glyphs[k].pixelSize);
            if (!atlas) continue;
            const GlyphAtlas::Entry* entry = atlas->Find(glyphs[k].code);
            if (!entry) {
                if (clearWhenFull) {
                    // Clearing makes the slots of quads already collected from this atlas stale,
                    // so the caller has to collect from the start. On the second pass, glyphs that
                    // still do not fit are left out.
                    atlas->Clear();
                    return false;
                }
                continue;
            }
            if (entry->ink) quads.push_back({atlas, *entry, k});
        }
        return true;
    }

    // The first `used` batches belong to this draw; later ones are leftovers whose buffers are
    // reused. The reference holds only until the next call, which may grow the vector.
    Batch& BatchFor(SDL_Texture* texture, std::size_t& used) {
        for (std::size_t k = 0; k < used; ++k)
            if (batches[k].texture == texture) return batches[k];
        if (used == batches.size()) batches.emplace_back();
        Batch& batch = batches[used++];
        batch.texture = texture;
        batch.vertices.clear();
        batch.indices.clear();
        return batch;
    }
};

TextRenderer::TextRenderer(SDL_Renderer* renderer) : TextRenderer(renderer, FontLibrary::Default()) {}

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts) : state_(std::make_unique<State>()) {
    // Both are kept as plain pointers and have to outlive this object.
    state_->renderer = renderer;
    state_->fonts = &fonts;
}

// Defined here because unique_ptr needs the complete State to delete it.
TextRenderer::~TextRenderer() = default;

// Glyph counts include evicted atlases; pages and atlases count the live ones.
TextRenderer::Stats TextRenderer::stats() const {
    Stats stats;
    stats.glyphsRasterised = state_->rasterisedByEvicted;
    for (const auto& [size, sized] : state_->atlases) {
        stats.glyphsRasterised += sized.atlas->rasterised();
        stats.atlasPages += sized.atlas->pageCount();
    }
    stats.atlases = state_->atlases.size();
    stats.layoutsBuilt = state_->layouts.builds();
    return stats;
}

void TextRenderer::Draw(const Platform::UI::Text& text, const UIDrawTransform& toWindow, const Color& tint) {
    auto& s = *state_;
    if (!s.renderer || !s.fonts->available() || text.text().empty()) return;
    const auto* rt = text.rectTransform();
    if (!rt) return;
    const Color base = text.color * tint;
    // Written so that a NaN alpha is turned away as well.
    if (!(base.a > 0.0f)) return;
    // Glyph size follows the vertical scale alone; the horizontal scale only changes the box width
    // that text wraps in.
    const float pixelsPerUnit = std::fabs(toWindow.scale.y);
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) return;

    const auto r = rt->rect();
    const auto a = toWindow.Apply({r.xMin(), r.yMax()});
    const auto b = toWindow.Apply({r.xMax(), r.yMin()});
    // Taking the minimum here and absolute differences below gives a proper top-left and size even
    // when the transform flips an axis.
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(b.x - a.x) || !std::isfinite(b.y - a.y)) return;

    // Reused between draws to keep its string buffer. Every field must be set here, or the
    // previous text's value would carry over.
    auto& request = s.request;
    request.text = text.text();
    request.fontSize = text.fontSize;
    request.pixelsPerUnit = pixelsPerUnit;
    request.width = std::fabs(b.x - a.x);
    request.height = std::fabs(b.y - a.y);
    request.wrap = true;
    request.alignment = text.alignment;
    request.richText = text.supportRichText;
    request.lineSpacing = text.lineSpacing;
    const auto layout = s.layouts.Get(*s.fonts, request);

    // Has to come before Collect: the new number marks all atlases as not yet used by this text.
    ++s.draws;
    // A text whose glyphs do not all fit the atlas's pages clears it once and fills it again with its own.
    if (!s.Collect(*layout, true)) s.Collect(*layout, false);

    std::size_t used = 0;
    const auto& glyphs = layout->glyphs();
    // Origin and glyph offsets are each rounded to whole pixels, which suits the nearest-pixel
    // sampling of the pages.
    const float originX = std::round(left);
    const float originY = std::round(top);
    for (const auto& quad : s.quads) {
        const auto& glyph = glyphs[quad.glyph];
        // A tag's colour replaces the text's own but still takes the tint, and its alpha is
        // multiplied by the text's: 0.5 in the tag and 0.5 in the text give 0.25 under an opaque
        // tint.
        const Color c = glyph.colored ? Color{glyph.color.r * tint.r, glyph.color.g * tint.g, glyph.color.b * tint.b,
                                              glyph.color.a * base.a}
                                      : base;
        if (!(c.a > 0.0f)) continue;
        const SDL_Color color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        SDL_Texture* texture = quad.atlas->page(quad.entry.page);
        Batch& batch = s.BatchFor(texture, used);
        const float side = static_cast<float>(quad.atlas->pageSide());
        const auto& src = quad.entry.source;
        const float x0 = originX + std::round(glyph.x) + static_cast<float>(quad.entry.offsetX);
        const float y0 = originY + std::round(glyph.y) + static_cast<float>(quad.entry.offsetY);
        const float x1 = x0 + static_cast<float>(src.w);
        const float y1 = y0 + static_cast<float>(src.h);
        // Texture coordinates are fractions of the page side: a source at 64, 16 wide, on a 512
        // page runs from 0.125 to 0.15625.
        const float u0 = static_cast<float>(src.x) / side, v0 = static_cast<float>(src.y) / side;
        const float u1 = static_cast<float>(src.x + src.w) / side, v1 = static_cast<float>(src.y + src.h) / side;
        const int first = static_cast<int>(batch.vertices.size());
        batch.vertices.push_back({{x0, y0}, color, {u0, v0}});
        batch.vertices.push_back({{x1, y0}, color, {u1, v0}});
        batch.vertices.push_back({{x1, y1}, color, {u1, v1}});
        batch.vertices.push_back({{x0, y1}, color, {u0, v1}});
        // Two triangles share the diagonal from corner 0 to corner 2; a batch's second quad uses
        // 4, 5, 6, 6, 7, 4.
        for (int k : {0, 1, 2, 2, 3, 0}) batch.indices.push_back(first + k);
    }
    // Pages are drawn in the order the text first used them, so glyphs that overlap across pages
    // need not follow text order.
    for (std::size_t k = 0; k < used; ++k) {
        auto& batch = s.batches[k];
        if (batch.indices.empty()) continue;
        SDL_RenderGeometry(s.renderer, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size()));
    }
}

}  // namespace Platform::Render
