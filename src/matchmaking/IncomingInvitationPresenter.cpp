#include "src/matchmaking/IncomingInvitationPresenter.h"

#include <utility>

#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/matchmaking/BattleTeamSessionController.h"
#include "src/pubsub/IPubSubLogin.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/settings/AppSetting.h"
#include "src/strings/StringTable.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::AddTo;
using Platform::Reactive::Unit;

namespace {

Task<std::string> ReadPlayerName(std::shared_ptr<AzureWebPubSub::IPubSubLogin> login, std::string playerId) {
    RemoteAPI::APIContext context(login ? login->CurrentSession() : nullptr);
    auto reading = RemoteAPI::BackendAPI::GetPlayerProfile(context, playerId, AppSetting::DefaultPlayerName());
    const auto profile = co_await reading;
    co_return profile.DisplayName;
}

}  // namespace

void IncomingInvitationPresenter::Inject(Platform::DI::DiContainer& container) {
    Dependencies deps;
    auto controller = container.TryResolve<MatchMaking::BattleTeamSessionController>();
    auto login = container.TryResolve<AzureWebPubSub::IPubSubLogin>();
    auto strings = container.TryResolve<StringTable>();
    if (controller) {
        std::weak_ptr<MatchMaking::BattleTeamSessionController> weak = controller;
        deps.incomingInvitations = [weak] {
            auto c = weak.lock();
            return c ? c->IncomingInvitations() : std::vector<Invitation>{};
        };
        deps.acceptInvitation = [weak](Invitation invitation) {
            auto c = weak.lock();
            return c ? c->AcceptInvitation(std::move(invitation)) : Platform::Async::CompletedTask();
        };
        deps.declineInvitation = [weak](Invitation invitation) {
            auto c = weak.lock();
            return c ? c->DeclineInvitation(std::move(invitation)) : Platform::Async::CompletedTask();
        };
    }
    deps.readPlayerName = [login](std::string playerId) { return ReadPlayerName(login, std::move(playerId)); };
    if (strings) deps.loadingText = strings->GetLocalized(StringTableKey::NowLoading);
    Inject(std::move(deps));
}

void IncomingInvitationPresenter::Inject(Dependencies dependencies) {
    deps_ = std::move(dependencies);
    if (auto* v = view.get()) v->SetNameReader(deps_.readPlayerName);
    onInjected_.TrySetResult();
}

void IncomingInvitationPresenter::Start() {
    Ref<IncomingInvitationPresenter> self(this);
    onInjected_.GetTask().OnCompleted([self] {
        if (auto* p = self.get()) p->StartInternal().Forget();
    });
}

Task<> IncomingInvitationPresenter::StartInternal() {
    Ref<IncomingInvitationPresenter> self(this);
    auto updating = UpdateList();
    co_await updating;
    if (!self) co_return;
    auto* v = view.get();
    if (!v) co_return;
    AddTo(v->OnCloseButtonClicked().Take(1).Subscribe([self](const Unit&) {
        if (auto* p = self.get()) p->HideAndDestroy().Forget();
    }),
          this);
    AddTo(v->OnAccept().Subscribe([self](const Invitation& invitation) {
        if (auto* p = self.get()) p->AcceptInvitation(invitation).Forget();
    }),
          this);
    AddTo(v->OnDecline().Subscribe([self](const Invitation& invitation) {
        if (auto* p = self.get()) p->DeclineInvitation(invitation).Forget();
    }),
          this);
}

Task<> IncomingInvitationPresenter::Show() {
    if (auto* v = view.get()) return v->Show();
    return Platform::Async::CompletedTask();
}

Task<> IncomingInvitationPresenter::Hide() {
    if (auto* v = view.get()) return v->Hide();
    return Platform::Async::CompletedTask();
}

Task<> IncomingInvitationPresenter::OnBack(bool& withSceneTransition) {
    withSceneTransition = false;
    return HideAndDestroy();
}

Task<> IncomingInvitationPresenter::HideAndDestroy() {
    // One close at a time: the close button, the back key and an accept may all ask.
    if (closing_) return Platform::Async::CompletedTask();
    closing_ = true;
    if (auto* v = view.get()) return v->HideAndDestroy();
    return Platform::Async::CompletedTask();
}

Task<> IncomingInvitationPresenter::UpdateList() {
    auto* v = view.get();
    if (!v) return Platform::Async::CompletedTask();
    v->Clear();
    if (deps_.incomingInvitations) {
        for (const auto& invitation : deps_.incomingInvitations()) v->Add(invitation, deps_.loadingText);
    }
    return Platform::Async::CompletedTask();
}

Task<> IncomingInvitationPresenter::AcceptInvitation(Invitation invitation) {
    Ref<IncomingInvitationPresenter> self(this);
    if (deps_.acceptInvitation) {
        auto accepting = deps_.acceptInvitation(invitation);
        co_await accepting;
        if (!self) co_return;
    }
    HideAndDestroy().Forget();
}

Task<> IncomingInvitationPresenter::DeclineInvitation(Invitation invitation) {
    Ref<IncomingInvitationPresenter> self(this);
    if (deps_.declineInvitation) {
        auto declining = deps_.declineInvitation(invitation);
        co_await declining;
        if (!self) co_return;
    }
    auto updating = UpdateList();
    co_await updating;
}

}  // namespace Orvik
