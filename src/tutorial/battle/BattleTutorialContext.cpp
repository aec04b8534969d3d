/*
 * Serves as the object tutorial steps work through: it shows task lines and character messages,
 * gates the player's input, owns the marker, character and camera managers, and finishes the
 * tutorial. Inject has to run before SetTask, ShowMessage or Finish, which throw without their
 * factory or repository. The coroutines copy what they need or hold it in Refs before they await,
 * because the scene and this object may go while they are suspended. The input view and the server
 * are not stored but searched for at each use.
 */
#include "src/tutorial/battle/BattleTutorialContext.h"

#include <stdexcept>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "src/app/App.h"
#include "src/app/AttributionController.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/login/Authentication.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/remoteapi/APIContext.h"
#include "src/repositories/TutorialProgressionRepository.h"
#include "src/tutorial/TutorialCharacterMessageAsyncFactory.h"
#include "src/tutorial/TutorialTaskMessageAsyncFactory.h"
#include "src/tutorial/battle/BattleTutorialCameraManager.h"
#include "src/tutorial/battle/BattleTutorialCharacterManager.h"
#include "src/tutorial/battle/BattleTutorialMarkerManager.h"
#include "src/tutorial/widgets/TutorialCharacterMessage.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"
#include "src/ui/LoadingBarrier3D.h"

