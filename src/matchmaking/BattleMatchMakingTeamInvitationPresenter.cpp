/*
 * Fills the invitation dialog with the friends who can still be asked into the team, one page at a
 * time, and sends the invitations. Inject gathers the services as function objects and completes a
 * task that Start waits for, after which the list is loaded and the view's events are subscribed.
 * LoadFriendList rebuilds invitableFriends_ and invitingPlayers_, and SwitchPage turns them into
 * rows. The coroutines hold a Ref to the presenter and test it after an await before they use its
 * members, since the dialog can be destroyed meanwhile.
 */
#include "src/matchmaking/BattleMatchMakingTeamInvitationPresenter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/app/App.h"
#include "src/app/IApp.h"
#include "src/masterdata/ProfileTitleMasterData.h"
#include "src/masterdata/ProfileTitleMasterDataRepository.h"
#include "src/matchmaking/BattleTeam.h"
#include "src/matchmaking/BattleTeamSessionController.h"
#include "src/profile/OtherPlayerProfileUIArg.h"
#include "src/profile/OtherPlayerProfileUIAsyncFactory.h"
#include "src/pubsub/IPubSubLogin.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendFriendAPI.h"
#include "src/remoteapi/BackendOtherPlayerAPI.h"
#include "src/remoteapi/EntityWithLineageExtension.h"
#include "src/settings/AppSetting.h"
#include "src/strings/StringTable.h"
#include "src/ui/DialogParts.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::AddTo;
using Platform::Reactive::Unit;
using Presenter = BattleMatchMakingTeamInvitationPresenter;

namespace {

// A player id from an entity whose lineage lacks one reads as none.
void AppendBackendId(std::vector<std::string>& ids, const Platform::Backend::EntityWithLineage& entity) {
    // BackendId throws before push_back runs, so a failed read leaves the list as it was.
    // Exceptions of other kinds pass through.
    try {
        ids.push_back(RemoteAPI::EntityWithLineageExtension::BackendId(entity));
    } catch (const std::out_of_range&) {
    }
}

Presenter::TeamState ReadTeamState(const MatchMaking::BattleTeamSessionController& controller) {
    Presenter::TeamState state;
    state.joined = controller.AnyTeamJoined();
    // Without a team the other fields keep their defaults, and the controller is not asked about
    // leader or size.
    if (!state.joined) return state;
    state.isLeader = controller.IsLeader();
    state.full = controller.FullFilled();
    if (auto team = controller.CurrentTeam()) {
        for (const auto& invitation : team->Invitations()) AppendBackendId(state.invitingPlayers, invitation.InvitedEntity);
        for (const auto& member : team->Members()) AppendBackendId(state.members, member.Entity);
    }
    return state;
}

// Called anew for each request, so a request uses the session of that moment and not the one at
// injection. Without a login the context gets a null session.
RemoteAPI::APIContext CurrentContext(const std::shared_ptr<AzureWebPubSub::IPubSubLogin>& login) {
    return RemoteAPI::APIContext(login ? login->CurrentSession() : nullptr);
}

// The parameters are taken by value because the coroutine outlives the caller's arguments while it
// waits.
Task<UI::UIRoot*> CreateProfile(std::shared_ptr<Profile::OtherPlayerProfileUIAsyncFactory> factory, std::string playerId) {
    if (!factory) co_return nullptr;
    auto creating = factory->Create(Profile::OtherPlayerProfileUIArg(playerId));
    UI::UIRoot* root = co_await creating;
    co_return root;
}

}  // namespace

void Presenter::RemapReferences(const Platform::Core::CloneMap& map) {
    view = map.Map(view.get());
    paginationView = map.Map(paginationView.get());
}

