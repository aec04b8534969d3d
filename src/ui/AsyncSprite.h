#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "src/addressable/AssetLoader.h"

namespace Orvik::UI {

// A sprite that could not be loaded: an unknown key, a failed download, an asset of another type.
class SpriteLoadException : public std::runtime_error {
public:
    explicit SpriteLoadException(const std::string& key) : std::runtime_error("The sprite \"" + key + "\" could not be loaded") {}
};

// Puts sprites loaded by asset reference on a UI image, through a loader of its own. The newest
// request wins: a load overtaken by a newer Show, or by the component's destruction, never reaches
// the image and its sprite is given back. Sprites it showed stay held until Clear or destruction.
class AsyncSprite : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Image> icon;

    AsyncSprite();
    // A copy has a loader of its own and no load.
    AsyncSprite(const AsyncSprite& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override { icon = map.Map(icon.get()); }

    Platform::UI::Image* Image() const { return icon.get(); }

    // Ends when the load has ended and its sprite is on the image or given back; fails when the
    // load fails.
    Platform::Async::Task<> Show(const Platform::Assets::AssetReference& reference);
    Platform::Async::Task<> Show(const Platform::Assets::RuntimeKey& key);
    // Takes the sprite off the image and gives it back; nothing without one.
    void Clear();

protected:
    void OnDestroy() override;

private:
    static Platform::Async::Task<> LoadIconAsync(std::shared_ptr<AssetLoader> loader, Platform::Core::Ref<Platform::UI::Image> image,
                                                 Platform::Assets::RuntimeKey key, Platform::Async::CancellationToken token);

    std::shared_ptr<AssetLoader> assetLoader;
    std::shared_ptr<Platform::Async::CancellationTokenSource> cts;
};

}  // namespace Orvik::UI
