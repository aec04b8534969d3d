#include "platform/ui/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"

namespace Platform::UI {
namespace {

std::vector<std::shared_ptr<RenderTexture>>& Lent() {
    static std::vector<std::shared_ptr<RenderTexture>> lent;
    static const bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { lent.clear(); });
        return true;
    }();
    (void)listening;
    return lent;
}

}  // namespace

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
