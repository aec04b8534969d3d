#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "src/models/AchievementModel.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Home {

// One achievement reward strip: its text and progress, shown once for a while, then gone. It
// survives scene changes, so a change of the main scene does not cut it off.
class NotificationTicker : public Platform::Core::Behaviour {
public:
    // Authored on the template.
    Platform::Core::Ref<UI::FadeBehaviour> fadeBehaviour;
    Platform::Core::Ref<Platform::UI::Text> messageText;
    Platform::Core::Ref<Platform::UI::Text> countText;

    NotificationTicker() = default;
    NotificationTicker(const NotificationTicker& other)
        : Behaviour(other), fadeBehaviour(other.fadeBehaviour), messageText(other.messageText), countText(other.countText) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Fades in with the reward of `rewardId`, waits `duration` seconds of game time, fades out and
    // destroys its object. std::invalid_argument when the achievement holds no such reward.
    Platform::Async::Task<> Show(std::string rewardId, AchievementModel achievementModel, float duration);

    // The description with every "{n}" as the count.
    static std::string FormatMessage(const std::string& description, std::int32_t count);

protected:
    void Awake() override;
};

}  // namespace Orvik::Home
