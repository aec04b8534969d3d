/*
 * Turns the shapes of all sources into coloured triangles and hands them to SDL. A Draw collects
 * the moving shapes, refreshes the static ones if a source's version changed, lets Project set the
 * zoom and offsets, then draws the static shapes and the moving ones over them. Both lists go
 * through Append, which fills the shared vertex and index buffers, and Submit, which draws and
 * empties them. Project has to run before either, and each Append needs its own Submit before the
 * next, because the opaque batch is counted from an empty buffer. The static picture is reused for
 * as long as it matches the zoom, scale and background and covers the view.
 */
#include "platform/render/window/WorldView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Render {
namespace {

using Platform::Math::Color;
using Platform::Math::Vector2;

// A full disc costs 21 vertices and 60 indices, a ring 40 and 120. A sector uses its share of
// these steps.
constexpr int kWorldViewDiscSegments = 20;
constexpr float kWorldViewPi = 3.14159265358979f;

SDL_Color ToSdl(const Color& c) {
    // Clamped before the cast, since converting an out-of-range float to a byte is undefined. The
    // added half rounds to nearest: 0.45 gives 114.75 and becomes 115.
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

WorldView::WorldView(SDL_Renderer* renderer) : renderer_(renderer) {}

WorldView::~WorldView() {
    // SDL frees a renderer's textures along with the renderer, so this view has to be destroyed
    // before it.
    if (cache_) SDL_DestroyTexture(cache_);
}

void WorldView::AddSource(std::shared_ptr<IWorldViewSource> source) {
    // A null is dropped here because the collecting loops dereference every entry unchecked. A
    // source added twice is collected twice.
    if (source) sources_.push_back(std::move(source));
}

void WorldView::RemoveSource(const IWorldViewSource* source) {
    // Removes every entry with this pointer and keeps the others in order, which is also their
    // drawing order. Static shapes it gave leave at the next Draw, when the key no longer matches.
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(), [&](const auto& s) { return s.get() == source; }),
                   sources_.end());
}

void WorldView::AddTriangle(Vector2 a, Vector2 b, Vector2 c, const Color& color) {
    // Indices are absolute positions in the shared buffer, so the start is read before the
    // vertices are pushed. Positions are already in target pixels, and the texture coordinates
    // stay zero because Submit passes no texture.
    int first = static_cast<int>(vertices_.size());
    SDL_Color sdl = ToSdl(color);
    for (auto p : {a, b, c}) vertices_.push_back({{p.x, p.y}, sdl, {0, 0}});
    indices_.insert(indices_.end(), {first, first + 1, first + 2});
}

