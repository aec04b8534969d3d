#pragma once
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Tutorial {

// The line that states the player's current task, with a mark that flashes once the task is done.
class TutorialTaskMessage : public Platform::Core::Behaviour {
public:
    // How long the achievement mark stays up before the line fades out, in seconds of game time.
    static constexpr double AchievedSeconds = 2.0;

    // Authored on the template.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Text> messageText;
    Platform::Core::Ref<UI::FadeBehaviour> achievementFader;

    TutorialTaskMessage() = default;
    TutorialTaskMessage(const TutorialTaskMessage& other)
        : Behaviour(other), fader(other.fader), messageText(other.messageText), achievementFader(other.achievementFader) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Sets the text and starts the fade-in; returns before it ends.
    void SetMessage(const std::string& message);
    // The mark's fade-in, AchievedSeconds, then the line's fade-out. A cancellation during the wait
    // ends it there, the mark left shown.
    Platform::Async::Task<> Achieve(Platform::Async::CancellationToken ct);
    // The line's fade-out; the token is not heeded, so a hide always completes.
    Platform::Async::Task<> Hide(Platform::Async::CancellationToken ct);
};

}  // namespace Orvik::Tutorial
