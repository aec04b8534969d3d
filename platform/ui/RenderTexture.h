#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Texture2D.h"

namespace Platform::UI {

// The colour formats a render texture may hold: four 8-bit channels, unsigned or signed normalised.
// Pixels are kept as the format stores them; reading them (GetPixel, the window) takes the bytes
// as unsigned, so only the unsigned format reads back the colours drawn.
enum class GraphicsFormat { R8G8B8A8_UNorm = 8, R8G8B8A8_SNorm = 9 };

// A texture a camera renders into. Temporary ones are lent by size and must be given back.
class RenderTexture : public Texture2D {
public:
    RenderTexture(int width, int height) : RenderTexture(width, height, 0, GraphicsFormat::R8G8B8A8_UNorm) {}
    // Depth bits 0, 8, 16 or 24 (else std::invalid_argument); without depth, later boxes draw over
    // earlier ones.
    RenderTexture(int width, int height, int depth, GraphicsFormat format);

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    // Takes a lent texture back; anything else is ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporary textures lent and not given back.
    static int TemporaryCount();

    int depth() const { return depth_; }
    GraphicsFormat graphicsFormat() const { return graphicsFormat_; }

    // Frees the pixels; a released texture is never drawn into again.
    void Release();
    bool IsReleased() const { return released_; }
    bool Drawable() const { return !released_ && !IsDestroyed(); }

    // The buffers a camera draws into, made on first use; null once released or destroyed. The
    // depth buffer is null for a texture without depth.
    std::uint8_t* ColourBuffer();
    float* DepthBuffer();
    // Tells the texture's viewers that its pixels changed.
    void FinishDrawing() { TouchContent(); }

    // The camera (instance id) and frame of the last rendering into it; 0 and -1 before any.
    int renderedBy() const { return renderedBy_; }
    int renderedFrame() const { return renderedFrame_; }
    int renderCount() const { return renderCount_; }
    void MarkRendered(int cameraId, int frame) {
        renderedBy_ = cameraId;
        renderedFrame_ = frame;
        ++renderCount_;
    }

private:
    int depth_;
    GraphicsFormat graphicsFormat_;
    bool released_ = false;
    std::vector<float> depthBuffer_;
    int renderedBy_ = 0;
    int renderedFrame_ = -1;
    int renderCount_ = 0;
};

}  // namespace Platform::UI
