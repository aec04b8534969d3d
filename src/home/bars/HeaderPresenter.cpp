/*
 * Feeds the header bar with the player's name, level, icon, badges and balances, and opens the
 * screens behind its buttons. Awake wires the view and subscribes to the injection signal; Inject
 * fills services and then raises that signal, which starts StartInternal. StartInternal subscribes
 * to currency, badge and cache events and makes the first reads, after which events and profile
 * edits trigger the same two refreshes. Flows that use the presenter after an await hold a Ref and
 * check it first, since the header can be destroyed while they are suspended.
 */
#include "src/home/bars/HeaderPresenter.h"

#include <optional>

#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/app/App.h"
#include "src/app/AppInstaller.h"
#include "src/home/menu/MenuUIInstaller.h"
#include "src/home/menu/ScreenParts.h"
#include "src/login/Authentication.h"
#include "src/matchmaking/IncomingInvitationUIAsyncFactory.h"
#include "src/profile/FriendUIInstaller.h"
#include "src/profile/ProfileUIArg.h"
#include "src/profile/ProfileUIInstaller.h"
#include "src/profile/ProfileUIPresenter.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/repositories/ICurrencyRepository.h"
#include "src/repositories/PlayerPublicProfileRepository.h"
#include "src/repositories/PlayerRepository.h"
#include "src/settings/AppSetting.h"
#include "src/shop/BattlePassUIAsyncLazy.h"
#include "src/shop/InAppPurchaseUIAsyncLazy.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Home {

using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;
using RemoteAPI::ApiCacheClearType;

// What Inject resolves, kept behind one pointer. Flows such as RefreshPlayerModel copy that
// pointer before they suspend, which keeps the repositories alive even if the header goes
// meanwhile.
struct HeaderPresenter::Services {
    std::shared_ptr<Repository::PlayerRepository> playerRepository;
    std::shared_ptr<Repository::PlayerPublicProfileRepository> playerPublicProfileRepository;
    std::shared_ptr<Repository::ICurrencyRepository> currencyRepository;
    std::shared_ptr<MenuUIInstaller::AsyncFactory> menuUIAsyncFactory;
    std::shared_ptr<Profile::FriendUIInstaller::AsyncFactory> friendUIFactory;
    std::shared_ptr<Profile::ProfileUIInstaller::AsyncFactory> profileUIFactory;
    std::shared_ptr<IncomingInvitationUIAsyncFactory> incomingInvitationUIAsyncFactory;
    std::shared_ptr<InAppPurchase::InAppPurchaseUIAsyncLazy> inAppPurchaseUIAsyncLazy;
    std::shared_ptr<BattlePassUIAsyncLazy> battlePassUIAsyncLazy;
    std::shared_ptr<Observable<Unit>> onCurrencyChanged;
    std::shared_ptr<Observable<LobbyBadgeUpdateModel>> onLobbyBadgeUpdate;
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController;
};

namespace {

RemoteAPI::APIContext SelfContext() {
    // Without an Authentication instance the context is built with a null session instead of
    // failing here.
    auto* auth = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(auth ? auth->CurrentSession() : nullptr);
}

}  // namespace

HeaderPresenter::HeaderPresenter() = default;
// A clone takes over only the view reference; it starts without services or subscriptions and
// needs its own Inject and Awake.
HeaderPresenter::HeaderPresenter(const HeaderPresenter& other) : Behaviour(other), mainView(other.mainView) {}
HeaderPresenter::~HeaderPresenter() = default;