void WorldView::AddLine(Vector2 a, Vector2 b, float width, const Color& color) {
    Vector2 d = b - a;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Such a short line has no usable direction, and a zero length would divide by zero below.
    if (length < 1e-4f) return;
    // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 2 it is (0,
    // 1), so the corners are (0, 1), (10, 1), (10, -1) and (0, -1).
    Vector2 n{-d.y / length * width / 2, d.x / length * width / 2};
    int first = static_cast<int>(vertices_.size());
    SDL_Color sdl = ToSdl(color);
    for (auto p : {a + n, b + n, b - n, a - n}) vertices_.push_back({{p.x, p.y}, sdl, {0, 0}});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void WorldView::AddDisc(Vector2 centre, float radius, const Color& color) {
    int first = static_cast<int>(vertices_.size());
    SDL_Color sdl = ToSdl(color);
    vertices_.push_back({{centre.x, centre.y}, sdl, {0, 0}});
    for (int i = 0; i < kWorldViewDiscSegments; ++i) {
        float a = 2 * kWorldViewPi * static_cast<float>(i) / kWorldViewDiscSegments;
        vertices_.push_back({{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, sdl, {0, 0}});
    }
    // A fan around the centre. The modulo closes it: the last triangle joins rim vertex first + 20
    // back to first + 1.
    for (int i = 0; i < kWorldViewDiscSegments; ++i)
        indices_.insert(indices_.end(), {first, first + 1 + i, first + 1 + (i + 1) % kWorldViewDiscSegments});
}

void WorldView::AddRing(Vector2 centre, float radius, float width, const Color& color) {
    int first = static_cast<int>(vertices_.size());
    SDL_Color sdl = ToSdl(color);
    // A width beyond the radius fills the disc to its centre instead of giving a negative inner
    // radius.
    float inner = std::max(radius - width, 0.0f);
    for (int i = 0; i < kWorldViewDiscSegments; ++i) {
        float a = 2 * kWorldViewPi * static_cast<float>(i) / kWorldViewDiscSegments;
        float c = std::cos(a), s = std::sin(a);
        vertices_.push_back({{centre.x + radius * c, centre.y + radius * s}, sdl, {0, 0}});
        vertices_.push_back({{centre.x + inner * c, centre.y + inner * s}, sdl, {0, 0}});
    }
    for (int i = 0; i < kWorldViewDiscSegments; ++i) {
        // Outer and inner vertices alternate, so outer ones sit at even distances from first and
        // each inner one follows its outer. The last step wraps to the first pair.
        int o0 = first + 2 * i, i0 = o0 + 1;
        int o1 = first + 2 * ((i + 1) % kWorldViewDiscSegments), i1 = o1 + 1;
        indices_.insert(indices_.end(), {o0, o1, i1, i1, i0, o0});
    }
}

// From the top (world +z, window up) clockwise, as a dial fills.
void WorldView::AddSector(Vector2 centre, float radius, float share, const Color& color) {
    share = std::clamp(share, 0.0f, 1.0f);
    // A partial step counts as a whole one, so the arc is never coarser than a disc's: a share of
    // 0.33 gives 6.6 and so 7 steps. At least one step keeps the division below valid.
    int steps = std::max(1, static_cast<int>(std::ceil(share * kWorldViewDiscSegments)));
    int first = static_cast<int>(vertices_.size());
    SDL_Color sdl = ToSdl(color);
    vertices_.push_back({{centre.x, centre.y}, sdl, {0, 0}});
    for (int i = 0; i <= steps; ++i) {
        float a = 2 * kWorldViewPi * share * static_cast<float>(i) / static_cast<float>(steps);
        // Sine for x and minus cosine for y start the arc straight above the centre, and a quarter
        // turn lands to its right. There is one more rim point than steps, so the fan needs no
        // wrap, even for a full share.
        vertices_.push_back({{centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)}, sdl, {0, 0}});
    }
    for (int i = 0; i < steps; ++i) indices_.insert(indices_.end(), {first, first + 1 + i, first + 2 + i});
}

// The local character's focus when a source gives one; else the ground all shapes cover, fitted
// into the Screen with a margin. The offsets are rounded to whole pixels: a view that moves does so
// by whole pixels, so the static shapes' picture can be copied shifted.
void WorldView::Project(const ScreenViewport& viewport) {
    float screenW = static_cast<float>(viewport.screenWidth), screenH = static_cast<float>(viewport.screenHeight);
    const float windowCentreX = viewport.x + viewport.scale * screenW / 2;
    const float windowCentreY = viewport.y + viewport.scale * screenH / 2;
    // Picks the offsets that put a world point at the middle of the Screen. With 20 pixels a
    // metre, a window centre y of 360 and z = 10, offsetY_ is 560, and ToTarget gives 560 - 200 =
    // 360 again. A zoom of 0 tells Draw to draw nothing.
    auto place = [&](float centreX, float centreY) {
        offsetX_ = std::round(windowCentreX - centreX * perMetre_);
        offsetY_ = std::round(windowCentreY + centreY * perMetre_);
        if (!std::isfinite(offsetX_) || !std::isfinite(offsetY_) || std::abs(offsetX_) > 1e8f || std::abs(offsetY_) > 1e8f)
            perMetre_ = 0;
    };
    // Only the moving shapes are searched, and the last valid Focus wins when there are several.
    const WorldViewShape* focus = nullptr;
    for (const auto& s : shapes_)
        if (s.kind == WorldViewShape::Kind::Focus && Finite(s.a) && std::isfinite(s.radius)) focus = &s;
    if (focus) {
        // The radius reaches from the centre to the top edge, so the Screen's height covers twice
        // that. At scale 2, height 180 and radius 9 this is 360 / 18 = 20 pixels a metre. The
        // floor of 1 keeps a zero or negative radius from breaking the division.
        perMetre_ = viewport.scale * screenH / (2 * std::max(focus->radius, 1.0f));
        place(focus->a.x, focus->a.y);
        return;
    }
    // The box starts inside out, so the first point sets all four sides. If nothing grows it, minX
    // stays above maxX and the check below gives up.
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    auto grow = [&](Vector2 p, float r) {
        minX = std::min(minX, p.x - r);
        maxX = std::max(maxX, p.x + r);
        minY = std::min(minY, p.y - r);
        maxY = std::max(maxY, p.y + r);
    };
    for (const auto* list : {&staticShapes_, &shapes_})
        for (const auto& s : *list) {
            switch (s.kind) {
                case WorldViewShape::Kind::Fill:
                case WorldViewShape::Kind::Outline:
                    grow(s.a, 0);
                    grow(s.b, 0);
                    grow(s.c, 0);
                    break;
                case WorldViewShape::Kind::Capsule:
                    grow(s.a, s.radius);
                    grow(s.b, s.radius);
                    break;
                case WorldViewShape::Kind::Focus: break;
                // Only the radius in metres counts here. Least sizes in pixels cannot, as they
                // depend on the zoom still to be worked out.
                default:
                    grow(s.a, s.radius);
                    break;
            }
        }
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY) || minX > maxX) {
        perMetre_ = 0;
        return;
    }
    // At least a metre each way, so a single point does not divide by zero.
    float spanX = std::max(maxX - minX, 1.0f), spanY = std::max(maxY - minY, 1.0f);
    float usableW = screenW * (1 - 2 * Margin), usableH = screenH * (1 - 2 * Margin);
    // The tighter direction decides, so both fit. A 320 x 180 Screen leaves 288 x 162; for 40 x 30
    // metres the ratios are 7.2 and 5.4, giving 10.8 window pixels a metre at scale 2.
    perMetre_ = std::min(usableW / spanX, usableH / spanY) * viewport.scale;
    place((minX + maxX) / 2, (minY + maxY) / 2);
}

