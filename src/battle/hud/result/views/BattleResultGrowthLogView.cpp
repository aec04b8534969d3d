/*
 * Turns each added text into a queued job that makes room, clones the template, shows the line and
 * holds the queue for a minimum time. Update drives the queue and OnDestroy disposes of it. The
 * list of lines is changed only inside the job.
 */
#include "src/battle/hud/result/views/BattleResultGrowthLogView.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Orvik::Battle {

// The queue and the lines are not copied: a copy sharing the lines would fade out and destroy the
// original's.
BattleResultGrowthLogView::BattleResultGrowthLogView(const BattleResultGrowthLogView& other)
    : Behaviour(other),
      itemTemplate(other.itemTemplate),
      content(other.content),
      maxLines(other.maxLines),
      minimumDurationPerItem(other.minimumDurationPerItem) {}

void BattleResultGrowthLogView::RemapReferences(const Platform::Core::CloneMap& map) {
    itemTemplate = map.Map(itemTemplate.get());
    content = map.Map(content.get());
}

void BattleResultGrowthLogView::Awake() {
    if (auto* item = itemTemplate.get()) item->gameObject()->SetActive(false);
}

void BattleResultGrowthLogView::Update() { taskQueue.Update(); }

void BattleResultGrowthLogView::OnDestroy() { taskQueue.Dispose(); }

void BattleResultGrowthLogView::AddLog(std::string text) {
    // The queue ends with the view, so its jobs never outlive it.
    taskQueue.Enqueue([this, text = std::move(text)](Platform::Async::CancellationToken cancellation) {
        // The text is passed by value, so the coroutine keeps its own copy while it waits.
        return AddLogJob(text, cancellation);
    });
}

Platform::Async::Task<> BattleResultGrowthLogView::AddLogJob(std::string text, Platform::Async::CancellationToken cancellation) {
    // With maxLines 2 and two lines shown, 2 >= 2 drops one and the new line makes two again. The
    // empty test ends the loop when maxLines is 0 or less.
    while (!lines.empty() && static_cast<float>(lines.size()) >= maxLines) {
        auto oldest = lines.front();
        lines.pop_front();
        // Not awaited, so the old line fades while the new one opens.
        if (auto* line = oldest.get()) line->HideAndDestroy().Forget();
    }
    auto* original = itemTemplate.get();
    if (!original) co_return;
    auto* item = Platform::Core::Instantiate(original, content.get());
    if (!item) co_return;
    Platform::Core::Ref<BattleResultGrowthLogItemView> line(item);
    lines.push_back(line);
    item->gameObject()->SetActive(true);
    item->SetText(std::move(text));
    const float addAt = Platform::Core::Time::unscaledTime();
    co_await item->Show();
    // Counted from before Show: added at 10.0 with a minimum of 0.3, a line whose Show ends at
    // 10.5 is held no longer.
    const float until = addAt + minimumDurationPerItem;
    auto held = Platform::Async::WaitUntil([until] { return Platform::Core::Time::unscaledTime() >= until; },
                                           Platform::Async::PlayerLoopTiming::Update, cancellation);
    co_await held;
}

}  // namespace Orvik::Battle
