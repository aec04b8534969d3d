#include "platform/ui/RenderTexture.h"

#include <algorithm>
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