// Static shapes are collected again only when a source's version moved (or a source came or went).
void WorldView::CollectStatic() {
    // The key lists each source with its version, in order, and version 0 means the source has no
    // static shapes. Any difference from the last key collects everything anew.
    staticSeen_.clear();
    for (const auto& source : sources_)
        if (auto version = source->staticVersion(); version != 0) staticSeen_.emplace_back(source.get(), version);
    if (staticSeen_ == staticKey_) return;
    staticKey_ = staticSeen_;
    staticShapes_.clear();
    for (const auto& source : sources_) {
        if (source->staticVersion() == 0) continue;
        source->CollectStatic(staticShapes_);
        // Cut after each source, so earlier sources keep their shapes and later ones lose theirs
        // once the limit is reached.
        if (staticShapes_.size() > MaxShapes) staticShapes_.resize(MaxShapes);
    }
    cacheValid_ = false;
}

int WorldView::Append(const std::vector<WorldViewShape>& shapes, float ox, float oy, const Bounds& bounds, float scale) {
    auto outside = [&](float x0, float y0, float x1, float y1) {
        return x1 < bounds.left || x0 > bounds.right || y1 < bounds.top || y0 > bounds.bottom;
    };
    auto outsideDisc = [&](Vector2 p, float r) { return outside(p.x - r, p.y - r, p.x + r, p.y + r); };
    auto at = [&](Vector2 p) { return ToTarget(p, ox, oy); };
    float lineWidth = std::max(1.0f, 2.0f * scale);
    float marker = MarkerSize * scale / 2;
    // A radius in window pixels, never under the shape's least size.
    auto pixels = [&](const WorldViewShape& s) { return std::max({s.radius * perMetre_, s.minPixels / 2, 1.0f}); };
    int drawn = 0;
    // Only the leading run of opaque fills is split off. Moving a later one forward would put it
    // beneath shapes it should cover. If the buffers are not empty at the start, everything is
    // drawn blended.
    bool opaqueRun = indices_.empty();  // the opaque fills before anything else, drawn as a batch of their own
    opaqueIndices_ = 0;
    for (const auto& s : shapes) {
        if (opaqueRun && !(s.kind == WorldViewShape::Kind::Fill && s.color.a >= 1.0f)) {
            opaqueRun = false;
            opaqueIndices_ = indices_.size();
        }
        switch (s.kind) {
            case WorldViewShape::Kind::Fill:
            case WorldViewShape::Kind::Outline: {
                Vector2 a = at(s.a), b = at(s.b), c = at(s.c);
                // Tests the triangle's bounding box, so one that merely passes near a corner may
                // still be added. The continue goes on to the next shape and skips the count
                // below.
                if (outside(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                            std::max({a.y, b.y, c.y})))
                    continue;
                if (s.kind == WorldViewShape::Kind::Fill) {
                    AddTriangle(a, b, c, s.color);
                } else {
                    AddLine(a, b, lineWidth, s.color);
                    AddLine(b, c, lineWidth, s.color);
                    AddLine(c, a, lineWidth, s.color);
                }
                break;
            }
            case WorldViewShape::Kind::Circle: {
                Vector2 p = at(s.a);
                float r = pixels(s);
                if (outsideDisc(p, r)) continue;
                AddDisc(p, r, s.color);
                break;
            }
            case WorldViewShape::Kind::Ring: {
                Vector2 p = at(s.a);
                float r = pixels(s);
                if (outsideDisc(p, r)) continue;
                AddRing(p, r, std::max(lineWidth, r * 0.25f), s.color);
                break;
            }
            case WorldViewShape::Kind::Square: {
                Vector2 p = at(s.a);
                float r = pixels(s);
                if (outsideDisc(p, r)) continue;
                AddTriangle({p.x - r, p.y - r}, {p.x + r, p.y - r}, {p.x + r, p.y + r}, s.color);
                AddTriangle({p.x + r, p.y + r}, {p.x - r, p.y + r}, {p.x - r, p.y - r}, s.color);
                break;
            }
            case WorldViewShape::Kind::Sector: {
                Vector2 p = at(s.a);
                float r = pixels(s);
                // Written as a negated test so that a NaN share is refused along with zero and
                // negative ones.
                if (outsideDisc(p, r) || !(s.b.x > 0)) continue;
                AddSector(p, r, s.b.x, s.color);
                break;
            }
            case WorldViewShape::Kind::Pointer: {
                Vector2 p = at(s.a);
                float r = pixels(s);
                float length = std::sqrt(s.b.x * s.b.x + s.b.y * s.b.y);
                // Twice the radius, because the tip reaches 1.6 radii from the centre. A zero or
                // NaN direction is skipped.
                if (outsideDisc(p, 2 * r) || !(length > 1e-4f)) continue;
                // The window's y runs down where world z runs up.
                Vector2 d{s.b.x / length, -s.b.y / length}, n{-d.y, d.x};
                // For r = 10 the tip is 16 pixels out and the base 4.5 pixels out and 11 wide. The
                // base corners lie about 0.71 r from the centre, so the nose starts inside a disc
                // of the same radius.
                AddTriangle(p + d * (1.6f * r), p + n * (0.55f * r) + d * (0.45f * r), p - n * (0.55f * r) + d * (0.45f * r), s.color);
                break;
            }
            case WorldViewShape::Kind::Capsule: {
                float r = std::max(s.radius * perMetre_, 1.0f);
                Vector2 a = at(s.a), b = at(s.b);
                if (outside(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r)) continue;
                AddDisc(a, r, s.color);
                AddDisc(b, r, s.color);
                // Joins the two discs with a band as wide as they are. When both ends coincide
                // AddLine adds nothing and the discs remain.
                AddLine(a, b, 2 * r, s.color);
                break;
            }
            case WorldViewShape::Kind::Marker: {
                Vector2 p = at(s.a);
                if (outsideDisc(p, marker)) continue;
                AddTriangle({p.x - marker, p.y}, {p.x, p.y - marker}, {p.x + marker, p.y}, s.color);
                AddTriangle({p.x + marker, p.y}, {p.x, p.y + marker}, {p.x - marker, p.y}, s.color);
                break;
            }
            case WorldViewShape::Kind::Focus: continue;
        }
        ++drawn;
    }
    // No other shape ended the run, so the whole buffer is opaque.
    if (opaqueRun) opaqueIndices_ = indices_.size();
    return drawn;
}

