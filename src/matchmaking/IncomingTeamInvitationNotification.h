#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/ui/FadeBehaviour.h"
#include "src/utils/ParameterCorrection.h"

namespace Orvik {

// The notice of a team invitation over whatever screen shows: a message and three buttons (hold,
// accept, decline) whose clicks it only reports. It survives scene loads; Show keeps it up until
// cancelled and then hides it, once, unless it is already going.
class IncomingTeamInvitationNotification : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fadeBehaviour;
    Platform::Core::Ref<Platform::UI::Text> messageText;
    Platform::Core::Ref<Platform::UI::Button> pendButton;
    Platform::Core::Ref<Platform::UI::Button> acceptButton;
    Platform::Core::Ref<Platform::UI::Button> declineButton;

    IncomingTeamInvitationNotification() = default;
    // A copy takes the authored fields; its flag and cancellation are its own.
    IncomingTeamInvitationNotification(const IncomingTeamInvitationNotification& other);
    ~IncomingTeamInvitationNotification() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Clicks of the three buttons; each stream ends when the notice is destroyed.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnPend() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnAccept() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDecline() const;

    // Shows the text and waits for `cancellation` or the notice's destruction. Never completes
    // normally: it ends with the cancellation (or the fade's failure), after hiding the notice
    // unless the notice is being destroyed.
    Platform::Async::Task<> Show(std::string text, Platform::Async::CancellationToken cancellation);
    // Fades out and destroys; does nothing while already doing so or once destroyed.
    Platform::Async::Task<> HideAndDestroy();

    bool Destroying() const { return destroying_->Value; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Reactive::Observable<Platform::Reactive::Unit> Clicks(const Platform::Core::Ref<Platform::UI::Button>& button) const;

    Platform::Reactive::Subject<Platform::Reactive::Unit> onDestroyed_;
    std::shared_ptr<Utils::ReferencedBool> destroying_ = std::make_shared<Utils::ReferencedBool>();
    // The notice's own cancellation: cancelled when its object is destroyed.
    std::optional<Platform::Async::CancellationTokenSource> cts_;
};

}  // namespace Orvik
