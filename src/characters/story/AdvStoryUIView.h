#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"

namespace Platform::Scenario {
class BacklogManager;
class ScenarioEngine;
}  // namespace Platform::Scenario
namespace Platform::UI {
class Toggle;
}
namespace Orvik {
class AssetLoader;
}

namespace Orvik::Characters {

class StoryScenarioEngineStarter;

// The story view: the scenario engine, its starter and backlog, and the four story controls.
// While it lives the background music is paused.
class AdvStoryUIView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Toggle> backlogToggle;
    Platform::Core::Ref<Platform::UI::Toggle> hideWindowToggle;
    Platform::Core::Ref<Platform::UI::Toggle> autoToggle;
    Platform::Core::Ref<Platform::UI::Toggle> skipToggle;
    Platform::Core::Ref<Platform::Scenario::ScenarioEngine> scenarioEngine;
    Platform::Core::Ref<StoryScenarioEngineStarter> scenarioEngineStarter;
    Platform::Core::Ref<Platform::Scenario::BacklogManager> backlogManager;

    AdvStoryUIView();
    // A copy takes the authored fields; its loader is its own.
    AdvStoryUIView(const AdvStoryUIView& other);
    ~AdvStoryUIView() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Scenario::ScenarioEngine* ScenarioEngine() const;
    Platform::Scenario::BacklogManager* BacklogManager() const;

    // Each first gives the toggle's state, then every change.
    Platform::Reactive::Observable<bool> OnBacklogToggleClicked() const;
    Platform::Reactive::Observable<bool> OnHideWindowToggleClicked() const;
    Platform::Reactive::Observable<bool> OnAutoToggleClicked() const;
    Platform::Reactive::Observable<bool> OnSkipToggleClicked() const;

    // Loads the data, pauses the music and boots the engine.
    Platform::Async::Task<> ScenarioLoad(Platform::Assets::AssetReference reference);
    void StartGame();

    // True between ScenarioLoad pausing the music and the view going.
    bool PausedMusic() const { return pausedMusic; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<AssetLoader> assetLoader;
    bool pausedMusic = false;
};

}  // namespace Orvik::Characters