void WorldView::Submit() {
    // The opaque ground first without blending, which a software renderer fills much faster (it
    // is most of the view); the rest over it, blended.
    const int vertices = static_cast<int>(vertices_.size());
    if (opaqueIndices_ > 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), vertices, indices_.data(), static_cast<int>(opaqueIndices_));
    }
    if (indices_.size() > opaqueIndices_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        // Both calls pass the full vertex array because the indices are absolute; only the index
        // range differs.
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), vertices, indices_.data() + opaqueIndices_,
                           static_cast<int>(indices_.size() - opaqueIndices_));
    }
    // Clearing keeps the capacity for the next frame, and the next Append needs empty buffers to
    // find its opaque run.
    vertices_.clear();
    indices_.clear();
    opaqueIndices_ = 0;
}

int WorldView::DrawStatic(const ScreenViewport& viewport, const Color& background, int x0, int y0, int x1, int y1) {
    const int width = x1 - x0, height = y1 - y0;
    if (width <= 0 || height <= 0) return 0;
    // The window pixel (x, y) is the picture's (x - offsetX_ + cacheOffsetX_, ...).
    auto holds = [&] {
        if (!cache_ || !cacheValid_ || cachePerMetre_ != perMetre_ || cacheScale_ != viewport.scale || !(cacheBackground_ == background))
            return false;
        // The Screen's corner inside the picture. For a 320 x 180 view the margin is 45 and the
        // picture 410 wide. Drawn at offsetX_ 500 with x0 = 0, cacheOffsetX_ is 545; at offsetX_
        // 480 the copy starts at 65 and ends at 385, which fits. At 454 it would end at 411, so
        // the picture is redrawn.
        float sx = static_cast<float>(x0) - offsetX_ + cacheOffsetX_, sy = static_cast<float>(y0) - offsetY_ + cacheOffsetY_;
        return sx >= 0 && sy >= 0 && sx + static_cast<float>(width) <= static_cast<float>(cacheWidth_) &&
               sy + static_cast<float>(height) <= static_cast<float>(cacheHeight_);
    };
    if (!cacheFailed_ && !holds()) {
        // A quarter of the Screen's height each way: a character crosses it in about a second.
        const int margin = std::max(16, height / 4);
        const int w = width + 2 * margin, h = height + 2 * margin;
        if (!cache_ || cacheWidth_ != w || cacheHeight_ != h) {
            if (cache_) SDL_DestroyTexture(cache_);
            // Cleared at once, so that a failed creation leaves no pointer to the destroyed
            // texture.
            cache_ = nullptr;
            cacheValid_ = false;
            if (SDL_RenderTargetSupported(renderer_)) {
                // The format the renderer draws into, so the copy is a plain one.
                Uint32 format = SDL_PIXELFORMAT_ARGB8888;
                if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) format = SDL_GetWindowPixelFormat(window);
                cache_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
                if (!cache_) cache_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            }
            if (!cache_) {
                // Nothing resets this flag, so from here on the static shapes are drawn directly
                // each frame.
                cacheFailed_ = true;
            } else {
                cacheWidth_ = w;
                cacheHeight_ = h;
                // The copy replaces what is under it, as the picture already includes the
                // background.
                SDL_SetTextureBlendMode(cache_, SDL_BLENDMODE_NONE);
            }
        }
        if (cache_) {
            SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
            if (SDL_SetRenderTarget(renderer_, cache_) == 0) {
                // Shifts the projection so that the Screen's corner falls at (margin, margin) in
                // the picture.
                cacheOffsetX_ = offsetX_ - static_cast<float>(x0) + static_cast<float>(margin);
                cacheOffsetY_ = offsetY_ - static_cast<float>(y0) + static_cast<float>(margin);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_Color bg = ToSdl(background);
                SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
                SDL_RenderClear(renderer_);
                cacheDrawn_ = Append(staticShapes_, cacheOffsetX_, cacheOffsetY_,
                                     {0, 0, static_cast<float>(w), static_cast<float>(h)}, viewport.scale);
                // Has to come before the old target is restored, or the shapes would land there
                // instead of in the picture.
                Submit();
                SDL_SetRenderTarget(renderer_, previous);
                cachePerMetre_ = perMetre_;
                cacheScale_ = viewport.scale;
                cacheBackground_ = background;
                cacheValid_ = true;
                ++staticRedraws_;
            } else {
                cacheFailed_ = true;
            }
        }
    }
    // Asked again because the redraw may have failed. The shapes then go straight to the current
    // target, limited to the Screen's rectangle.
    if (cacheFailed_ || !holds()) {
        int drawn = Append(staticShapes_, offsetX_, offsetY_,
                           {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1)}, viewport.scale);
        Submit();
        return drawn;
    }
    // The offsets are whole pixels, so these casts lose nothing, and equal sizes mean the copy is
    // not scaled.
    SDL_Rect from{static_cast<int>(static_cast<float>(x0) - offsetX_ + cacheOffsetX_),
                  static_cast<int>(static_cast<float>(y0) - offsetY_ + cacheOffsetY_), width, height};
    SDL_Rect to{x0, y0, width, height};
    SDL_RenderCopy(renderer_, cache_, &from, &to);
    return cacheDrawn_;
}

