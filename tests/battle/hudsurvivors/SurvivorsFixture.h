/*
 * Builds the survivors part of the battle HUD in code and supplies the characters and progress
 * sources its tests act on. SetUp wires a view with its items and an appeal gauge, then runs one
 * frame, so a derived fixture must call it before touching the view or the appeal gauge. Tests
 * make characters, hand them to the view and run frames. They then read the outcome back through
 * the small static readers, which look at the same fields MakeItem filled in.
 */
#pragma once
#include <initializer_list>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/CharacterEscapedState.h"
#include "src/battle/character/PossessionTimer.h"
#include "src/battle/hud/CellrizedGauge.h"
#include "src/battle/hud/CellrizedGaugeElement.h"
#include "src/battle/hud/InGameProgressView.h"
#include "src/battle/hud/survivors/InGameAppealSubGauge.h"
#include "src/battle/hud/survivors/InGameSurvivorsView.h"
#include "src/battle/hud/survivors/InGameSurvivorsViewItem.h"
#include "src/battle/hud/widgets/NameLog.h"
#include "src/battle/world/IProgression.h"
#include "src/ui/FadeBehaviour.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

using Battle::CharacterStateType;
using Battle::InGameCharacterRole;
using Platform::Core::GameObject;

// A progression the test moves by hand.
class SurvivorsProgression : public Battle::IProgression {
public:
    // The maximum of 10 lets tests read ratios off directly: a progress of 4 is a fill of 0.4.
    explicit SurvivorsProgression(float progress, float max = 10.0f) : progress_(progress), max_(max) {}
    float Progress() const override { return progress_; }
    float MaxProgress() const override { return max_; }
    // Stores the value without clamping it or telling anyone; a view sees the change when it next
    // reads Progress.
    void Set(float value) { progress_ = value; }

private:
    float progress_;
    float max_;
};

// A survivors view as the HUD lays it out: the fixed item, an inactive item template, the content
// root, and the HUD's appeal sub gauge. Each item has one icon per state in `IconStates`.
class SurvivorsFixture : public EngineFixture {
protected:
    // MakeItem creates icons for these states alone, so a state missing here can never turn up in
    // ShownIcons. Add it to this list before testing its icon.
    static constexpr CharacterStateType IconStates[] = {CharacterStateType::Default, CharacterStateType::Dying,
                                                         CharacterStateType::Escaped, CharacterStateType::LostConnection};

    void SetUp() override {
        EngineFixture::SetUp();
        auto* root = GameObject::Create("Survivors");
        view = root->AddComponent<Battle::InGameSurvivorsView>();
        // The fixed item and the template come from the same builder, so an item copied from the
        // template has the same parts as the fixed one.
        view->playerItem = MakeItem("PlayerItem", root->transform());
        auto* itemTemplate = MakeItem("ItemTemplate", root->transform());
        // Switched off so that the template itself does not count as a shown item.
        itemTemplate->gameObject()->SetActive(false);
        view->itemTemplate = itemTemplate;
        view->contentRoot = GameObject::Create("Content", root->transform())->transform();

        auto* appealObject = GameObject::Create("Appeal");
        appeal = appealObject->AddComponent<Battle::InGameAppealSubGauge>();
        appeal->subGauge = GameObject::Create("AppealGauge", appealObject->transform())->AddComponent<Battle::CellrizedGaugeElement>();
        appeal->progressView = GameObject::Create("AppealProgress", appealObject->transform())->AddComponent<Battle::InGameProgressView>();
        // The fill image shares the object of the progress view that drives it.
        appeal->progressView->progress = appeal->progressView->gameObject()->AddComponent<Platform::UI::Image>();
        appeal->labelText = GameObject::Create("AppealLabel", appealObject->transform())->AddComponent<Platform::UI::Text>();
        appeal->normal = GameObject::Create("Normal", appealObject->transform());
        appeal->unlock = GameObject::Create("Unlock", appealObject->transform());
        // Runs after all the wiring, so code that starts with the first frame finds its fields
        // set.
        RunFrames(1);
    }

