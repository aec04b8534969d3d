#include "src/ui/GeneralIcon.h"

#include "platform/sprites/SpriteAssets.h"

namespace Orvik::Icon {

GeneralIcon::GeneralIcon() : assetLoader(std::make_shared<AssetLoader>()) { Platform::Sprites::SpriteAssets::EnsureRegistered(); }

Platform::Async::Task<> GeneralIcon::SetIconPath(std::string path) {
    if (cts) {
        cts->Cancel();
        cts->Dispose();
    }
    auto source = std::make_shared<Platform::Async::CancellationTokenSource>();
    cts = source;
    Platform::Core::Ref<GeneralIcon> self(this);
    SetIconAlpha(0.0f);
    auto load = LoadOnto(assetLoader, icon, Platform::Assets::RuntimeKey(std::move(path)), source->Token());
    const bool shown = co_await load;
    if (!shown || !self) co_return;
    StartFade();
    SetCurrentAlpha(1.0f);
}

void GeneralIcon::OnDestroy() {
    if (cts) {
        cts->Cancel();
        cts->Dispose();
        cts.reset();
    }
    assetLoader->Dispose();
}

}  // namespace Orvik::Icon
