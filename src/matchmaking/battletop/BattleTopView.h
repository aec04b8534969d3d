#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIEvent.h"
#include "src/data/EventSchedule.h"
#include "src/data/PlayerPublicProfile.h"
#include "src/data/PlayerRole.h"
#include "src/settings/MatchMakingQueue.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/OrvikButton.h"

namespace Orvik::MasterData {
class SeasonMasterData;
}

namespace Orvik {

class RankMatchButton;
class StringTable;

// The battle top screen's widgets: the side to play, the two start buttons and the ranking button.
class BattleTopView : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    static constexpr const char* SurvivorRoleText = "ヒトでプレイする";
    static constexpr const char* KillerRoleText = "カミでプレイする";

    using MatchSelection = std::pair<SharedModels::PlayerRole, std::shared_ptr<const MatchMakingQueue>>;

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<UI::OrvikButton> toggleRoleButton;
    Platform::Core::Ref<Platform::UI::Toggle> anyRoleToggle;
    Platform::Core::Ref<UI::OrvikButton> normalMatchButton;
    Platform::Core::Ref<RankMatchButton> rankMatchButton;
    Platform::Core::Ref<UI::OrvikButton> rankingButton;
    Platform::Core::Ref<Platform::UI::Text> roleText;
    // Raised each time the role line is set to that side.
    Platform::UI::UIEvent<> onSurvivorSelect;
    Platform::UI::UIEvent<> onKillerSelect;

    BattleTopView() = default;
    // A copy has its own role value (Killer) and no subscriptions.
    BattleTopView(const BattleTopView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;
    void Inject(Platform::DI::DiContainer& container) override;

    SharedModels::PlayerRole SelectedRole() const { return selectedRole.Value(); }
    void SetSelectedRole(SharedModels::PlayerRole role) { selectedRole.SetValue(role); }
    // The current role at once, then each change.
    Platform::Reactive::Observable<SharedModels::PlayerRole> OnRoleSelected() const { return selectedRole; }
    // A start button's press: the role shown and the normal or rank queue.
    Platform::Reactive::Observable<MatchSelection> OnMatchSelected() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnRankingButtonClicked() const;

    // Opens the rank match button while the schedule's season runs; the ranking button with it.
    void OpenRankMatch(const MasterData::SeasonMasterData& season, const SharedModels::EventSchedule& seasonSchedule,
                       const SharedModels::PlayerPublicProfile& profile);
    void SetRole(SharedModels::PlayerRole role);

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();

    // The role line's text; empty while any side is chosen. std::out_of_range for another role.
    static std::string RoleLine(SharedModels::PlayerRole role, bool anyRole);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowRole(SharedModels::PlayerRole role);

    std::shared_ptr<StringTable> stringTable;
    Platform::Reactive::ReactiveProperty<SharedModels::PlayerRole> selectedRole{SharedModels::PlayerRole::Killer};
};

}  // namespace Orvik
