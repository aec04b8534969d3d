#pragma once
#include <deque>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "src/battle/hud/result/views/BattleResultGrowthLogItemView.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::Battle {

// A short list of log lines that appear one after another, each holding the list for a moment,
// with the oldest fading out once the list is full.
class BattleResultGrowthLogView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<BattleResultGrowthLogItemView> itemTemplate;
    Platform::Core::Ref<Platform::Core::Transform> content;
    float maxLines = 2.0f;
    float minimumDurationPerItem = 0.3f;

    BattleResultGrowthLogView() = default;
    BattleResultGrowthLogView(const BattleResultGrowthLogView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Queues one line and returns at once.
    void AddLog(std::string text);
    // The lines shown, oldest first.
    const std::deque<Platform::Core::Ref<BattleResultGrowthLogItemView>>& Lines() const { return lines; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> AddLogJob(std::string text, Platform::Async::CancellationToken cancellation);

    TaskQueue taskQueue{99, 1};
    std::deque<Platform::Core::Ref<BattleResultGrowthLogItemView>> lines;
};

}  // namespace Orvik::Battle
