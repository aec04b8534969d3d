#pragma once
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace Platform::Render {

// Writes one-colour rectangles and sprite copies straight into the pixels of the surface a
// software renderer draws into: SDL's own blend and stretch loops cost several times more. The
// results match SDL's (nearest-neighbour scaling, colour and alpha modulation, "blend" mode) within
// a step or two per channel. Only 32-bit surfaces with 8-bit channels; anything else is refused and
// drawn by SDL.
class SurfaceWriter {
public:
    struct Rect {
        int x, y, w, h;
    };

    // Takes the surface the renderer draws into for the coming writes. False, and nothing may be
    // written, when the surface's format does not fit, it needs locking, or the renderer scales.
    // Rectangles are in the renderer's viewport coordinates and clipped as SDL clips them.
    bool Begin(SDL_Renderer* renderer, SDL_Surface* surface);
    void End() { surface_ = nullptr; }
    bool active() const { return surface_ != nullptr; }

    // Overwrites when alpha is 255, else blends.
    void Fill(const Rect& dest, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    // Blends the `source` rectangle of `texels` (r | g << 8 | b << 16 | a << 24, rows from the top,
    // `stride` texels a row) scaled to `dest`, each texel's colour times (r, g, b) / 255 and its
    // alpha times a / 255.
    void Copy(const std::uint32_t* texels, int stride, const Rect& source, const Rect& dest, std::uint8_t r, std::uint8_t g,
              std::uint8_t b, std::uint8_t a);

private:
    // The part of `dest` (viewport coordinates) that may be written, in surface coordinates.
    bool Clip(const Rect& dest, Rect& onSurface) const;
    std::uint32_t* Row(int y) const;

    SDL_Surface* surface_ = nullptr;
    Rect clip_{0, 0, 0, 0};  // on the surface
    int originX_ = 0;        // the viewport's corner on the surface
    int originY_ = 0;
    unsigned rShift_ = 0, gShift_ = 0, bShift_ = 0, aShift_ = 0;
    std::uint32_t aMask_ = 0;
    std::uint32_t channels_ = 0;  // every bit a channel holds
    // Per-copy scratch, kept so steady drawing allocates nothing.
    std::vector<int> columns_;
    std::vector<std::uint32_t> row_;
};

}  // namespace Platform::Render