namespace Orvik::Tutorial {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::Ref;
using Role = SharedModels::PlayerRole;

namespace {

// A linear search over the engine's game objects: the first match wins, and null means there is
// none.
template <class T>
T* FindFirst() {
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects()) {
        // An object already marked for destruction can still be listed; skipping it keeps callers
        // from getting a component that is about to go.
        if (go->IsDestroyRequested()) continue;
        if (auto* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace

BattleTutorialContext::BattleTutorialContext() = default;

// A copy takes the authored and injected fields but no current task line, running finish or
// managers. Each manager points back to the context that made it, so the copy makes its own on
// first use.
BattleTutorialContext::BattleTutorialContext(const BattleTutorialContext& other)
    : Behaviour(other),
      autoUnlockerTemplate(other.autoUnlockerTemplate),
      IsCompleteTutorial(other.IsCompleteTutorial),
      loadingBarrier3D_(other.loadingBarrier3D_),
      tutorialTaskMessageAsyncFactory_(other.tutorialTaskMessageAsyncFactory_),
      tutorialCharacterMessageAsyncFactory_(other.tutorialCharacterMessageAsyncFactory_),
      nextSceneAssetReference_(other.nextSceneAssetReference_),
      tutorialProgressionRepository_(other.tutorialProgressionRepository_),
      playerRole_(other.playerRole_) {}

// Defined here, where the manager types are complete, as destroying the unique_ptr members
// requires.
BattleTutorialContext::~BattleTutorialContext() = default;

void BattleTutorialContext::RemapReferences(const Platform::Core::CloneMap& map) {
    // Only references to scene objects are remapped; the injected factories and repository stay
    // shared with the source.
    autoUnlockerTemplate = map.Map(autoUnlockerTemplate.get());
    loadingBarrier3D_ = map.Map(loadingBarrier3D_.get());
}

Task<> BattleTutorialContext::FadeOut3DScene() {
    auto* barrier = loadingBarrier3D_.get();
    if (!barrier) co_return;
    // The task completes once the barrier has finished enabling, so a script that awaits it can
    // change the scene behind the barrier.
    auto enable = barrier->Enable();
    co_await enable;
}

Task<> BattleTutorialContext::FadeIn3DScene() {
    // Nothing is awaited here, unlike in FadeOut3DScene: the task completes as soon as Disable has
    // been called.
    if (auto* barrier = loadingBarrier3D_.get()) barrier->Disable();
    co_return;
}

Task<> BattleTutorialContext::SetTask(std::string message, CancellationToken ct) {
    if (!tutorialTaskMessageAsyncFactory_) throw std::logic_error("The tutorial context was not injected");
    // Taken before the first await. After it, members may be reached only through this Ref, once
    // it has been checked.
    Ref<BattleTutorialContext> self(this);
    auto factory = tutorialTaskMessageAsyncFactory_;
    if (auto* previous = currentTutorialTaskMessage_.get()) {
        Ref<TutorialTaskMessage> shown(previous);
        auto hide = previous->Hide(ct);
        co_await hide;
        // The widget may have been destroyed while it was hiding, so only a live one is handed
        // back.
        if (auto* old = shown.get()) factory->Release(old);
        if (!self) co_return;
        // Another SetTask may have stored a newer line during the hide; the field is cleared only
        // if it still holds the line hidden here.
        if (self->currentTutorialTaskMessage_.get() == shown.get()) self->currentTutorialTaskMessage_.reset();
    }
    auto create = factory->Create();
    auto* created = co_await create;
    if (!self) {
        // The scene went meanwhile: the line has no context to stay on.
        if (created) factory->Release(created);
        co_return;
    }
    // Stored before the cancellation check, so after a cancelled call the line is still known and
    // the next SetTask hides and releases it.
    self->currentTutorialTaskMessage_ = created;
    ct.ThrowIfCancellationRequested();
    if (created) created->SetMessage(message);
}

Task<> BattleTutorialContext::AchieveTask(CancellationToken ct) {
    auto* current = currentTutorialTaskMessage_.get();
    if (!current) throw std::logic_error("No task to achieve: the script sets a task before it achieves one");
    Ref<BattleTutorialContext> self(this);
    Ref<TutorialTaskMessage> shown(current);
    auto factory = tutorialTaskMessageAsyncFactory_;
    auto achieve = current->Achieve(ct);
    co_await achieve;
    if (auto* line = shown.get()) {
        if (factory) factory->Release(line);
        else Platform::Core::Object::Destroy(line->gameObject());
    }
    // A task set while this one was being achieved stays current. If the release has destroyed the
    // widget, both Refs to it read as null and still compare equal, so the field is cleared then
    // too.
    if (self && self->currentTutorialTaskMessage_.get() == shown.get()) self->currentTutorialTaskMessage_.reset();
}

Task<> BattleTutorialContext::ShowMessage(Platform::Assets::AssetReference characterImage, std::string message, float duration,
                                          CancellationToken ct) {
    if (!tutorialCharacterMessageAsyncFactory_) throw std::logic_error("The tutorial context was not injected");
    // The factory is copied so that the message can outlast this context; no member is touched
    // after the first await.
    auto factory = tutorialCharacterMessageAsyncFactory_;
    auto create = factory->Create();
    auto* created = co_await create;
    if (!created) co_return;
    Ref<TutorialCharacterMessage> widget(created);
    ct.ThrowIfCancellationRequested();
    auto show = created->Show(std::move(characterImage), std::move(message));
    co_await show;
    // The duration counts from the end of Show, so the time Show takes comes on top of it.
    co_await Platform::Async::Delay(duration, ct);
    // The widget may be destroyed during the delay or the hide, so the Ref is read again before
    // each use.
    if (auto* shown = widget.get()) {
        auto hide = shown->Hide();
        co_await hide;
    }
    if (auto* shown = widget.get()) factory->Release(shown);
}

Battle::InGameInputView* BattleTutorialContext::InputView() const { return FindFirst<Battle::InGameInputView>(); }

// Without an input view in the scene the mask is dropped, not remembered for a view that appears
// later; EnableInput behaves the same way.
void BattleTutorialContext::SetButtonActionMask(Battle::ButtonActionType mask) {
    if (auto* view = InputView()) view->SetButtonActionMask(mask);
}

void BattleTutorialContext::EnableInput(bool value) {
    if (auto* view = InputView()) view->EnableInput(value);
}

Task<> BattleTutorialContext::Finish() {
    // A retire while the finish step still writes joins that finish: one record, one way home.
    if (finishing_ && !finishing_->IsCompleted()) return *finishing_;
    // A run is joined only while it is under way; a call after it has completed starts a new one.
    finishing_ = FinishOnce();
    return *finishing_;
}

// Works in a fixed order: check the side, copy what is needed, read the progression, mark the
// side, write it back, shut the network down, load the main scene. An exception from the read or
// the write ends it before the shutdown and the load.
Task<> BattleTutorialContext::FinishOnce() {
    // The side is checked before anything is read or written.
    if (playerRole_ != Role::Survivor && playerRole_ != Role::Killer)
        throw std::out_of_range("The tutorial has no side " + std::to_string(static_cast<int>(playerRole_)));
    if (!tutorialProgressionRepository_) throw std::logic_error("The tutorial context was not injected");
    // What the finish needs is copied first: the context may go with the scene while it writes.
    auto* authentication = Authentication::Authentication::Instance();
    if (!authentication) throw std::logic_error("Authentication is not instantiated.");
    RemoteAPI::APIContext apiContext(authentication->CurrentSession());
    apiContext.ErrorHandlingEnabled = true;
    apiContext.MaintenanceHandlingEnabled = true;
    auto repository = tutorialProgressionRepository_;
    auto role = playerRole_;
    auto isComplete = IsCompleteTutorial;
    auto nextScene = nextSceneAssetReference_;
    // The whole progression is read, changed and written back, so the other side's flag returns as
    // it was read. With SurvivorTutorial already true, finishing as Killer writes both flags as
    // true.
    auto read = repository->Get(apiContext);
    auto model = co_await read;
    // Attribution is optional and skipped without a controller. IsCompleteTutorial reaches only
    // this report; the progression flag is set to true whatever its value.
    auto* attribution = AttributionController::Instance();
    if (role == Role::Survivor) {
        model.SurvivorTutorial = true;
        if (attribution) attribution->CompleteHumanTutorial(isComplete);
    } else {
        model.KillerTutorial = true;
        if (attribution) attribution->CompleteGodTutorial(isComplete);
    }
    auto write = repository->Set(apiContext, model);
    co_await write;
    // The server is searched again: it may have gone while the progression was written (a shut-down
    // meanwhile); the tutorial is recorded either way and the player still goes home.
    auto* server = FindFirst<Network::OrvikServer>();
    if (server) {
        // Held in a Ref across the session's Finish, so that Shutdown is skipped if that call
        // takes the network away.
        Ref<Network::OrvikNetwork> network(server->OrvikNetwork());
        if (auto* session = server->NetworkSession()) session->Finish();
        if (auto* n = network.get()) n->Shutdown();
    }
    // The load is started but not awaited, and it uses the copied scene reference because this
    // object may be gone by now.
    App::LoadMainScene(nextScene).Forget();
}

// The barrier is optional, unlike what Inject supplies: without one, both 3D fades complete
// without doing anything.
void BattleTutorialContext::Inject3dSceneFader(UI::LoadingBarrier3D* loadingBarrier3D) { loadingBarrier3D_ = loadingBarrier3D; }

void BattleTutorialContext::Inject(std::shared_ptr<TutorialTaskMessageAsyncFactory> tutorialTaskMessageAsyncFactory,
                                   std::shared_ptr<TutorialCharacterMessageAsyncFactory> tutorialCharacterMessageAsyncFactory,
                                   Platform::Scenes::SceneReference nextSceneAssetReference,
                                   std::shared_ptr<Repository::TutorialProgressionRepository> tutorialProgressionRepository) {
    tutorialTaskMessageAsyncFactory_ = std::move(tutorialTaskMessageAsyncFactory);
    tutorialCharacterMessageAsyncFactory_ = std::move(tutorialCharacterMessageAsyncFactory);
    nextSceneAssetReference_ = std::move(nextSceneAssetReference);
    tutorialProgressionRepository_ = std::move(tutorialProgressionRepository);
}

// Made on first use and then kept, so later calls return the same manager along with whatever it
// already holds; the other two managers follow the same pattern.
BattleTutorialMarkerManager& BattleTutorialContext::MarkerManager() {
    if (!markerManager_) markerManager_ = std::make_unique<BattleTutorialMarkerManager>(this);
    return *markerManager_;
}

// The character manager's coroutines come back through here after an await, instead of relying on
// a this pointer that may no longer be valid.
BattleTutorialCharacterManager& BattleTutorialContext::CharacterManager() {
    if (!characterManager_) characterManager_ = std::make_unique<BattleTutorialCharacterManager>(this);
    return *characterManager_;
}

BattleTutorialCameraManager& BattleTutorialContext::CameraManager() {
    if (!cameraManager_) cameraManager_ = std::make_unique<BattleTutorialCameraManager>(this);
    return *cameraManager_;
}

const Battle::AutoUnlocker* BattleTutorialContext::AutoUnlockerTemplate() const { return autoUnlockerTemplate.get(); }

TutorialTaskMessage* BattleTutorialContext::CurrentTutorialTaskMessage() const { return currentTutorialTaskMessage_.get(); }

// Null when the scene holds no server; the character manager's create methods then log and return
// without spawning.
Network::OrvikServer* BattleTutorialContext::OrvikServer() const { return FindFirst<Network::OrvikServer>(); }

}  // namespace Orvik::Tutorial
