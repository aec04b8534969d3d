#pragma once
#include <optional>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Orvik::UI {
class AsyncSprite;
}  // namespace Orvik::UI

namespace Orvik::GachaStage {

// One skin of a series in the reveal: opened when owned, closed when not, and opening when it is
// the skin just granted.
class GachaStageAvatarIconView : public Platform::Core::Behaviour {
public:
    struct Model {
        Platform::Assets::AssetReference VariationAvatarIcon;  // none when not valid
        bool IsAlreadyOwned = false;
        bool IsNew = false;
    };

    // Authored.
    Platform::Core::Ref<UI::AsyncSprite> avatarImage;
    Platform::Core::Ref<Platform::Animation::Animator> animator;
    std::string openedAnimationName = "AvatarIcon_opened";
    std::string openAnimationName = "AvatarIcon_open";
    std::string closeAnimationName = "AvatarIcon_close";

    GachaStageAvatarIconView() = default;
    GachaStageAvatarIconView(const GachaStageAvatarIconView& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // None hides the icon.
    Platform::Async::Task<> Configure(std::optional<Model> model);
    // The open, for the skin just granted only.
    void PlayUnlockAnimationIfNeed();
    const std::optional<Model>& CurrentModel() const { return model; }

protected:
    void Start() override;

private:
    void PlayState(const std::string& name);

    std::optional<Model> model;
};

}  // namespace Orvik::GachaStage
