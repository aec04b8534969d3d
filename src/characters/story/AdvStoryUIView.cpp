/*
 * Takes a story from its asset reference to a booted engine and turns the four toggles into value
 * streams. ScenarioLoad fetches the data through the view's own loader, gives it to the starter,
 * pauses the music and waits for the boot. StartGame is a separate call that does not look at
 * whether a load has run, so await ScenarioLoad first. The pausedMusic flag ties ScenarioLoad to
 * OnDestroy, which resumes only music this view has paused.
 */
#include "src/characters/story/AdvStoryUIView.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/scenario/BacklogManager.h"
#include "platform/scenario/ScenarioData.h"
#include "platform/scenario/ScenarioEngine.h"
#include "platform/ui/Toggle.h"
#include "src/addressable/AssetLoader.h"
#include "src/characters/story/StoryScenarioEngineStarter.h"
#include "src/sound/BGMPlayer.h"

namespace Orvik::Characters {

using Platform::Core::Ref;

namespace {

// The name serves only the error text: an unset backlog toggle throws "The story view has no
// backlog toggle". The throw comes when the stream is asked for, before anyone subscribes.
Platform::Reactive::Observable<bool> ValuesOf(const Ref<Platform::UI::Toggle>& toggle, const char* name) {
    auto* live = toggle.get();
    if (!live) throw std::logic_error(std::string("The story view has no ") + name);
    return live->OnValueChangedAsObservable();
}

}  // namespace

AdvStoryUIView::AdvStoryUIView() : assetLoader(std::make_shared<AssetLoader>()) {}

// pausedMusic is left out on purpose of the list, so it starts false: a copy of a view that paused
// the music will not resume it. The separate loader keeps one view's Dispose from touching the
// other's.
AdvStoryUIView::AdvStoryUIView(const AdvStoryUIView& other)
    : Behaviour(other),
      backlogToggle(other.backlogToggle),
      hideWindowToggle(other.hideWindowToggle),
      autoToggle(other.autoToggle),
      skipToggle(other.skipToggle),
      scenarioEngine(other.scenarioEngine),
      scenarioEngineStarter(other.scenarioEngineStarter),
      backlogManager(other.backlogManager),
      assetLoader(std::make_shared<AssetLoader>()) {}

// After OnDestroy this is a second Dispose on the same loader, so Dispose has to bear repeated
// calls. It also covers a view destroyed without OnDestroy having run.
AdvStoryUIView::~AdvStoryUIView() { assetLoader->Dispose(); }

void AdvStoryUIView::RemapReferences(const Platform::Core::CloneMap& map) {
    backlogToggle = map.Map(backlogToggle.get());
    hideWindowToggle = map.Map(hideWindowToggle.get());
    autoToggle = map.Map(autoToggle.get());
    skipToggle = map.Map(skipToggle.get());
    scenarioEngine = map.Map(scenarioEngine.get());
    scenarioEngineStarter = map.Map(scenarioEngineStarter.get());
    backlogManager = map.Map(backlogManager.get());
}

Platform::Scenario::ScenarioEngine* AdvStoryUIView::ScenarioEngine() const { return scenarioEngine.get(); }
Platform::Scenario::BacklogManager* AdvStoryUIView::BacklogManager() const { return backlogManager.get(); }

Platform::Reactive::Observable<bool> AdvStoryUIView::OnBacklogToggleClicked() const { return ValuesOf(backlogToggle, "backlog toggle"); }
Platform::Reactive::Observable<bool> AdvStoryUIView::OnHideWindowToggleClicked() const {
    return ValuesOf(hideWindowToggle, "hide window toggle");
}
Platform::Reactive::Observable<bool> AdvStoryUIView::OnAutoToggleClicked() const { return ValuesOf(autoToggle, "auto toggle"); }
Platform::Reactive::Observable<bool> AdvStoryUIView::OnSkipToggleClicked() const { return ValuesOf(skipToggle, "skip toggle"); }

Platform::Async::Task<> AdvStoryUIView::ScenarioLoad(Platform::Assets::AssetReference reference) {
    Ref<AdvStoryUIView> self(this);
    // The coroutine's own share keeps the loader object in existence if the view is destroyed
    // during the await.
    auto loader = assetLoader;
    auto load = loader->LoadAsync<Platform::Scenario::ScenarioData>(reference.GetRuntimeKey());
    auto data = co_await load;
    // Has to come before any member is touched, since the view may have gone while the data
    // loaded.
    if (!self) co_return;
    // This check and the starter check stand before the pause, so a load that fails here leaves
    // the music playing.
    if (!data) throw std::runtime_error("No scenario data at " + reference.GetRuntimeKey().Text());
    auto* starter = scenarioEngineStarter.get();
    if (!starter) throw std::logic_error("The story view has no engine starter");
    // Must precede LoadEngineAsync, which throws when it has no scenario data.
    starter->SetScenarios(std::move(data));
    Sound::BGMPlayer::Instance()->Pause();
    // Set before the boot is awaited: if the boot throws or the view goes meanwhile, OnDestroy
    // still knows to resume. Nothing after that await uses a member, so self needs no second
    // check.
    pausedMusic = true;
    auto boot = starter->LoadEngineAsync();
    co_await boot;
}

void AdvStoryUIView::StartGame() {
    auto* engine = scenarioEngine.get();
    if (!engine) throw std::logic_error("The story view has no scenario engine");
    engine->StartGame();
}

void AdvStoryUIView::OnDestroy() {
    // The music that was paused plays again, then the data goes.
    auto* engine = Platform::Core::Engine::Current();
    // Skipped during shutdown, so the player is not asked for while the engine is being torn down.
    if (pausedMusic && engine && !engine->IsShuttingDown()) Sound::BGMPlayer::Instance()->Resume();
    pausedMusic = false;
    assetLoader->Dispose();
}

}  // namespace Orvik::Characters
