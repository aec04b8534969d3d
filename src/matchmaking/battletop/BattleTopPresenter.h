#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/localization/LocalizedString.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/scenes/SceneReference.h"
#include "src/data/PlayerRole.h"
#include "src/settings/MatchMakingQueue.h"
#include "src/ui/IPresenter.h"

namespace Orvik::Debugging {
class BattleTopDebugView;
}
namespace Orvik::Home {
class HomeBackGroundSceneUseCase;
}
namespace Orvik::MasterData {
class SeasonMasterDataRepository;
}
namespace Orvik::Repository {
class BattleCharacterSettingRepository;
class EventScheduleRepository;
class PlayerPublicProfileRepository;
class TutorialProgressionRepository;
}  // namespace Orvik::Repository

namespace Orvik {

class BattleTopView;

// The battle top screen's flow: shows the running ranked season, keeps the chosen side on the device
// and on the home background, and hands a start to the matchmaking scene (a killer who has not done
// the killer tutorial is offered it first).
class BattleTopPresenter : public Platform::Core::Behaviour, public Platform::DI::IInjectable, public UI::IPresenter {
public:
    // Authored.
    Platform::Core::Ref<BattleTopView> view;
    Platform::Core::Ref<Debugging::BattleTopDebugView> debugView;
    Platform::Localization::LocalizedString killerTutorialIntroductionTitleString;
    Platform::Localization::LocalizedString killerTutorialIntroductionString;

    BattleTopPresenter();
    // A copy takes the authored fields; its services and signals are its own.
    BattleTopPresenter(const BattleTopPresenter& other);
    ~BattleTopPresenter() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;
    void Inject(Platform::DI::DiContainer& container) override;

    // Starts the fade-in and returns at once.
    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;

    // Stores the side, shows it on the background and on the rank match button.
    void SetRole(SharedModels::PlayerRole role);
    Platform::Async::Task<> GoToMatchMaking(SharedModels::PlayerRole role, std::shared_ptr<const MatchMakingQueue> queue);
    Platform::Async::Task<> OpenRanking();
    // True when the tutorial offer took the decision (whether or not the player took the tutorial).
    Platform::Async::Task<bool> TryToStartTutorial(SharedModels::PlayerRole role);

    // Whether the stored side is on the view; a start pressed before waits for it.
    bool RoleApplied() const { return roleApplied; }

protected:
    void Awake() override;
    void Start() override;

private:
    struct Services;
    Platform::Async::Task<> StartInternal();
    // A start: waits until the stored side is applied (or the start-up flow gave up), then goes.
    Platform::Async::Task<> OnMatchSelected(SharedModels::PlayerRole role, std::shared_ptr<const MatchMakingQueue> queue);

    std::shared_ptr<Services> services;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    // Completes once the start-up flow has applied the stored side or ended without it.
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onStartUpEnded;
    bool roleApplied = false;
};

}  // namespace Orvik
