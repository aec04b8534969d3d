#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/app/IHeaderPresenter.h"
#include "src/data/LobbyBadgeUpdateModel.h"
#include "src/data/PlayerPublicProfile.h"
#include "src/home/bars/HeaderView.h"
#include "src/home/bars/PlayerModelObserver.h"
#include "src/ui/IPresenter.h"

namespace Orvik::Home {

// The header bar's flow: draws the player and the balances, refreshes them on the shell's
// signals and opens the screens of its buttons, each as a modal view destroyed on scene change.
class HeaderPresenter : public Platform::Core::Behaviour,
                        public Platform::DI::IInjectable,
                        public IHeaderPresenter,
                        public UI::IPresenter {
public:
    // Authored.
    Platform::Core::Ref<HeaderView> mainView;

    HeaderPresenter();
    // A copy (a template's) takes the view and starts with streams of its own.
    HeaderPresenter(const HeaderPresenter& other);
    ~HeaderPresenter() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override { mainView = map.Map(mainView.get()); }

    void Inject(Platform::DI::DiContainer& container) override;

    void SetHeaderMode(HeaderMode mode) override;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnBack() const override { return onBack; }
    // Opens the own profile on its battle record tab.
    Platform::Async::Task<> OpenBattleRecord();

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Services;

    Platform::Async::Task<> StartInternal();
    Platform::Async::Task<> RefreshPlayerModel();
    Platform::Async::Task<> RefreshCurrency();
    Platform::Async::Task<> OpenProfile();
    Platform::Async::Task<> OpenProfileScreen(bool openBattleRecord);
    Platform::Async::Task<> OpenFriendUI();
    Platform::Async::Task<> OpenMenuUI();
    Platform::Async::Task<> OpenInAppPurchaseUI();
    Platform::Async::Task<> OpenIncomingInvitation();
    Platform::Async::Task<> OpenBattlePassUI();

    std::shared_ptr<Services> services;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onBack;
    PlayerModelObserver playerModelObserver;
    Platform::Reactive::ReplaySubject<SharedModels::PlayerPublicProfile> userPublicProfile{1};
};

}  // namespace Orvik::Home
