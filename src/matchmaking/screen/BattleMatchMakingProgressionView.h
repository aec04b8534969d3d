#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/ui/Text.h"

namespace Orvik {

// The search progress panel: the elapsed time since the search started and a fixed message.
class BattleMatchMakingProgressionView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> timeText;
    Platform::Core::Ref<Platform::UI::Text> messageText;

    BattleMatchMakingProgressionView() = default;
    BattleMatchMakingProgressionView(const BattleMatchMakingProgressionView& other)
        : Behaviour(other), timeText(other.timeText), messageText(other.messageText) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // "0:00" at once and again one second later (the ticks are numbered from 0), then one more a second.
    void StartCount();
    // Leaves the text as it stands.
    void StopCount();
    void SetMessage(const std::string& text);
    bool Counting() const { return static_cast<bool>(count_); }

    // "{0}:{1:00}": whole minutes unpadded, seconds padded to two digits.
    static std::string FormatElapsed(std::int64_t seconds);

protected:
    void OnDestroy() override;

private:
    void ShowElapsed(std::int64_t seconds);

    Platform::Reactive::DisposablePtr count_;
};

}  // namespace Orvik