    // Gives an item a child object for each part and assigns it to the matching field. It is
    // static and touches no fixture state, so a test can build further items under any parent.
    static Battle::InGameSurvivorsViewItem* MakeItem(const std::string& name, Platform::Core::Transform* parent) {
        auto* object = GameObject::Create(name, parent);
        auto* item = object->AddComponent<Battle::InGameSurvivorsViewItem>();
        item->userName = GameObject::Create("Name", object->transform())->AddComponent<Platform::UI::Text>();
        auto* gauge = GameObject::Create("Hp", object->transform())->AddComponent<Battle::CellrizedGauge>();
        // HpShown reads the active flag of this child, not that of the gauge object.
        gauge->placeholder = GameObject::Create("Cells", gauge->transform())->AddComponent<Platform::UI::RectTransform>();
        item->hpGauge = gauge;
        for (auto state : IconStates) {
            auto* icon = GameObject::Create("Icon" + std::to_string(static_cast<int>(state)), object->transform());
            // Icons start hidden, so one that shows later was switched on by the item.
            icon->SetActive(false);
            item->stateIcons.push_back({state, icon});
        }
        item->statusRoot = GameObject::Create("Status", object->transform())->AddComponent<UI::FadeBehaviour>();
        item->feedMessageRoot = GameObject::Create("Feed", object->transform())->AddComponent<UI::FadeBehaviour>();
        item->treasureRoot = GameObject::Create("Treasure", object->transform());
        item->subGauge = GameObject::Create("Sub", object->transform())->AddComponent<Battle::CellrizedGaugeElement>();
        auto* blink = GameObject::Create("Blink", object->transform())->AddComponent<Platform::UI::SimpleAnimation>();
        // Keeps the blink from starting by itself, so it plays only when something asks for it.
        // Its one state lasts half a second.
        blink->playAutomatically = false;
        blink->AddState("Default", 0.5f);
        item->subGaugeBlinkAnimation = blink;
        item->nameLog = GameObject::Create("Log", object->transform())->AddComponent<Battle::NameLog>();
        item->nameLog->actionText = GameObject::Create("LogText", item->nameLog->transform())->AddComponent<Platform::UI::Text>();
        return item;
    }

    // A character with its hit points; a remote one carries a network object without input authority.
    static Battle::CharacterBehaviour* MakeCharacter(const std::string& name, InGameCharacterRole role, bool remote,
                                                     int hp = 80, int maxHp = 100) {
        auto* object = GameObject::Create(name);
        // Added before the character component, so the network object is already there when that
        // component joins the object.
        if (remote) object->AddComponent<Platform::Realtime::NetworkObject>();
        auto* character = object->AddComponent<Battle::CharacterBehaviour>();
        character->CharacterRole = role;
        // The maximum goes in before the current value. With the defaults the character stands at
        // 80 / 100, a ratio of 0.8.
        character->SetMaxHp(maxHp);
        character->SetActualHp(hp);
        // The object and the player share one name, so a test can match a name text against the
        // string it passed in.
        character->SetPlayerName(name);
        return character;
    }

    static void Escape(Battle::CharacterBehaviour* character) {
        // The builder has to be registered before SetState, which needs it to create the escaped
        // state. The action target it is offered is ignored.
        character->StateMachine()->SetStateBuilder(CharacterStateType::Escaped,
                                                   [](Battle::ICharacterStateContext& context, Battle::IContextualActionTarget*) {
                                                       return std::make_unique<Battle::CharacterEscapedState>(context);
                                                   });
        character->SetState(CharacterStateType::Escaped);
    }

    // The states whose icons show on the item.
    static std::vector<CharacterStateType> ShownIcons(const Battle::InGameSurvivorsViewItem* item) {
        // The result follows the order of IconStates, because MakeItem fills the list in that
        // order; comparisons with an expected list depend on it.
        std::vector<CharacterStateType> shown;
        for (const auto& icon : item->stateIcons)
            if (icon.IconRoot()->activeSelf()) shown.push_back(icon.stateType);
        return shown;
    }
    static float HpRatio(const Battle::InGameSurvivorsViewItem* item) { return item->hpGauge->CurrentRatio(); }
    // Like SubShown, this reads the object's own flag and says nothing about whether a parent is
    // hidden.
    static bool HpShown(const Battle::InGameSurvivorsViewItem* item) { return item->hpGauge->placeholder->gameObject()->activeSelf(); }
    static bool SubShown(const Battle::InGameSurvivorsViewItem* item) { return item->subGauge->gameObject()->activeSelf(); }

    // Both are null until SetUp has run. They point to components that belong to their game
    // objects, so the fixture must not delete them.
    Battle::InGameSurvivorsView* view = nullptr;
    Battle::InGameAppealSubGauge* appeal = nullptr;
};

}  // namespace Orvik::Testing
