#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/InGameProgressView.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::MasterData {
class CharacterMasterDataRepository;
}

namespace Orvik::Battle {

// The killer's mimic button: "copy the target" until a character is copied, then that
// character's icon and "mimic".
class MimicButton : public Platform::Core::Behaviour {
public:
    static constexpr const char* CopyTargetText = "対象をコピー";
    static constexpr const char* MimicText = "擬態";

    // Authored; the button defaults to the one on this object.
    Platform::Core::Ref<Platform::UI::Image> characterIconImage;
    Platform::Core::Ref<UI::AsyncSprite> characterIcon;
    Platform::Core::Ref<Platform::UI::Text> text;
    Platform::Core::Ref<InGameProgressView> skillCoolDownProgressionView;
    Platform::Core::Ref<Platform::UI::Button> button;

    MimicButton();
    MimicButton(const MimicButton& other);
    ~MimicButton() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::UI::Button* Button();

    void Clear();
    // An empty id clears the button; otherwise shows the character of that master id.
    Platform::Async::Task<> SetMimicTarget(std::string masterId);
    void SetCoolDownProgression(std::shared_ptr<const IProgression> progression);
    void SetCanTrigger(bool value);

protected:
    void Awake() override;

private:
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository;
};

}  // namespace Orvik::Battle
