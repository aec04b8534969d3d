/*
 * Starts the tutorial script for one side and stops it when another starts or the player object
 * goes. Inject collects the services, which Play hands on to the context each time, so injection
 * has to come before a play. The two start methods set the role on the context first, then let
 * Play run unawaited. The cancellation source is the shared state: each play makes a new one, and
 * both Play and OnDestroy cancel the old one.
 */
#include "src/tutorial/battle/BattleTutorialPlayer.h"

#include "platform/di/DiContainer.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/repositories/TutorialProgressionRepository.h"
#include "src/tutorial/TutorialCharacterMessageAsyncFactory.h"
#include "src/tutorial/TutorialTaskMessageAsyncFactory.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialMarkerManager.h"
#include "src/tutorial/battle/TutorialScenario.h"
#include "src/ui/LoadingBarrier3D.h"

namespace Orvik::Tutorial {

using Platform::Async::Task;
using Platform::Core::Ref;
using SharedModels::PlayerRole;

BattleTutorialPlayer::BattleTutorialPlayer() = default;

// The services and the cancellation source are not copied: a copy needs its own Inject, and
// sharing cts_ would let one player's destruction cancel the other's script.
BattleTutorialPlayer::BattleTutorialPlayer(const BattleTutorialPlayer& other)
    : Behaviour(other),
      IInjectable(other),
      killerScenario(other.killerScenario),
      survivorScenario(other.survivorScenario),
      context(other.context) {}

BattleTutorialPlayer::~BattleTutorialPlayer() = default;

void BattleTutorialPlayer::RemapReferences(const Platform::Core::CloneMap& map) {
    killerScenario = map.Map(killerScenario.get());
    survivorScenario = map.Map(survivorScenario.get());
    context = map.Map(context.get());
}

void BattleTutorialPlayer::Inject(Platform::DI::DiContainer& container) {
    if (auto barrier = container.TryResolve<UI::LoadingBarrier3D>()) loadingBarrier3D_ = barrier.get();
    tutorialTaskMessageAsyncFactory_ = container.Resolve<TutorialTaskMessageAsyncFactory>();
    tutorialCharacterMessageAsyncFactory_ = container.Resolve<TutorialCharacterMessageAsyncFactory>();
    homeAssetReference_ = *container.Resolve<Platform::Scenes::SceneReference>(SceneCollectionInstaller::HomeSceneAssetReferenceId);
    tutorialProgressionRepository_ = container.Resolve<Repository::TutorialProgressionRepository>();
}

void BattleTutorialPlayer::PlayKillerTutorial() {
    if (auto* c = context.get()) c->SetRole(PlayerRole::Killer);
    // Forget drops the task, so the caller is not held up and sees no failure from Play, such as a
    // missing scenario.
    Play(killerScenario.get()).Forget();
}

void BattleTutorialPlayer::PlaySurvivorTutorial() {
    if (auto* c = context.get()) c->SetRole(PlayerRole::Survivor);
    Play(survivorScenario.get()).Forget();
}

Task<> BattleTutorialPlayer::Play(TutorialScenario* scenario) {
    // The old script is told to stop, not waited for: the scenario checks its token before each
    // step.
    if (cts_) {
        cts_->Cancel();
        cts_->Dispose();
    }
    cts_ = std::make_shared<Platform::Async::CancellationTokenSource>();
    auto token = cts_->Token();
    auto* c = context.get();
    if (!c) throw std::logic_error("The tutorial player has no context");
    if (!scenario) throw std::logic_error("The tutorial player has no scenario for that side");
    c->Inject3dSceneFader(loadingBarrier3D_.get());
    c->Inject(tutorialTaskMessageAsyncFactory_, tutorialCharacterMessageAsyncFactory_, homeAssetReference_,
              tutorialProgressionRepository_);
    // Destroying the player cancels the token; the scenario and context are checked by the play itself.
    auto play = scenario->Play(*c, token);
    co_await play;
}

void BattleTutorialPlayer::ClearAllMarkers() {
    if (auto* c = context.get()) c->MarkerManager().ClearAllMarkers();
}

void BattleTutorialPlayer::OnDestroy() {
    if (!cts_) return;
    cts_->Cancel();
    cts_->Dispose();
    cts_.reset();
}

}  // namespace Orvik::Tutorial
