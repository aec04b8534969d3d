#include "src/matchmaking/IncomingTeamInvitationNotification.h"

#include <exception>

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/GameObject.h"
#include "src/ui/DialogParts.h"

namespace Orvik {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

IncomingTeamInvitationNotification::IncomingTeamInvitationNotification(const IncomingTeamInvitationNotification& other)
    : Behaviour(other),
      fadeBehaviour(other.fadeBehaviour),
      messageText(other.messageText),
      pendButton(other.pendButton),
      acceptButton(other.acceptButton),
      declineButton(other.declineButton) {}

IncomingTeamInvitationNotification::~IncomingTeamInvitationNotification() = default;

void IncomingTeamInvitationNotification::RemapReferences(const Platform::Core::CloneMap& map) {
    fadeBehaviour = map.Map(fadeBehaviour.get());
    messageText = map.Map(messageText.get());
    pendButton = map.Map(pendButton.get());
    acceptButton = map.Map(acceptButton.get());
    declineButton = map.Map(declineButton.get());
}

void IncomingTeamInvitationNotification::Awake() {
    cts_.emplace();
    // The notice stays up while the player moves between screens.
    Platform::Core::Object::DontDestroyOnLoad(gameObject());
}

void IncomingTeamInvitationNotification::OnDestroy() {
    if (cts_) {
        cts_->Cancel();
        cts_->Dispose();
    }
    onDestroyed_.OnNext(Unit{});
    onDestroyed_.OnCompleted();
}

Observable<Unit> IncomingTeamInvitationNotification::Clicks(const Ref<Platform::UI::Button>& button) const {
    return UI::DialogParts::Clicks(button).TakeUntil(onDestroyed_.AsObservable());
}

Observable<Unit> IncomingTeamInvitationNotification::OnPend() const { return Clicks(pendButton); }
Observable<Unit> IncomingTeamInvitationNotification::OnAccept() const { return Clicks(acceptButton); }
Observable<Unit> IncomingTeamInvitationNotification::OnDecline() const { return Clicks(declineButton); }

Task<> IncomingTeamInvitationNotification::Show(std::string text, CancellationToken cancellation) {
    Ref<IncomingTeamInvitationNotification> self(this);
    if (!cts_) cts_.emplace();
    const CancellationToken own = cts_->Token();
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(own, cancellation);
    if (auto* label = messageText.get()) label->SetText(std::move(text));

    std::exception_ptr ended;
    try {
        auto fadeIn = UI::DialogParts::Fade(fadeBehaviour, true);
        co_await fadeIn;
        linked.Token().ThrowIfCancellationRequested();
        // Only the token's registration holds the source, so a notice nobody cancels frees this flow.
        Platform::Async::TaskCompletionSource<> cancelled;
        linked.Token().Register([cancelled] { cancelled.TrySetCanceled(); });
        auto waiting = cancelled.GetTask();
        co_await waiting;
        ended = std::make_exception_ptr(Platform::Async::OperationCanceledException());
    } catch (...) {
        ended = std::current_exception();
    }
    if (self && !own.IsCancellationRequested()) {
        auto hiding = HideAndDestroy();
        co_await hiding;
    }
    linked.Dispose();
    std::rethrow_exception(ended);
}

Task<> IncomingTeamInvitationNotification::HideAndDestroy() {
    Ref<IncomingTeamInvitationNotification> self(this);
    if (destroying_->Value || !gameObject()) co_return;
    auto destroying = destroying_;
    Utils::BoolScope scope(*destroying);
    auto* go = gameObject();
    Ref<Platform::Core::GameObject> object(go);
    auto fadeOut = UI::DialogParts::Fade(fadeBehaviour, false);
    co_await fadeOut;
    if (auto* g = object.get()) Platform::Core::Object::Destroy(g);
}

}  // namespace Orvik
