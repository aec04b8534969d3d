#pragma once
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/scenes/SceneReference.h"

namespace Orvik::UI {
class LoadingBarrier3D;
}
namespace Orvik::Repository {
class TutorialProgressionRepository;
}

namespace Orvik::Tutorial {

class BattleTutorialContext;
class TutorialCharacterMessageAsyncFactory;
class TutorialScenario;
class TutorialTaskMessageAsyncFactory;

// Holds the two scripts and plays the taught side's, one at a time, when the starter asks.
class BattleTutorialPlayer : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    BattleTutorialPlayer();
    BattleTutorialPlayer(const BattleTutorialPlayer& other);
    ~BattleTutorialPlayer() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Authored.
    Platform::Core::Ref<TutorialScenario> killerScenario;
    Platform::Core::Ref<TutorialScenario> survivorScenario;
    Platform::Core::Ref<BattleTutorialContext> context;

    // The overlay, the two widget factories, the home scene (by its id) and the progression.
    void Inject(Platform::DI::DiContainer& container) override;

    // Set the side and start its script without waiting.
    void PlayKillerTutorial();
    void PlaySurvivorTutorial();
    // Cancels the running script, hands the context its services, then plays `scenario`.
    Platform::Async::Task<> Play(TutorialScenario* scenario);
    void ClearAllMarkers();

protected:
    void OnDestroy() override;

private:
    Platform::Core::Ref<UI::LoadingBarrier3D> loadingBarrier3D_;
    std::shared_ptr<TutorialTaskMessageAsyncFactory> tutorialTaskMessageAsyncFactory_;
    std::shared_ptr<TutorialCharacterMessageAsyncFactory> tutorialCharacterMessageAsyncFactory_;
    Platform::Scenes::SceneReference homeAssetReference_;
    std::shared_ptr<Repository::TutorialProgressionRepository> tutorialProgressionRepository_;
    std::shared_ptr<Platform::Async::CancellationTokenSource> cts_;
};

}  // namespace Orvik::Tutorial
