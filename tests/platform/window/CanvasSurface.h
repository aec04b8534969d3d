#pragma once
#include <SDL.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/math/Color.h"
#include "platform/render/window/CanvasRenderer.h"
#include "platform/render/window/ScreenViewport.h"

namespace Orvik::Testing {

// A software renderer drawing into a surface of its own (no display needed), with the canvas
// renderer on it and the surface's pixels readable. With `direct` the canvas renderer writes plain
// rectangles and sprites into the surface itself, as it does for a software window.
class CanvasSurface {
public:
    CanvasSurface(int width, int height, bool direct = false, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
        if (!surface_) throw std::runtime_error(SDL_GetError());
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) throw std::runtime_error(SDL_GetError());
        canvases_ = std::make_unique<Platform::Render::CanvasRenderer>(renderer_);
        if (direct) {
            SDL_Surface* target = surface_;
            canvases_->SetDirectTarget([target] { return target; });
        }
    }
    ~CanvasSurface() {
        canvases_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    CanvasSurface(const CanvasSurface&) = delete;
    CanvasSurface& operator=(const CanvasSurface&) = delete;

    // Clears to black and draws a Screen of that size over the whole surface.
    void Draw(int screenWidth, int screenHeight) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        canvases_->Draw(Platform::Render::ScreenViewport::Fit(screenWidth, screenHeight, surface_->w, surface_->h));
        SDL_RenderFlush(renderer_);
    }

    // The pixel at (x, y) from the surface's top-left corner (alpha 255 where the format has none).
    SDL_Color Pixel(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + x * 4, sizeof pixel);
        SDL_Color c{0, 0, 0, 0};
        SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    Platform::Render::CanvasRenderer& canvases() { return *canvases_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Black again.
    void Clear() {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Platform::Render::CanvasRenderer> canvases_;
};

}  // namespace Orvik::Testing
