/*
 * Supplies the alpha handling that icons share and a loader that puts a sprite on an icon's image.
 * Each OwnSpriteLoader::Load cancels the one before and gets a token of its own, which LoadOnto
 * checks when the asset arrives, so the newest request wins.
 */
#include "src/ui/AsyncIcon.h"

#include <stdexcept>

#include "platform/sprites/SpriteAssets.h"
#include "platform/ui/Sprite.h"
#include "src/ui/IconAlpha.h"

namespace Orvik::Icon {

void AsyncIcon::Awake() { SetIconAlpha(currentAlpha); }

void AsyncIcon::SetIconAlpha(float alpha) const { IconAlpha::Set(icon, alpha); }

void AsyncIcon::StartFade() const { IconAlpha::FadeIn(icon, iconFadeTime); }

UI::AsyncSprite& AsyncIcon::RequireIcon() const {
    auto* sprite = icon.get();
    if (!sprite) throw std::logic_error(GetTypeName() + " has no AsyncSprite");
    return *sprite;
}

OwnSpriteLoader::OwnSpriteLoader() : assetLoader(std::make_shared<AssetLoader>()) { Platform::Sprites::SpriteAssets::EnsureRegistered(); }

namespace {

// Arguments come by value because the coroutine can outlive the call; its share of the loader
// keeps that object alive through the await.
Platform::Async::Task<bool> LoadOnto(std::shared_ptr<AssetLoader> loader, Platform::Core::Ref<UI::AsyncSprite> icon,
                                     Platform::Assets::RuntimeKey key, Platform::Async::CancellationToken token) {
    auto load = loader->LoadAsync<Platform::UI::Sprite>(key);
    auto sprite = co_await load;
    // Checked before the sprite, so an overtaken load answers false even when it found nothing.
    if (token.IsCancellationRequested()) co_return false;
    if (!sprite) throw UI::SpriteLoadException(key.Text());
    auto* target = icon.get();
    if (!target) throw std::logic_error("The icon has no AsyncSprite");
    if (auto* image = target->Image()) image->SetSprite(sprite);
    co_return true;
}

}  // namespace

Platform::Async::Task<bool> OwnSpriteLoader::Load(const Platform::Core::Ref<UI::AsyncSprite>& icon, Platform::Assets::RuntimeKey key) {
    if (cts) {
        cts->Cancel();
        cts->Dispose();
    }
    cts = std::make_shared<Platform::Async::CancellationTokenSource>();
    return LoadOnto(assetLoader, icon, std::move(key), cts->Token());
}

void OwnSpriteLoader::Dispose() {
    // Cancelled before the loader is disposed, so a load still pending ends as overtaken rather
    // than as a missing sprite.
    if (cts) {
        cts->Cancel();
        cts->Dispose();
        cts.reset();
    }
    assetLoader->Dispose();
}

}  // namespace Orvik::Icon
