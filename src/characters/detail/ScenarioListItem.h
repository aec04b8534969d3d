#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/models/CharacterScenarioModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"

namespace Platform::UI {
class Button;
class SimpleAnimation;
class Text;
}  // namespace Platform::UI

namespace Orvik::Characters {

// One row of the story list: covered and nameless until released, marked once read.
class ScenarioListItem : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> scenarioNo;
    Platform::Core::Ref<Platform::UI::Text> scenarioName;
    Platform::Core::Ref<Platform::Core::GameObject> cover;
    Platform::Core::Ref<Platform::Core::GameObject> badge;
    Platform::Core::Ref<Platform::UI::Button> selectButton;
    Platform::Core::Ref<Platform::Core::GameObject> readIcon;
    Platform::Core::Ref<Platform::UI::SimpleAnimation> unlockAnimation;

    ScenarioListItem() = default;
    // A copy takes the authored fields; its model and click stream are its own.
    ScenarioListItem(const ScenarioListItem& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetItemData(std::shared_ptr<const CharacterScenarioModel> model);
    // The row becomes released (unread) in place, shows its name and plays its unlock.
    void UnlockAnimation();
    // The row's model at each click.
    Platform::Reactive::Observable<std::shared_ptr<const CharacterScenarioModel>> OnClicked() const { return onClicked; }
    std::string ScenarioId() const { return scenarioModel ? scenarioModel->Id() : std::string(); }
    const std::shared_ptr<const CharacterScenarioModel>& Model() const { return scenarioModel; }

protected:
    void Awake() override;

private:
    std::shared_ptr<const CharacterScenarioModel> scenarioModel;
    Platform::Reactive::Subject<std::shared_ptr<const CharacterScenarioModel>> onClicked;
};

}  // namespace Orvik::Characters
