/*
 * Draws filled and textured rectangles by writing straight into the pixels of a 32-bit SDL
 * surface. Begin must succeed first: it accepts only layouts the row loops can handle and records
 * the clip area, viewport origin and channel shifts, which Fill and Copy then rely on. Both cut
 * their rectangle with Clip, find each row's address with Row and blend with integer arithmetic
 * that rounds down. The viewport and clip rectangle are read just once, so a change to either
 * needs another Begin, and the surface must outlive the drawing.
 */
#include "platform/render/window/SurfaceWriter.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

namespace Platform::Render {
namespace {

// v / 255 rounded down, exact for every product of two bytes, without a division.
inline std::uint32_t Div255(std::uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }

// Each byte of a pixel times k / 255 (rounded down), two bytes a multiply.
inline std::uint32_t ScaleBytes(std::uint32_t pixel, std::uint32_t k) {
    // Alternate bytes get 16 bits each, enough for 255 * 255 = 65025 plus the rounding terms, so
    // no byte carries into its neighbour. With byte 200 and k = 128: 25600 + 1 + 100 = 25701,
    // whose high byte is 100, as 25600 / 255 rounded down.
    std::uint32_t even = (pixel & 0x00FF00FFu) * k;
    std::uint32_t odd = ((pixel >> 8) & 0x00FF00FFu) * k;
    even = ((even + 0x00010001u + ((even >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    // No shift back here: the high byte of each 16-bit half already sits where the odd bytes
    // belong.
    odd = (odd + 0x00010001u + ((odd >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return even | odd;
}

// The row loops, also built for AVX2 where the machine has it (picked once at load).
#if defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define ORVIK_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define ORVIK_PIXEL_LOOP
#endif

// dst = source + dst * keep / 255, `source` premultiplied.
ORVIK_PIXEL_LOOP void BlendFillRow(std::uint32_t* p, int n, std::uint32_t source, std::uint32_t keep, std::uint32_t channels) {
    // The plain addition cannot carry between channels: a premultiplied byte is at most alpha and
    // the scaled one at most 255 - alpha. Red 200 at alpha 128 over 50 gives 100 + 24 = 124. The
    // mask clears bits that belong to no channel.
    for (int i = 0; i < n; ++i) p[i] = (source + ScaleBytes(p[i], keep)) & channels;
}

// What stays constant over a copy: the colour and alpha multipliers, the surface's channel shifts,
// and its masks. aMask is 0 on a surface without alpha, which drops the alpha term.
struct CopyMode {
    std::uint32_t mr, mg, mb, ma;
    unsigned rs, gs, bs, as;
    std::uint32_t aMask, channels;
};

// Modulated texels blended over a row: colour x mod, alpha x mod, premultiplied, then
// dst = src + dst * (255 - alpha) / 255.
ORVIK_PIXEL_LOOP void BlendCopyRow(std::uint32_t* __restrict p, const std::uint32_t* __restrict texels, int n, CopyMode m) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t t = texels[i];
        // Alpha comes first because each colour is premultiplied by it. Texel red 200, alpha 255,
        // with both multipliers 128: sa = 128, red 100, then 50; over a red of 80 the result is 50
        // + 39 = 89. When sa is 0 the channels keep their values.
        const std::uint32_t sa = Div255((t >> 24) * m.ma);
        const std::uint32_t sr = Div255(Div255((t & 0xFFu) * m.mr) * sa);
        const std::uint32_t sg = Div255(Div255(((t >> 8) & 0xFFu) * m.mg) * sa);
        const std::uint32_t sb = Div255(Div255(((t >> 16) & 0xFFu) * m.mb) * sa);
        const std::uint32_t src = (sr << m.rs) | (sg << m.gs) | (sb << m.bs) | ((sa << m.as) & m.aMask);
        p[i] = (src + ScaleBytes(p[i], 255u - sa)) & m.channels;
    }
}

bool ByteChannel(std::uint32_t mask, unsigned shift, unsigned loss) {
    // A whole byte on a byte boundary, as ScaleBytes needs. The range test comes before the mask
    // test because shifting by 32 or more is undefined.
    return loss == 0 && shift % 8 == 0 && shift < 32 && mask == (0xFFu << shift);
}

// The overlap of two rectangles; false when empty.
bool Intersect(SurfaceWriter::Rect a, const SurfaceWriter::Rect& b, SurfaceWriter::Rect& out) {
    // 64-bit, since x + w can exceed an int. `out` may be the same object as `a`, which is passed
    // by value, and is left untouched when the overlap is empty, so Begin sets an empty clip
    // itself.
    long long x0 = std::max<long long>(a.x, b.x), y0 = std::max<long long>(a.y, b.y);
    long long x1 = std::min<long long>(static_cast<long long>(a.x) + a.w, static_cast<long long>(b.x) + b.w);
    long long y1 = std::min<long long>(static_cast<long long>(a.y) + a.h, static_cast<long long>(b.y) + b.h);
    if (x0 >= x1 || y0 >= y1) return false;
    out = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    return true;
}

}  // namespace

bool SurfaceWriter::Begin(SDL_Renderer* renderer, SDL_Surface* surface) {
    // Cleared first, so after any refusal below Fill and Copy do nothing.
    surface_ = nullptr;
    if (!renderer || !surface || !surface->pixels || SDL_MUSTLOCK(surface) || surface->pitch % 4 != 0) return false;
    if (reinterpret_cast<std::uintptr_t>(surface->pixels) % alignof(std::uint32_t) != 0) return false;
    const SDL_PixelFormat* f = surface->format;
    // Some formats report 24 bits yet store 4 bytes a pixel, with the fourth unused; they are
    // accepted.
    if (!f || f->BytesPerPixel != 4 || f->BitsPerPixel < 24 || f->palette) return false;
    if (!ByteChannel(f->Rmask, f->Rshift, f->Rloss) || !ByteChannel(f->Gmask, f->Gshift, f->Gloss) ||
        !ByteChannel(f->Bmask, f->Bshift, f->Bloss))
        return false;
    if (f->Amask != 0 && !ByteChannel(f->Amask, f->Ashift, f->Aloss)) return false;
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
    // Rectangles are taken as unscaled pixels, so a render scale or logical size would put them
    // elsewhere than SDL does.
    if (scaleX != 1.0f || scaleY != 1.0f || logicalW != 0 || logicalH != 0) return false;

    // SDL clips to the viewport, and within it to the clip rectangle when one is set.
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer, &viewport);
    Rect area{viewport.x, viewport.y, viewport.w, viewport.h};
    if (!Intersect(area, {0, 0, surface->w, surface->h}, clip_)) clip_ = {0, 0, 0, 0};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect c{0, 0, 0, 0};
        SDL_RenderGetClipRect(renderer, &c);
        // The clip rectangle is relative to the viewport: x = 10 in a viewport at 100 means
        // surface column 110.
        if (!Intersect(clip_, {viewport.x + c.x, viewport.y + c.y, c.w, c.h}, clip_)) clip_ = {0, 0, 0, 0};
    }
    originX_ = viewport.x;
    originY_ = viewport.y;
    rShift_ = f->Rshift;
    gShift_ = f->Gshift;
    bShift_ = f->Bshift;
    aShift_ = f->Amask ? f->Ashift : 0;
    aMask_ = f->Amask;
    channels_ = f->Rmask | f->Gmask | f->Bmask | f->Amask;
    surface_ = surface;
    return true;
}

bool SurfaceWriter::Clip(const Rect& dest, Rect& onSurface) const {
    if (dest.w <= 0 || dest.h <= 0) return false;
    // Callers give viewport coordinates; from here on they are surface pixels.
    Rect moved{dest.x + originX_, dest.y + originY_, dest.w, dest.h};
    return Intersect(moved, clip_, onSurface);
}

std::uint32_t* SurfaceWriter::Row(int y) const {
    // The pitch counts bytes, so the offset is added before the cast to pixels.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface_->pitch);
}

void SurfaceWriter::Fill(const Rect& dest, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    Rect area;
    if (!surface_ || a == 0 || !Clip(dest, area)) return;
    // Opaque pixels replace what is there, with no need to read it.
    if (a == 255) {
        std::uint32_t pixel = (std::uint32_t{r} << rShift_) | (std::uint32_t{g} << gShift_) | (std::uint32_t{b} << bShift_) |
                              ((0xFFu << aShift_) & aMask_);
        for (int y = area.y; y < area.y + area.h; ++y) std::fill_n(Row(y) + area.x, area.w, pixel);
        return;
    }
    // Premultiplied, as SDL blends: dst = src * a + dst * (1 - a), alpha likewise.
    const std::uint32_t source = (Div255(std::uint32_t{r} * a) << rShift_) | (Div255(std::uint32_t{g} * a) << gShift_) |
                                 (Div255(std::uint32_t{b} * a) << bShift_) | ((std::uint32_t{a} << aShift_) & aMask_);
    for (int y = area.y; y < area.y + area.h; ++y) BlendFillRow(Row(y) + area.x, area.w, source, 255u - a, channels_);
}

void SurfaceWriter::Copy(const std::uint32_t* texels, int stride, const Rect& source, const Rect& dest, std::uint8_t r,
                         std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    Rect area;
    if (!surface_ || !texels || a == 0 || source.w <= 0 || source.h <= 0 || !Clip(dest, area)) return;
    // Nearest neighbour from each pixel's centre over the whole rectangle, as SDL samples, so a
    // clipped copy shows the same texels where it shows any.
    const std::uint64_t stepX = (static_cast<std::uint64_t>(source.w) << 16) / static_cast<std::uint64_t>(dest.w);
    // Steps are 16.16 fixed point, and Clip has already refused a zero size. Rounding down keeps
    // the last sample inside the source.
    const std::uint64_t stepY = (static_cast<std::uint64_t>(source.h) << 16) / static_cast<std::uint64_t>(dest.h);
    // How many columns and rows were clipped off the left and top: dest.x = -3 against a clip at 0
    // starts at column 3.
    const int firstColumn = area.x - (dest.x + originX_), firstRow = area.y - (dest.y + originY_);
    columns_.resize(static_cast<std::size_t>(area.w));
    row_.resize(static_cast<std::size_t>(area.w));
    // Starting half a step in samples at pixel centres. 4 texels over 8 pixels: the step is 32768,
    // giving columns 0, 0, 1, 1, 2, 2, 3, 3; 8 over 4 gives 1, 3, 5, 7.
    for (int i = 0; i < area.w; ++i)
        columns_[static_cast<std::size_t>(i)] =
            source.x + static_cast<int>((stepX / 2 + static_cast<std::uint64_t>(firstColumn + i) * stepX) >> 16);

    const CopyMode mode{r, g, b, a, rShift_, gShift_, bShift_, aShift_, aMask_, channels_};
    const int* columns = columns_.data();
    std::uint32_t* gathered = row_.data();
    // Matches no row of a source starting at 0 or below it, so the first pass gathers.
    int lastSourceRow = -1;
    for (int j = 0; j < area.h; ++j) {
        int sourceRow = source.y + static_cast<int>((stepY / 2 + static_cast<std::uint64_t>(firstRow + j) * stepY) >> 16);
        if (sourceRow != lastSourceRow) {
            // The row's texels in column order, once for every screen row that shows them.
            const std::uint32_t* from = texels + static_cast<std::ptrdiff_t>(sourceRow) * stride;
            // Puts the texels side by side, so BlendCopyRow can read them in step with the
            // destination. `source` must lie within the texels, and `stride` counts texels, not
            // bytes.
            for (int i = 0; i < area.w; ++i) gathered[i] = from[columns[i]];
            lastSourceRow = sourceRow;
        }
        BlendCopyRow(Row(area.y + j) + area.x, gathered, area.w, mode);
    }
}

}  // namespace Platform::Render
