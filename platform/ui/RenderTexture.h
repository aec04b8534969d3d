#pragma once
#include <memory>

#include "platform/ui/Texture2D.h"

namespace Platform::UI {

// A texture a camera renders into. Temporary ones are lent by size and must be given back.
class RenderTexture : public Texture2D {
public:
    RenderTexture(int width, int height) : Texture2D(width, height, TextureFormat::RGBA32, false) {}

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    // Takes a lent texture back; anything else is ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporary textures lent and not given back.
    static int TemporaryCount();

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
    int renderedBy_ = 0;
    int renderedFrame_ = -1;
    int renderCount_ = 0;
};

}  // namespace Platform::UI