// An absent friend, profile, title, team or app service leaves its function empty, which the
// callers test before use. The profile factory is the exception: its function is set regardless,
// and CreateProfile checks for null.
void Presenter::Inject(Platform::DI::DiContainer& container) {
    Dependencies deps;
    auto login = container.TryResolve<AzureWebPubSub::IPubSubLogin>();
    auto friends = container.TryResolve<RemoteAPI::BackendFriendAPI>();
    auto others = container.TryResolve<RemoteAPI::BackendOtherPlayerAPI>();
    auto titles = container.TryResolve<MasterData::ProfileTitleMasterDataRepository>();
    auto controller = container.TryResolve<MatchMaking::BattleTeamSessionController>();
    auto strings = container.TryResolve<StringTable>();
    auto profiles = container.TryResolve<::Orvik::Profile::OtherPlayerProfileUIAsyncFactory>();
    auto app = container.TryResolve<IApp>();
    if (friends) deps.readFriends = [friends, login] { return friends->GetFriendsList(CurrentContext(login)); };
    if (others) {
        deps.readProfile = [others, login](std::string id) {
            return others->GetProfile(CurrentContext(login), std::move(id), AppSetting::DefaultPlayerName());
        };
        deps.readPublicProfile = [others, login](std::string id) {
            return others->GetPublicProfile(CurrentContext(login), std::move(id), AppSetting::DefaultMessage());
        };
    }
    if (titles) deps.readProfileTitle = [titles](std::string id) { return titles->Get(std::move(id)); };
    if (controller) {
        // Held weakly, unlike the services above, so that the dialog does not keep the team
        // controller alive. Once it is gone, the state reads as no team and an invitation
        // completes without doing anything.
        std::weak_ptr<MatchMaking::BattleTeamSessionController> weak = controller;
        deps.teamState = [weak] {
            auto c = weak.lock();
            return c ? ReadTeamState(*c) : TeamState{};
        };
        deps.invite = [weak](std::string playerId) {
            auto c = weak.lock();
            return c ? c->Invite(std::move(playerId)) : Platform::Async::CompletedTask();
        };
        deps.onMemberChanged = controller->OnMemberChanged();
    }
    if (app) deps.notifyError = [app](std::string title, std::string message) { app->NotifyError(std::move(title), std::move(message)).Forget(); };
    deps.createOtherPlayerProfile = [profiles](std::string playerId) { return CreateProfile(profiles, std::move(playerId)); };
    deps.doModal = [](UI::UIRoot* root) { App::DoModal(root, true); };
    if (strings) deps.loadingText = strings->GetLocalized(StringTableKey::NowLoading);
    Inject(std::move(deps));
}

void Presenter::Inject(Dependencies dependencies) {
    deps_ = std::move(dependencies);
    // TrySetResult allows a second injection: it replaces the dependencies and leaves the
    // completed task alone.
    onInjected_.TrySetResult();
}

void Presenter::Start() {
    // The callback holds a Ref instead of this, so an injection that comes after the presenter's
    // destruction starts nothing.
    Ref<Presenter> self(this);
    onInjected_.GetTask().OnCompleted([self] {
        if (auto* p = self.get()) p->StartInternal().Forget();
    });
}

Task<> Presenter::StartInternal() {
    Ref<Presenter> self(this);
    auto loading = LoadFriendList();
    co_await loading;
    if (!self) co_return;
    auto* v = view.get();
    if (!v) co_return;
    // Events are subscribed after the first list load, so an invitation or page change cannot come
    // in before the lists exist. AddTo ties each subscription to this component.
    AddTo(v->OnClose().Subscribe([self](const Unit&) {
        if (auto* p = self.get()) p->HideAndDestroy().Forget();
    }),
          this);
    AddTo(v->OnInvite().Subscribe([self](const std::string& id) {
        if (auto* p = self.get()) p->Invite(id).Forget();
    }),
          this);
    AddTo(deps_.onMemberChanged.Subscribe([self](const Unit&) {
        if (auto* p = self.get()) p->LoadFriendList().Forget();
    }),
          this);
    if (auto* pages = paginationView.get()) {
        AddTo(pages->OnIndexChanged().Subscribe([self](int index) {
            if (auto* p = self.get()) p->SwitchPage(index).Forget();
        }),
              this);
    }
    AddTo(v->OnOpenProfile().Subscribe([self](const std::string& id) {
        if (auto* p = self.get()) p->OpenProfile(id).Forget();
    }),
          this);
}

Task<> Presenter::Show() {
    if (auto* v = view.get()) return v->Show();
    return Platform::Async::CompletedTask();
}

Task<> Presenter::Hide() {
    if (auto* v = view.get()) return v->Hide();
    return Platform::Async::CompletedTask();
}

Task<> Presenter::OnBack(bool& withSceneTransition) {
    withSceneTransition = false;
    return HideAndDestroy();
}

Task<> Presenter::HideAndDestroy() {
    auto* v = view.get();
    return UI::DialogParts::FadeOutAndDestroy(v ? v->fadeBehaviour : Ref<UI::FadeBehaviour>(), UI::DialogParts::ScreenRootObject(this));
}

