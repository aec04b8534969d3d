#pragma once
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
    // The AsyncSprite; std::logic_error when the template set none.
    UI::AsyncSprite& RequireIcon() const;
    // For icons that load through a loader of their own: the sprite under `key`, put on the image
    // of the AsyncSprite unless `token` was cancelled meanwhile (the sprite then stays with the
    // loader). False when overtaken; fails when the load fails.
    static Platform::Async::Task<bool> LoadOnto(std::shared_ptr<AssetLoader> loader, Platform::Core::Ref<UI::AsyncSprite> icon,
                                                Platform::Assets::RuntimeKey key, Platform::Async::CancellationToken token);

private:
    float currentAlpha = 0.0f;
};

}  // namespace Orvik::Icon
