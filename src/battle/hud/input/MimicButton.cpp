/*
 * Switches a button between an idle look and a copied character's look. Clear hides the icon by
 * its alpha and restores the prompt, while SetMimicTarget looks the character up asynchronously
 * and fills icon and caption when the data arrives. Awake creates the repository that the lookup
 * needs.
 */
#include "src/battle/hud/input/MimicButton.h"

#include "src/masterdata/CharacterMasterDataRepository.h"

namespace Orvik::Battle {

using Platform::Math::Color;

MimicButton::MimicButton() = default;

// Copies the wired widgets but not the repository, which stays null until the copy's own Awake. A
// new authored field needs a line here and in RemapReferences.
MimicButton::MimicButton(const MimicButton& other)
    : Behaviour(other),
      characterIconImage(other.characterIconImage),
      characterIcon(other.characterIcon),
      text(other.text),
      skillCoolDownProgressionView(other.skillCoolDownProgressionView),
      button(other.button) {}

MimicButton::~MimicButton() = default;

void MimicButton::RemapReferences(const Platform::Core::CloneMap& map) {
    characterIconImage = map.Map(characterIconImage.get());
    characterIcon = map.Map(characterIcon.get());
    text = map.Map(text.get());
    skillCoolDownProgressionView = map.Map(skillCoolDownProgressionView.get());
    button = map.Map(button.get());
}

void MimicButton::Awake() {
    characterMasterDataRepository = std::make_shared<MasterData::CharacterMasterDataRepository>();
    Clear();
}

Platform::UI::Button* MimicButton::Button() {
    if (!button) button = GetComponent<Platform::UI::Button>();
    return button.get();
}

void MimicButton::Clear() {
    if (auto* sprite = characterIcon.get()) sprite->Clear();
    if (auto* image = characterIconImage.get()) image->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    if (auto* label = text.get()) label->SetText(CopyTargetText);
}

Platform::Async::Task<> MimicButton::SetMimicTarget(std::string masterId) {
    if (masterId.empty()) {
        Clear();
        co_return;
    }
    // The coroutine may resume after the button is gone, so self is tested before members are
    // touched again; the local repository pointer keeps the repository alive during the wait.
    Platform::Core::Ref<MimicButton> self(this);
    auto repository = characterMasterDataRepository;
    if (!repository) co_return;
    auto lookup = repository->Get(std::move(masterId));
    const auto master = co_await lookup;
    // An id without master data leaves the previous look in place.
    if (!self || !master) co_return;
    if (auto* sprite = characterIcon.get()) sprite->Show(master->IconSpriteAsset()).Forget();
    if (auto* image = characterIconImage.get()) image->color = Color::white();
    if (auto* label = text.get()) label->SetText(MimicText);
}

void MimicButton::SetCoolDownProgression(std::shared_ptr<const IProgression> progression) {
    if (auto* view = skillCoolDownProgressionView.get()) view->SetTarget(std::move(progression));
}

void MimicButton::SetCanTrigger(bool value) {
    if (auto* b = Button()) b->SetInteractable(value);
}

}  // namespace Orvik::Battle