// The team state is read after the friends have arrived, so the filter works with the latest
// members. From there on no await comes before both lists are rebuilt, so no other coroutine finds
// them half filled.
Task<> Presenter::LoadFriendList() {
    Ref<Presenter> self(this);
    UI::LoadingBarrierScope scope(deps_.loadingText);
    std::shared_ptr<const FriendList> friends;
    if (deps_.readFriends) {
        auto reading = deps_.readFriends();
        friends = co_await reading;
        if (!self) co_return;
    }
    const TeamState team = deps_.teamState ? deps_.teamState() : TeamState{};
    invitingPlayers_.clear();
    std::vector<std::string> members;
    if (team.joined) {
        invitingPlayers_ = team.invitingPlayers;
        members = team.members;
    }
    invitableFriends_.clear();
    if (friends) {
        for (const auto& entry : *friends) {
            // A friend needs FriendTag and must not be in the team. Of A (tagged), B (untagged)
            // and C (tagged, a member) only A stays. Someone already invited also stays, and
            // SwitchPage marks that row as a resend.
            const bool confirmed = std::find(entry.Tags.begin(), entry.Tags.end(), FriendTag) != entry.Tags.end();
            const bool member = std::find(members.begin(), members.end(), entry.FriendPlayFabId) != members.end();
            if (confirmed && !member) invitableFriends_.push_back(entry);
        }
    }
    if (auto* pages = paginationView.get()) pages->SetupPagination(static_cast<int>(invitableFriends_.size()), PageSize);
    // A reload returns to the first page, since the list may have become shorter. The rows are not
    // awaited, so this method can complete while they are still being added.
    SwitchPage(0).Forget();
}

Task<> Presenter::SwitchPage(int index) {
    Ref<Presenter> self(this);
    // A newer load (another page, a reload) makes this one stop before it adds another row.
    const int load = ++pageLoad_;
    // If this load took number 5 and a newer one raises pageLoad_ to 6, the check fails after the
    // next await and this load ends. self is tested first, so pageLoad_ is not read from a
    // destroyed presenter.
    auto current = [&] { return self && load == pageLoad_; };
    UI::LoadingBarrierScope scope(deps_.loadingText);
    auto* v = view.get();
    if (!v) co_return;
    v->SetNotFriendText(invitableFriends_.empty());
    v->Clear();

    FriendList page;
    const auto total = static_cast<long long>(invitableFriends_.size());
    // If PageSize were 20 with 45 friends, page 2 would run from 40 to min(45, 60) = 45 and hold 5
    // rows. Page 3 would start at 60, past the end, and stay empty, as a negative index does. The
    // wider type keeps the product from overflowing an int.
    const long long first = static_cast<long long>(index) * PageSize;
    if (index >= 0 && first < total) {
        const long long last = std::min(total, first + PageSize);
        page.assign(invitableFriends_.begin() + first, invitableFriends_.begin() + last);
    }
    // Copied because a reload can rebuild the members while this coroutine waits between rows.
    const auto inviting = invitingPlayers_;
    const Dependencies deps = deps_;
    for (const auto& entry : page) {
        const std::string id = entry.FriendPlayFabId;
        Profile profile;
        if (deps.readProfile) {
            auto reading = deps.readProfile(id);
            profile = co_await reading;
            if (!current()) co_return;
        }
        PublicProfile publicProfile;
        if (deps.readPublicProfile) {
            auto reading = deps.readPublicProfile(id);
            publicProfile = co_await reading;
            if (!current()) co_return;
        }
        ProfileTitle title;
        // The title id comes from the public profile, so this read has to follow that one and is
        // skipped without it.
        if (deps.readProfileTitle && publicProfile) {
            auto reading = deps.readProfileTitle(publicProfile->Title);
            title = co_await reading;
            if (!current()) co_return;
        }
        const bool resend = std::find(inviting.begin(), inviting.end(), id) != inviting.end();
        // Fetched again for each row, since the view may have gone during the awaits above.
        auto* target = view.get();
        if (!target) co_return;
        auto adding = target->Add(entry, profile ? profile->DisplayName : std::string(), publicProfile, title, resend);
        co_await adding;
        if (!current()) co_return;
    }
}

Task<> Presenter::Invite(std::string playerId) {
    Ref<Presenter> self(this);
    const TeamState team = deps_.teamState ? deps_.teamState() : TeamState{};
    if (team.joined) {
        // Leadership is checked first, so a plain member of a full team is told about not being
        // leader. Without a team neither check applies and the invitation goes ahead.
        const char* refusal = !team.isLeader ? NotLeaderMessage : team.full ? TeamFullMessage : nullptr;
        if (refusal) {
            if (deps_.notifyError) deps_.notifyError(ErrorTitle, refusal);
            co_return;
        }
    }
    if (deps_.invite) {
        auto inviting = deps_.invite(playerId);
        co_await inviting;
        if (!self) co_return;
    }
    // Reloads the team's invitations too, so the invited player's row can now show as a resend.
    auto loading = LoadFriendList();
    co_await loading;
}

Task<> Presenter::OpenProfile(std::string playerId) {
    Ref<Presenter> self(this);
    if (!deps_.createOtherPlayerProfile) co_return;
    auto creating = deps_.createOtherPlayerProfile(playerId);
    UI::UIRoot* root = co_await creating;
    // The root is null when there is no profile factory, and then no modal opens.
    if (!self || !root) co_return;
    if (deps_.doModal) deps_.doModal(root);
}

}  // namespace Orvik