void WorldView::Draw(const ScreenViewport& viewport, const Color& background) {
    drawnShapes_ = 0;
    shapes_.clear();
    bool active = false;
    for (const auto& source : sources_) {
        // One active source is enough to draw the view, and shapes from sources that return false
        // are then drawn too.
        if (source->Collect(shapes_)) active = true;
        // A Focus beyond the limit is cut off with the rest and no longer centres the view.
        if (shapes_.size() > MaxShapes) shapes_.resize(MaxShapes);
    }
    CollectStatic();
    if (!active || (shapes_.empty() && staticShapes_.empty())) return;
    Project(viewport);
    // Catches the zero Project leaves when there is nothing usable to show, and a NaN as well.
    if (!(perMetre_ > 0) || !std::isfinite(perMetre_)) return;

    // What lies wholly outside the Screen's part of the window is left out: a followed view shows a
    // small part of a large stage.
    const float left = viewport.x, top = viewport.y;
    const float right = left + viewport.scale * static_cast<float>(viewport.screenWidth);
    const float bottom = top + viewport.scale * static_cast<float>(viewport.screenHeight);
    if (!staticShapes_.empty())
        drawnShapes_ += DrawStatic(viewport, background, static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                                   static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom)));
    // Uses the same offsets as the static shapes, so the moving ones line up with the copied
    // ground.
    drawnShapes_ += Append(shapes_, offsetX_, offsetY_, {left, top, right, bottom}, viewport.scale);
    if (!indices_.empty()) Submit();
}

}  // namespace Platform::Render
