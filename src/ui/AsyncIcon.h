#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::Icon {

// What the icons of the family share: the AsyncSprite that shows the sprite, the fade-in time,
// and the alpha the image takes when the component is created (0 until a setter has finished).
class AsyncIcon : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::AsyncSprite> icon;
    float iconFadeTime = 0.2f;

    void RemapReferences(const Platform::Core::CloneMap& map) override { icon = map.Map(icon.get()); }

protected:
    void Awake() override;

    float CurrentAlpha() const { return currentAlpha; }
    void SetCurrentAlpha(float alpha) { currentAlpha = alpha; }
    void SetIconAlpha(float alpha) const;
    void StartFade() const;
    // The end of every setter: the fade started and the alpha to apply at creation recorded.
    void FadeInShown() {
        StartFade();
        SetCurrentAlpha(1.0f);
    }
    // The setter of a serialized map: transparent, then the sprite the map holds for `key` (a key
    // it lacks fails with std::out_of_range naming `what`), then the fade.
    template <class Key>
    Platform::Async::Task<> ShowMapped(const std::map<Key, Platform::Assets::AssetReference>& map, const Key& key, std::string what);
    // The AsyncSprite; std::logic_error when the template set none.
    UI::AsyncSprite& RequireIcon() const;

private:
    float currentAlpha = 0.0f;
};

template <class Key>
Platform::Async::Task<> AsyncIcon::ShowMapped(const std::map<Key, Platform::Assets::AssetReference>& map, const Key& key,
                                              std::string what) {
    Platform::Core::Ref<AsyncIcon> self(this);
    SetIconAlpha(0.0f);
    auto found = map.find(key);
    if (found == map.end()) throw std::out_of_range("No icon for " + what);
    auto show = RequireIcon().Show(found->second);
    co_await show;
    if (auto* icon = self.get()) icon->FadeInShown();
}

// What the icons that load through a loader of their own share: the loader and the cancellation
// source of their newest load, both living as long as the icon.
class OwnSpriteLoader {
public:
    OwnSpriteLoader();
    // Supersedes the load in flight, then loads `key` onto the image of `icon`; false when a newer
    // load or Dispose overtook it (its sprite then stays with the loader).
    Platform::Async::Task<bool> Load(const Platform::Core::Ref<UI::AsyncSprite>& icon, Platform::Assets::RuntimeKey key);
    void Dispose();

private:
    std::shared_ptr<AssetLoader> assetLoader;
    std::shared_ptr<Platform::Async::CancellationTokenSource> cts;
};

}  // namespace Orvik::Icon
