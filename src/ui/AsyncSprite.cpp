/*
 * Loads sprites onto one image, letting a newer Show overtake an older one. Show swaps the
 * cancellation source and hands its token to LoadIconAsync, which tests it once the load has
 * ended; Clear releases the sprite on show, and OnDestroy disposes the whole loader.
 */
#include "src/ui/AsyncSprite.h"

#include "platform/sprites/SpriteAssets.h"
#include "platform/ui/Sprite.h"

namespace Orvik::UI {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

AsyncSprite::AsyncSprite() : assetLoader(std::make_shared<AssetLoader>()) { Platform::Sprites::SpriteAssets::EnsureRegistered(); }

// The copy gets a loader of its own and no cancellation source, so destroying it does not dispose
// the loader the original uses.
AsyncSprite::AsyncSprite(const AsyncSprite& other) : Behaviour(other), icon(other.icon), assetLoader(std::make_shared<AssetLoader>()) {}

Task<> AsyncSprite::Show(const Platform::Assets::AssetReference& reference) { return Show(reference.GetRuntimeKey()); }

Task<> AsyncSprite::Show(const Platform::Assets::RuntimeKey& key) {
    if (cts) {
        cts->Cancel();
        cts->Dispose();
    }
    cts = std::make_shared<CancellationTokenSource>();
    return LoadIconAsync(assetLoader, icon, key, cts->Token());
}

Task<> AsyncSprite::LoadIconAsync(std::shared_ptr<AssetLoader> loader, Platform::Core::Ref<Platform::UI::Image> image,
                                  Platform::Assets::RuntimeKey key, CancellationToken token) {
    // The load itself runs to its end; only its result is dropped when overtaken.
    auto load = loader->LoadAsync<Platform::UI::Sprite>(key);
    auto sprite = co_await load;
    if (token.IsCancellationRequested()) {
        // An overtaken sprite never reaches the image, where Clear would find it, so it is
        // released here.
        if (sprite) loader->Release(sprite);
        co_return;
    }
    if (!sprite) throw SpriteLoadException(key.Text());
    if (auto* target = image.get()) target->SetSprite(sprite);
}

void AsyncSprite::Clear() {
    auto* image = icon.get();
    if (!image || (image->sprite.empty() && !image->loadedSprite())) return;
    // Released while the image still tells which sprite it shows, before that is reset.
    if (auto shown = image->loadedSprite()) assetLoader->Release(shown.get());
    image->SetSprite(nullptr);
}

void AsyncSprite::OnDestroy() {
    if (cts) {
        cts->Cancel();
        cts->Dispose();
        cts.reset();
    }
    assetLoader->Dispose();
}

}  // namespace Orvik::UI
