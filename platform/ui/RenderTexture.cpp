/*
 * Gives cameras colour and depth pixels to draw into and keeps the list of temporary textures on
 * loan. Buffers are sized when asked for and freed by Release, after which they cannot be made
 * again. The lent list shares ownership of each texture until ReleaseTemporary or engine shutdown.
 * Giving a texture back only drops that share; its pixels stay while another owner holds it.
 */
#include "platform/ui/RenderTexture.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"

namespace Platform::UI {
namespace {

std::vector<std::shared_ptr<RenderTexture>>& Lent() {
    static Platform::Core::EngineLocal<std::vector<std::shared_ptr<RenderTexture>>> lentPerEngine;
    auto& lent = lentPerEngine.Get();
    static const bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { lentPerEngine.Get().clear(); });
        return true;
    }();
    (void)listening;
    return lent;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, GraphicsFormat format)
    : Texture2D(width, height, TextureFormat::RGBA32, false), depth_(depth), graphicsFormat_(format) {
    if (depth != 0 && depth != 8 && depth != 16 && depth != 24)
        throw std::invalid_argument("RenderTexture: depth must be 0, 8, 16 or 24 bits, not " + std::to_string(depth));
    if (format != GraphicsFormat::R8G8B8A8_UNorm && format != GraphicsFormat::R8G8B8A8_SNorm)
        throw std::invalid_argument("RenderTexture: unsupported colour format");
}

void RenderTexture::Release() {
    // From here on Drawable is false, so neither buffer getter can allocate again.
    released_ = true;
    auto& pixels = MutablePixels();
    pixels.clear();
    // Clearing alone keeps the capacity; this asks for the memory itself to be given back.
    pixels.shrink_to_fit();
    depthBuffer_.clear();
    depthBuffer_.shrink_to_fit();
    TouchContent();
}

std::uint8_t* RenderTexture::ColourBuffer() {
    if (!Drawable()) return nullptr;
    auto& pixels = MutablePixels();
    // Four bytes a pixel: 64 by 32 makes 8192. Widening before the multiplication keeps large
    // sizes from overflowing int.
    const std::size_t size = static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) * 4;
    // A buffer that already has the right size keeps what was drawn before.
    if (pixels.size() != size) pixels.assign(size, 0);
    return pixels.data();
}

float* RenderTexture::DepthBuffer() {
    if (!Drawable() || depth_ == 0) return nullptr;
    const std::size_t size = static_cast<std::size_t>(width()) * static_cast<std::size_t>(height());
    if (depthBuffer_.size() != size) depthBuffer_.assign(size, 0.0f);
    return depthBuffer_.data();
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    auto texture = std::make_shared<RenderTexture>(width, height);
    Lent().push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    auto& lent = Lent();
    lent.erase(std::remove(lent.begin(), lent.end(), texture), lent.end());
}

int RenderTexture::TemporaryCount() { return static_cast<int>(Lent().size()); }

}  // namespace Platform::UI
