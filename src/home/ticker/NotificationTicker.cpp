/*
 * Runs one reward strip from its texts to its own destruction. Show finds the reward, fills the
 * texts, fades in, waits, fades out and destroys the object, while Awake keeps that object across
 * scene loads. Because the object can still be destroyed from outside during any await, the later
 * steps reach it through a Ref and not through this.
 */
#include "src/home/ticker/NotificationTicker.h"

#include <algorithm>
#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/GameObject.h"

namespace Orvik::Home {

using Platform::Async::Task;
using Platform::Core::Ref;

void NotificationTicker::RemapReferences(const Platform::Core::CloneMap& map) {
    fadeBehaviour = map.Map(fadeBehaviour.get());
    messageText = map.Map(messageText.get());
    countText = map.Map(countText.get());
}

void NotificationTicker::Awake() { Platform::Core::Object::DontDestroyOnLoad(gameObject()); }

std::string NotificationTicker::FormatMessage(const std::string& description, std::int32_t count) {
    static constexpr std::string_view placeholder = "{n}";
    const auto value = std::to_string(count);
    std::string out;
    out.reserve(description.size());
    std::size_t from = 0;
    // The search goes on behind each placeholder and reads only the description, so inserted
    // digits are not scanned again. "Win {n} of {n}" with 3 gives "Win 3 of 3"; a text without a
    // placeholder comes back unchanged.
    for (auto at = description.find(placeholder); at != std::string::npos; at = description.find(placeholder, from)) {
        out.append(description, from, at - from).append(value);
        from = at + placeholder.size();
    }
    return out.append(description, from, std::string::npos);
}

// The id and the model are taken by value, so they live in the coroutine's frame and do not depend
// on the caller's copies.
Task<> NotificationTicker::Show(std::string rewardId, AchievementModel achievementModel, float duration) {
    const auto& rewards = achievementModel.Rewards;
    auto reward = std::find_if(rewards.begin(), rewards.end(), [&](const auto& r) { return r.RewardId == rewardId; });
    // Thrown before a text is set or a fade begins, and carried by the task, since this is a
    // coroutine.
    if (reward == rewards.end()) throw std::invalid_argument("The achievement holds no reward " + rewardId);
    const auto count = reward->Count;
    // Progress against the reward's count, such as "3/10". Either text may be absent and is then
    // skipped.
    if (auto* text = countText.get()) text->SetText(std::to_string(achievementModel.CurrentValue) + "/" + std::to_string(count));
    if (auto* text = messageText.get()) text->SetText(FormatMessage(achievementModel.Master.Description, count));

    Ref<NotificationTicker> self(this);
    // Taken before the first await, while this is sure to exist; it ends the wait below when the
    // object is destroyed.
    auto destroyed = Platform::Async::GetCancellationTokenOnDestroy(this);
    if (auto* fader = fadeBehaviour.get()) {
        auto fadeIn = fader->FadeIn();
        co_await fadeIn;
    }
    co_await Platform::Async::Delay(duration, destroyed);
    // Both the component and its fader are looked up anew, as either may have gone during the
    // wait.
    if (auto* fader = self.get() ? self->fadeBehaviour.get() : nullptr) {
        auto fadeOut = fader->FadeOut();
        co_await fadeOut;
    }
    if (auto* ticker = self.get()) Platform::Core::Object::Destroy(ticker->gameObject());
}

}  // namespace Orvik::Home
