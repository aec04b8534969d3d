#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scenes/SceneReference.h"
#include "src/battle/hud/ButtonActionType.h"
#include "src/data/PlayerRole.h"

namespace Platform::Core {
class GameObject;
}
namespace Orvik::UI {
class LoadingBarrier3D;
}
namespace Orvik::Repository {
class TutorialProgressionRepository;
}
namespace Orvik::Network {
class OrvikServer;
}
namespace Orvik::Battle {
class AutoUnlocker;
class InGameInputView;
}  // namespace Orvik::Battle

namespace Orvik::Tutorial {

class BattleTutorialCameraManager;
class BattleTutorialCharacterManager;
class BattleTutorialMarkerManager;
class TutorialCharacterMessageAsyncFactory;
class TutorialTaskMessage;
class TutorialTaskMessageAsyncFactory;

// What every step works through: the 3-D fades, the task line and the character messages, the
// battle controls' mask and input switch, the managers of markers, characters and cameras, and
// Finish, which records the tutorial and leaves the battle for the next scene.
class BattleTutorialContext : public Platform::Core::Behaviour {
public:
    BattleTutorialContext();
    BattleTutorialContext(const BattleTutorialContext& other);
    ~BattleTutorialContext() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Authored: the auto-unlocker the unlock steps place at a lock device.
    Platform::Core::Ref<Battle::AutoUnlocker> autoUnlockerTemplate;

    // Covers the 3-D view; at once without an overlay.
    Platform::Async::Task<> FadeOut3DScene();
    // Queues the overlay's hiding and returns at once.
    Platform::Async::Task<> FadeIn3DScene();

    // Hides and destroys the task line on screen, then shows a new one with `message`.
    Platform::Async::Task<> SetTask(std::string message, Platform::Async::CancellationToken ct);
    // The current task's achievement, then its removal; a task must be set.
    Platform::Async::Task<> AchieveTask(Platform::Async::CancellationToken ct);
    // A character message of its own for `duration` seconds of game time.
    Platform::Async::Task<> ShowMessage(Platform::Assets::AssetReference characterImage, std::string message, float duration,
                                        Platform::Async::CancellationToken ct);

    // On the scene's battle input view; nothing without one.
    void SetButtonActionMask(Battle::ButtonActionType mask);
    void EnableInput(bool value);

    // Records the taught side's tutorial as done (the analytics flag from IsCompleteTutorial),
    // finishes the session, shuts the network down and starts loading the next scene.
    // std::out_of_range for a role other than the two, before anything is written. A call while one
    // runs joins it.
    Platform::Async::Task<> Finish();

    void SetRole(SharedModels::PlayerRole role) { playerRole_ = role; }
    SharedModels::PlayerRole Role() const { return playerRole_; }

    void Inject3dSceneFader(UI::LoadingBarrier3D* loadingBarrier3D);
    void Inject(std::shared_ptr<TutorialTaskMessageAsyncFactory> tutorialTaskMessageAsyncFactory,
                std::shared_ptr<TutorialCharacterMessageAsyncFactory> tutorialCharacterMessageAsyncFactory,
                Platform::Scenes::SceneReference nextSceneAssetReference,
                std::shared_ptr<Repository::TutorialProgressionRepository> tutorialProgressionRepository);

    // Created with this context on first use.
    BattleTutorialMarkerManager& MarkerManager();
    BattleTutorialCharacterManager& CharacterManager();
    BattleTutorialCameraManager& CameraManager();
    const Battle::AutoUnlocker* AutoUnlockerTemplate() const;
    // The first server among the scene objects, searched at every read; none when there is none.
    Network::OrvikServer* OrvikServer() const;
    // The task line on screen, or none.
    TutorialTaskMessage* CurrentTutorialTaskMessage() const;

    // False once the tutorial is left by retiring.
    bool IsCompleteTutorial = true;

private:
    Battle::InGameInputView* InputView() const;
    Platform::Async::Task<> FinishOnce();

    Platform::Core::Ref<UI::LoadingBarrier3D> loadingBarrier3D_;
    std::shared_ptr<TutorialTaskMessageAsyncFactory> tutorialTaskMessageAsyncFactory_;
    std::shared_ptr<TutorialCharacterMessageAsyncFactory> tutorialCharacterMessageAsyncFactory_;
    Platform::Scenes::SceneReference nextSceneAssetReference_;
    std::shared_ptr<Repository::TutorialProgressionRepository> tutorialProgressionRepository_;
    std::unique_ptr<BattleTutorialMarkerManager> markerManager_;
    std::unique_ptr<BattleTutorialCharacterManager> characterManager_;
    std::unique_ptr<BattleTutorialCameraManager> cameraManager_;
    Platform::Core::Ref<TutorialTaskMessage> currentTutorialTaskMessage_;
    SharedModels::PlayerRole playerRole_ = SharedModels::PlayerRole::Survivor;
    std::optional<Platform::Async::Task<>> finishing_;
};

}  // namespace Orvik::Tutorial
