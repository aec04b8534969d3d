#pragma once
#include <cstdint>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "src/ui/FadeBehaviour.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::UI {

// The overlay over everything while the client waits: an input mask over the whole screen and,
// when there is something to say, a text panel. A mask request acts at once; showing and hiding
// the panel are jobs on a queue of one waiting slot, so a job not yet started is replaced by a
// later one.
class LoadingBarrier : public FadeBehaviour {
public:
    enum class BarrierState : int32_t { Mask = 0, Show = 1, Hide = 2 };

    // Authored.
    Platform::Core::Ref<Platform::Core::GameObject> mask;
    Platform::Core::Ref<Platform::Core::GameObject> textRoot;
    Platform::Core::Ref<Platform::UI::Text> loadingText;

    LoadingBarrier() = default;
    // A copy takes the authored fields and starts hidden.
    LoadingBarrier(const LoadingBarrier& other)
        : FadeBehaviour(other), mask(other.mask), textRoot(other.textRoot), loadingText(other.loadingText) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override {
        FadeBehaviour::RemapReferences(map);
        mask = map.Map(mask.get());
        textRoot = map.Map(textRoot.get());
        loadingText = map.Map(loadingText.get());
    }

    BarrierState CurrentBarrierState() const { return currentBarrierState; }
    // An empty text blocks input only; a text shows the panel with it.
    void Enable(const std::string& text);
    void Disable();

protected:
    void Update() override;
    void OnDestroy() override;

    // Stores and acts on a state other than the current one; throws std::out_of_range for a value
    // outside the enumeration.
    void UpdateState(BarrierState state);

private:
    Platform::Async::Task<> ShowJob(Platform::Async::CancellationToken token);
    Platform::Async::Task<> HideJob(Platform::Async::CancellationToken token);

    TaskQueue queue{1, 1};
    BarrierState currentBarrierState = BarrierState::Hide;
};

}  // namespace Orvik::UI
