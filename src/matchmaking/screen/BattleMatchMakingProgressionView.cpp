/*
 * Runs the elapsed-time display of a search. StartCount subscribes to a one-second ticker whose
 * ticks pass through ShowElapsed and FormatElapsed into the time label, and the subscription held
 * in count_ is what StopCount and OnDestroy release.
 */
#include "src/matchmaking/screen/BattleMatchMakingProgressionView.h"

#include <cstdio>

#include "platform/reactive/FrameObservables.h"
#include "platform/reactive/Operators.h"

namespace Orvik {

void BattleMatchMakingProgressionView::RemapReferences(const Platform::Core::CloneMap& map) {
    timeText = map.Map(timeText.get());
    messageText = map.Map(messageText.get());
}

// Minutes are not folded into hours: 3725 seconds gives 62 and 5, so "62:05". Negative input reads
// as "0:00".
std::string BattleMatchMakingProgressionView::FormatElapsed(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
    return text;
}

void BattleMatchMakingProgressionView::StartCount() {
    // Restarting drops the earlier ticker first, otherwise two would write to the same label.
    StopCount();
    Platform::Core::Ref<BattleMatchMakingProgressionView> self(this);
    // The first tick carries 0 as the start did, so the display holds 0:00 for two seconds.
    count_ = Platform::Reactive::Interval(1.0).StartWith(0L).Subscribe([self](long t) {
        if (auto* view = self.get()) view->ShowElapsed(t);
    });
}

void BattleMatchMakingProgressionView::StopCount() {
    if (!count_) return;
    // count_ is emptied before Dispose runs, so Counting() is already false and a nested StopCount
    // returns at the guard.
    auto count = std::move(count_);
    count_.reset();
    count->Dispose();
}

void BattleMatchMakingProgressionView::SetMessage(const std::string& text) {
    if (auto* label = messageText.get()) label->SetText(text);
}

void BattleMatchMakingProgressionView::ShowElapsed(std::int64_t seconds) {
    if (auto* label = timeText.get()) label->SetText(FormatElapsed(seconds));
}

void BattleMatchMakingProgressionView::OnDestroy() { StopCount(); }

}  // namespace Orvik
