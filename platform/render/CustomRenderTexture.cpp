#include "platform/render/CustomRenderTexture.h"

#include <algorithm>

namespace Platform::Render {

namespace {
// Only the last updates are kept: a texture updated every frame would otherwise grow without end.
constexpr std::size_t kKeptUpdates = 256;
}  // namespace

CustomRenderTexture::CustomRenderTexture(int width, int height, RenderTextureFormat format)
    : Texture("CustomRenderTexture", std::clamp(width, 1, kMaxSize), std::clamp(height, 1, kMaxSize)),
      format_(format) {}

void CustomRenderTexture::Initialize() {
    if (released_) return;
    ++initializeCount_;
}

void CustomRenderTexture::Update(int count) {
    if (released_) return;
    count = std::max(count, 1);
    if (doubleBuffered)
        for (const auto& zone : zones_)
            if (zone.needSwap) swapCount_ += count;
    if (updates_.size() >= kKeptUpdates) updates_.erase(updates_.begin());
    updates_.push_back({count, zones_});
    ++updateCount_;
}

void CustomRenderTexture::Release() { released_ = true; }

}  // namespace Platform::Render