void HeaderPresenter::Inject(Platform::DI::DiContainer& c) {
    // Filled as a local and stored whole at the end, so a Resolve that throws on the way leaves
    // services as it was.
    auto s = std::make_shared<Services>();
    s->playerRepository = c.Resolve<Repository::PlayerRepository>();
    s->playerPublicProfileRepository = c.Resolve<Repository::PlayerPublicProfileRepository>();
    s->currencyRepository = c.Resolve<Repository::ICurrencyRepository>();
    s->menuUIAsyncFactory = c.Resolve<MenuUIInstaller::AsyncFactory>();
    s->friendUIFactory = c.Resolve<Profile::FriendUIInstaller::AsyncFactory>();
    s->profileUIFactory = c.Resolve<Profile::ProfileUIInstaller::AsyncFactory>();
    s->incomingInvitationUIAsyncFactory = c.Resolve<IncomingInvitationUIAsyncFactory>();
    s->inAppPurchaseUIAsyncLazy = c.Resolve<InAppPurchase::InAppPurchaseUIAsyncLazy>();
    s->battlePassUIAsyncLazy = c.Resolve<BattlePassUIAsyncLazy>();
    s->onCurrencyChanged = c.Resolve<Observable<Unit>>(AppInstaller::OnCurrencyChangedId);
    s->onLobbyBadgeUpdate = c.Resolve<Observable<LobbyBadgeUpdateModel>>();
    s->apiCacheController = c.Resolve<RemoteAPI::ApiCacheController>();
    services = std::move(s);
    // Raised only after services is stored: the subscriber from Awake runs StartInternal, which
    // reads it at once.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

void HeaderPresenter::Awake() {
    auto* view = mainView.get();
    if (!view) return;
    // The zeros stand until the first RefreshCurrency comes back.
    view->SetVirtualCurrency(0);
    view->SetInGameCurrency(0);
    view->SetRedeemCurrency(0);

    Ref<HeaderPresenter> self(this);
    // The click handler holds a copy of the subject, not the presenter, so it needs no check for a
    // live presenter.
    auto subject = onBack;
    Platform::Reactive::AddTo(view->OnBackButtonClicked().Subscribe([subject](const Unit& u) { subject.OnNext(u); }), this);
    using Flow = Platform::Async::Task<> (HeaderPresenter::*)();
    // Each click stream is paired with the coroutine it starts, so a further button needs just a
    // row here; the loop below adds the check for a live presenter and ties the subscription to
    // it.
    const std::pair<Observable<Unit>, Flow> buttons[] = {
        {view->OnProfileButtonClicked(), &HeaderPresenter::OpenProfile},
        {view->OnIncomingInvitationButtonClicked(), &HeaderPresenter::OpenIncomingInvitation},
        {view->OnFriendButtonClicked(), &HeaderPresenter::OpenFriendUI},
        {view->OnMenuButtonClicked(), &HeaderPresenter::OpenMenuUI},
        {view->OnPurchaseButtonClicked(), &HeaderPresenter::OpenInAppPurchaseUI},
        {view->OnBattlePassButtonClicked(), &HeaderPresenter::OpenBattlePassUI},
    };
    for (const auto& [clicks, flow] : buttons) {
        Platform::Reactive::AddTo(clicks.Subscribe([self, flow](const Unit&) {
                                      if (auto* presenter = self.get()) (presenter->*flow)().Forget();
                                  }),
                                  this);
    }

    Ref<HeaderView> viewRef(view);
    // The model can still be null before the first RefreshPlayerModel, and the handler
    // dereferences it, so null is filtered out first.
    Platform::Reactive::AddTo(playerModelObserver.Where([](const std::shared_ptr<const PlayerModel>& model) { return model != nullptr; })
                                  .Subscribe([viewRef](const std::shared_ptr<const PlayerModel>& model) {
                                      auto* v = viewRef.get();
                                      if (!v) return;
                                      v->SetUserName(model->DisplayName());
                                      v->SetPlayerLevel(model->Status().Level);
                                  }),
                              this);
    Platform::Reactive::AddTo(userPublicProfile.Subscribe([viewRef](const SharedModels::PlayerPublicProfile& profile) {
                                  if (auto* v = viewRef.get()) v->SetProfileIcon(profile.Icon, profile.Frame);
                              }),
                              this);
    // Subscribed after the view's observers above, so that they are in place when the first
    // refresh publishes.
    Platform::Reactive::AddTo(onInjected.Subscribe([self](const Unit&) {
                                  if (auto* presenter = self.get()) presenter->StartInternal().Forget();
                              }),
                              this);
}

// Completing the stream tells those subscribed to the back button that no more presses will come.
void HeaderPresenter::OnDestroy() { onBack.OnCompleted(); }

void HeaderPresenter::SetHeaderMode(HeaderMode mode) {
    if (auto* view = mainView.get()) view->SetHeaderMode(mode);
}

Platform::Async::Task<> HeaderPresenter::Show() { return Platform::Async::CompletedTask(); }
Platform::Async::Task<> HeaderPresenter::Hide() { return Platform::Async::CompletedTask(); }

// Events are subscribed before the first reads, so a change that comes in while those are under
// way still causes a refresh of its own. Needs services to be set.
Platform::Async::Task<> HeaderPresenter::StartInternal() {
    Ref<HeaderPresenter> self(this);
    auto s = services;
    Platform::Reactive::AddTo(s->onCurrencyChanged->Subscribe([self](const Unit&) {
                                  if (auto* presenter = self.get()) presenter->RefreshCurrency().Forget();
                              }),
                              this);
    Ref<HeaderView> viewRef(mainView);
    Platform::Reactive::AddTo(s->onLobbyBadgeUpdate->Subscribe([viewRef](const LobbyBadgeUpdateModel& model) {
                                  auto* view = viewRef.get();
                                  if (!view) return;
                                  // An empty badge means no news, not off: a model with just
                                  // FriendRequestBadge set leaves the battle pass badge as it is.
                                  if (model.BattlePassBadge) view->SetBattlePassBadge(*model.BattlePassBadge);
                                  if (model.FriendRequestBadge) view->SetFriendBadge(*model.FriendRequestBadge);
                              }),
                              this);
    auto cleared = s->apiCacheController->OnCleared();
    // One stream is split by type: BattleFinished re-reads the player but not the balances, the
    // two types below re-read the balances but not the player, and other types are ignored here.
    Platform::Reactive::AddTo(cleared.Where([](ApiCacheClearType type) { return type == ApiCacheClearType::BattleFinished; })
                                  .Subscribe([self](ApiCacheClearType) {
                                      if (auto* presenter = self.get()) presenter->RefreshPlayerModel().Forget();
                                  }),
                              this);
    Platform::Reactive::AddTo(cleared
                                  .Where([](ApiCacheClearType type) {
                                      return type == ApiCacheClearType::AchievementReceived || type == ApiCacheClearType::RewardReceived;
                                  })
                                  .Subscribe([self](ApiCacheClearType) {
                                      if (auto* presenter = self.get()) presenter->RefreshCurrency().Forget();
                                  }),
                              this);
    // The reads run one after the other: balances are asked for once name, level and icon are in.
    auto player = RefreshPlayerModel();
    co_await player;
    if (!self) co_return;
    auto currency = self->RefreshCurrency();
    co_await currency;
}

// Publishes in two steps: name and level show as soon as the player is read, while icon and frame
// follow after the second read.
Platform::Async::Task<> HeaderPresenter::RefreshPlayerModel() {
    Ref<HeaderPresenter> self(this);
    auto s = services;
    // Taken once, so both reads use the same context even if the current session changes between
    // them.
    auto context = SelfContext();
    auto readPlayer = s->playerRepository->GetSelf(context, AppSetting::DefaultPlayerName());
    auto player = co_await readPlayer;
    // A coroutine resumes with the same this even when the object is gone, so the Ref is checked
    // after each await before a member is used.
    if (!self) co_return;
    self->playerModelObserver.SetValue(std::make_shared<const PlayerModel>(std::move(player)));
    auto readProfile = s->playerPublicProfileRepository->Get(context, AppSetting::DefaultMessage());
    auto profile = co_await readProfile;
    if (!self) co_return;
    self->userPublicProfile.OnNext(profile);
}

// One read supplies all three amounts, which are then picked out by currency code.
Platform::Async::Task<> HeaderPresenter::RefreshCurrency() {
    Ref<HeaderPresenter> self(this);
    auto read = services->currencyRepository->Get();
    auto balances = co_await read;
    auto* presenter = self.get();
    if (!presenter) co_return;
    // A missing code fails here; the balances set before it stay.
    if (auto* view = presenter->mainView.get()) view->SetVirtualCurrency(balances.at(HeaderView::VirtualCurrencyCode));
    // The view is tested first, so without one the code is not looked up at all.
    if (auto* view = presenter->mainView.get()) view->SetInGameCurrency(balances.at(HeaderView::InGameCurrencyCode));
    if (auto* view = presenter->mainView.get()) view->SetRedeemCurrency(balances.at(HeaderView::RedeemCurrencyCode));
}

// OpenProfile and OpenBattleRecord share one flow and differ only in the flag handed to the
// profile screen.
Platform::Async::Task<> HeaderPresenter::OpenProfile() { return OpenProfileScreen(false); }

Platform::Async::Task<> HeaderPresenter::OpenBattleRecord() { return OpenProfileScreen(true); }

// Creates the screen itself instead of going through ScreenParts::PushModal, because the update
// subscription has to be attached between creation and display. After the await only the Ref leads
// back to the header, so the screen can still open when the header is gone.
Platform::Async::Task<> HeaderPresenter::OpenProfileScreen(bool openBattleRecord) {
    Ref<HeaderPresenter> self(this);
    UI::LoadingBarrierScope barrier("");
    Profile::ProfileUIArg arg;
    arg.OpenBattleRecord = openBattleRecord;
    auto create = services->profileUIFactory->Create(arg);
    auto* root = co_await create;
    // With no screen made, the flow just ends, and the barrier goes with it.
    if (!root) co_return;
    // A screen without this presenter still opens, but then edits made in it do not refresh the
    // header's name and icon.
    if (auto* profile = root->GetComponentInChildren<Profile::ProfileUIPresenter>(true)) {
        // For the life of that screen, also when the header goes first.
        Platform::Reactive::AddTo(profile->OnProfileUpdated().Subscribe([self](const Unit&) {
                                      if (auto* presenter = self.get()) presenter->RefreshPlayerModel().Forget();
                                  }),
                                  profile);
    }
    App::DoModal(root, true);
}

Platform::Async::Task<> HeaderPresenter::OpenFriendUI() {
    // The factory is copied into the callback, so creating the screen does not depend on the
    // header still being there.
    auto factory = services->friendUIFactory;
    auto push = ScreenParts::PushModal([factory] { return factory->Create(); }, false);
    co_await push;
}

Platform::Async::Task<> HeaderPresenter::OpenMenuUI() {
    auto factory = services->menuUIAsyncFactory;
    auto push = ScreenParts::PushModal([factory] { return factory->Create(); }, true);
    co_await push;
}

// The purchase and battle pass screens come from a lazy through Get; the menu, friend and
// invitation screens come from a factory through Create.
Platform::Async::Task<> HeaderPresenter::OpenInAppPurchaseUI() {
    auto lazy = services->inAppPurchaseUIAsyncLazy;
    auto push = ScreenParts::PushModal([lazy] { return lazy->Get(); }, false);
    co_await push;
}

Platform::Async::Task<> HeaderPresenter::OpenIncomingInvitation() {
    auto factory = services->incomingInvitationUIAsyncFactory;
    auto push = ScreenParts::PushModal([factory] { return factory->Create(); }, true);
    co_await push;
}

Platform::Async::Task<> HeaderPresenter::OpenBattlePassUI() {
    auto lazy = services->battlePassUIAsyncLazy;
    auto push = ScreenParts::PushModal([lazy] { return lazy->Get(); }, false);
    // The root is kept because the bars' order is raised for that one screen; a null root leaves
    // the order alone.
    auto* root = co_await push;
    // Header and footer above the pass until it goes.
    if (root) App::Require().RaiseHeaderOrder(root);
}

}  // namespace Orvik::Home
