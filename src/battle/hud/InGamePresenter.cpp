/*
 * Connects the battle session's events to the HUD: each event becomes a ticker line, a change on a
 * view, or both. Start hides the input, applies the option settings and makes the subscriptions;
 * the battle-start event then calls Show, which brings the views in. A change of the locally
 * controlled character redirects the observers, the killer view and the camera. The views are
 * optional throughout, so a missing one drops its own part and leaves the rest working. Handlers
 * and flows that wait hold a weak reference to the presenter and check it before use.
 */
#include "src/battle/hud/InGamePresenter.h"

#include <exception>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/battle/body/ImmortalKillerCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/RingCircle.h"
#include "src/battle/hud/SceneSearch.h"
#include "src/battle/hud/cinematics/CinematicsObject.h"
#include "src/battle/hud/cinematics/CinematicsPlayer.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/looks/ChangeGrayscaleBelowHierarchy.h"
#include "src/battle/hud/overlays/ObserveCharacterBehaviour.h"
#include "src/battle/hud/overlays/SphereLerpController.h"
#include "src/battle/hud/survivors/InGameMissionsView.h"
#include "src/battle/hud/survivors/InGameOptionView.h"
#include "src/battle/hud/survivors/InGameSurvivorsView.h"
#include "src/battle/hud/survivors/InGameTicker.h"
#include "src/battle/hud/widgets/InGameTickMessageSettings.h"
#include "src/battle/hud/widgets/KengenMessage.h"
#include "src/battle/hud/widgets/RemoveBarrier.h"
#include "src/battle/hud/widgets/TimeLeft.h"
#include "src/battle/hud/widgets/TimeUpEffect.h"
#include "src/battle/skill/SkillEnterInformation.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/StageIntroCinematics.h"
#include "src/network/BattleSession.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/sound/InGameBGMPlayer.h"

namespace Orvik::Battle {

using Platform::Core::Ref;
using Platform::Reactive::AddTo;
using Platform::Reactive::Unit;


InGamePresenter::InGamePresenter() = default;

// Takes over the authored references only. Services, observers and subscriptions are not copied;
// the clone gets its own through Inject and Start.
InGamePresenter::InGamePresenter(const InGamePresenter& other)
    : Behaviour(other),
      IInjectable(other),
      optionView(other.optionView),
      survivorsView(other.survivorsView),
      missionsView(other.missionsView),
      inputView(other.inputView),
      ticker(other.ticker),
      tickerMessageSettings(other.tickerMessageSettings),
      timeUpEffect(other.timeUpEffect),
      kengenMessage(other.kengenMessage),
      timeLeft(other.timeLeft),
      removeBarrier(other.removeBarrier) {}

InGamePresenter::~InGamePresenter() = default;

// Points the references at the clone's own views. The ticker's message settings are left out, so
// the clone goes on using those of its source.
void InGamePresenter::RemapReferences(const Platform::Core::CloneMap& map) {
    optionView = map.Map(optionView.get());
    survivorsView = map.Map(survivorsView.get());
    missionsView = map.Map(missionsView.get());
    inputView = map.Map(inputView.get());
    ticker = map.Map(ticker.get());
    timeUpEffect = map.Map(timeUpEffect.get());
    kengenMessage = map.Map(kengenMessage.get());
    timeLeft = map.Map(timeLeft.get());
    removeBarrier = map.Map(removeBarrier.get());
}

void InGamePresenter::Inject(CameraOrganizer* cameraOrganizer, CinematicsPlayer* cinematicsPlayer,
                             std::shared_ptr<Repository::OptionSettingRepository> optionSettingRepository,
                             SphereLerpController* sphereLerpController,
                             std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController) {
    cameraOrganizer_ = cameraOrganizer;
    cinematicsPlayer_ = cinematicsPlayer;
    optionSettingRepository_ = std::move(optionSettingRepository);
    sphereLerpController_ = sphereLerpController;
    apiCacheController_ = std::move(apiCacheController);
}

// The battle scene's installer binds the organizer, the cinematics player and the sphere; a
// container without them leaves them to be found in the scene.
void InGamePresenter::Inject(Platform::DI::DiContainer& container) {
    auto cameras = container.TryResolve<CameraOrganizer>();
    auto cinematics = container.TryResolve<CinematicsPlayer>();
    auto sphere = container.TryResolve<SphereLerpController>();
    // The camera organizer falls back to the scene's instance right here, while a missing
    // cinematics player or sphere stays null until its getter searches the scene.
    Inject(cameras ? cameras.get() : CameraOrganizer::Instance(), cinematics.get(),
           container.TryResolve<Repository::OptionSettingRepository>(), sphere.get(),
           container.TryResolve<RemoteAPI::ApiCacheController>());
}

// The scene's services that were not injected are the scene's own, found when first needed.
CameraOrganizer* InGamePresenter::GetCameraOrganizer() const {
    // The fallback is not stored, so an organizer that appears later is still found on the next
    // call.
    auto* organizer = cameraOrganizer_.get();
    return organizer ? organizer : CameraOrganizer::Instance();
}

CinematicsPlayer* InGamePresenter::GetCinematicsPlayer() {
    // Only a find is kept: while the scene has no player, each call searches again.
    if (!cinematicsPlayer_) cinematicsPlayer_ = SceneSearch::FindFirst<CinematicsPlayer>();
    return cinematicsPlayer_.get();
}

SphereLerpController* InGamePresenter::GetSphereLerpController() {
    if (!sphereLerpController_) sphereLerpController_ = SceneSearch::FindFirst<SphereLerpController>();
    return sphereLerpController_.get();
}

const OptionSettingModel& InGamePresenter::OptionSetting() const {
    // Static because a reference is returned: the defaults must outlive the call when there is no
    // repository.
    static const OptionSettingModel defaults;
    return optionSettingRepository_ ? optionSettingRepository_->Get() : defaults;
}

ChangeGrayscaleBelowHierarchy* InGamePresenter::GetChangeGrayscaleBelowHierarchy() {
    // The flag records the search rather than its result, so a scene without the component is
    // searched once and then answers null from there on.
    if (!grayscaleLookedUp_) {
        grayscaleLookedUp_ = true;
        changeGrayscaleBelowHierarchy = SceneSearch::FindFirst<ChangeGrayscaleBelowHierarchy>();
    }
    return changeGrayscaleBelowHierarchy.get();
}

Platform::Reactive::Observable<Unit> InGamePresenter::OnRetire() const {
    if (auto* view = optionView.get()) return view->OnRetireButtonClick();
    // A stream that never fires lets callers subscribe without asking whether an option view
    // exists.
    return Platform::Reactive::Observable<Unit>::Never();
}

void InGamePresenter::Start() {
    Ref<InGamePresenter> self(this);
    // Input stays hidden until the battle-start event calls Show.
    if (auto* view = inputView.get()) view->Hide();
    if (auto* view = optionView.get()) view->gameObject()->SetActive(true);
    // Collected once: an observer created after this point is not told of character changes.
    for (auto* observer : SceneSearch::FindAll<ObserveCharacterBehaviour>(true)) observeCharacterBehaviours.emplace_back(observer);

    const auto& options = OptionSetting();
    if (auto* view = inputView.get()) {
        if (auto* pad = view->GetAimingPad()) {
            pad->mouseSensitivity = options.CameraSensitivity;
            pad->enableSingleTapTrigger = options.TapFireEnabled;
        }
        view->SetAutoFireEnabled(options.AutoFireEnabled);
        // The setting is read again inside the handler, so each layout change picks up the present
        // option rather than the one at Start. Start itself does not set the toggle.
        AddTo(view->OnLayoutChanged().Subscribe([self](Unit) {
            auto* presenter = self.get();
            if (!presenter) return;
            if (auto* liveView = presenter->inputView.get()) liveView->SetIsToggleBehindLook(presenter->OptionSetting().IsToggleBehindLook);
        }),
              this);
    }
    // Placed before the session check, so the cache is cleared and the options are applied even
    // when there is no session to subscribe to.
    if (apiCacheController_) apiCacheController_->Clear(RemoteAPI::ApiCacheClearType::BattleStarted);

    auto* session = Network::BattleSession::Instance();
    if (!session) return;
    // Ends each subscription with this component. The handlers still go through self, so a late
    // call finds null and does nothing.
    auto on = [this](const Platform::Reactive::DisposablePtr& subscription) { AddTo(subscription, this); };
    on(session->OnStartBattle().Subscribe([self](Unit) {
        if (auto* p = self.get()) p->Show();
    }));
    on(session->OnLocalControlCharacterChanged().Subscribe([self](CharacterBehaviour* character) {
        if (auto* p = self.get()) p->OnLocalControlCharacterChanged(character);
    }));
    on(session->OnSurvivorJoin().Subscribe([self](CharacterBehaviour* character) {
        if (auto* p = self.get()) p->OnSurvivorJoin(character);
    }));
    on(session->OnSurvivorLeave().Subscribe([self](std::int32_t id) {
        if (auto* p = self.get()) p->OnSurvivorLeave(id);
    }));
    on(session->OnExitOpened().Subscribe([self](Unit) {
        if (auto* p = self.get()) p->NoticeExitOpened();
    }));
    on(session->OnHalfTimeAgo().Subscribe([self](Unit) {
        if (auto* p = self.get()) p->NoticeHalfTimeAgo();
    }));
    on(session->OnRemainedOneMinutes().Subscribe([self](Unit) {
        if (auto* p = self.get()) p->NoticeRemainingOneMinutes();
    }));
    on(session->OnTimeIsOver().Subscribe([self](Unit) {
        auto* p = self.get();
        if (!p) return;
        if (auto* effect = p->timeUpEffect.get()) effect->Play().Forget();
        p->NoticeTimeOver();
    }));
    // Without a character the line is still shown, with an empty name in it.
    on(session->OnDead().Subscribe([self](CharacterBehaviour* character) {
        if (auto* p = self.get()) p->Tick(TickType::OnDeadSurvivor, character ? character->PlayerName() : std::string());
    }));
    on(session->OnEscaped().Subscribe([self](CharacterBehaviour* character) {
        if (auto* p = self.get()) p->Tick(TickType::OnExitSurvivor, character ? character->PlayerName() : std::string());
    }));
    on(session->OnSpawnTreasure().Subscribe([self](Unit) {
        if (auto* p = self.get()) p->Tick(TickType::OnSpawnTreasure);
    }));
    // Only the change to true is acted on; a false leaves the world as it is.
    on(session->OnImmortalKillerTransformed().Subscribe([self](bool transformed) {
        auto* p = self.get();
        if (p && transformed) p->ChangeImmortalWorld();
    }));
    on(session->OnStunImmortalKiller().Subscribe([self](float seconds) {
        if (auto* p = self.get()) p->StunImmortalKiller(seconds);
    }));
    // The sum sets the barrier up, and the unlock events below then pass it the number of towers
    // remaining.
    on(session->OnTowersSum().Subscribe([self](std::int32_t sum) {
        auto* p = self.get();
        if (auto* barrier = p ? p->removeBarrier.get() : nullptr) barrier->Initialize(sum);
    }));
    on(session->OnTowerUnlocked().Subscribe([self](std::int32_t remained) {
        // Every peer's own line of it, which the host's tally is not.
        Platform::Core::Debug::Log("InGamePresenter Tower unlocked, " + std::to_string(remained) + " to go");
        auto* p = self.get();
        if (auto* barrier = p ? p->removeBarrier.get() : nullptr) barrier->Unlock(remained);
    }));
    // A second subscription to the same event, so that throttling limits only the ticker line
    // while the barrier above gets each count.
    on(session->OnTowerUnlocked().Throttle(1.0).Subscribe([self](std::int32_t remained) {
        if (auto* p = self.get()) p->Tick(TickType::OnTowerUnlocked, std::to_string(remained));
    }));
    on(session->OnEnterSkill().Subscribe([self](const SkillEnterInformation& info) {
        auto* p = self.get();
        if (auto* view = p ? p->survivorsView.get() : nullptr) view->EnterSkill(info);
    }));
    on(session->OnExitSkill().Subscribe([self](const SkillEnterInformation& info) {
        auto* p = self.get();
        if (auto* view = p ? p->survivorsView.get() : nullptr) view->ExitSkill(info);
    }));
}

void InGamePresenter::OnDestroy() { onLocalControlCharacterChangedDisposable.Dispose(); }

void InGamePresenter::Tick(TickType type) {
    auto* line = ticker.get();
    // Both the ticker and its texts are needed; without either the message is dropped.
    if (!line || !tickerMessageSettings) return;
    line->Tick(tickerMessageSettings->Text(type), type);
}

void InGamePresenter::Tick(TickType type, const std::string& argument) {
    auto* line = ticker.get();
    if (!line || !tickerMessageSettings) return;
    line->Tick(tickerMessageSettings->Format(type, argument), type);
}

// Completes without playing when any link from the environment to the cinematics object, or the
// player, is missing, so a caller can wait for it in any scene. A failed playback also ends
// normally.
Platform::Async::Task<> InGamePresenter::PlayCinematics(std::string missionText) {
    auto* environment = GameEnvironment::Instance();
    auto* intro = environment ? environment->StageIntroCinematics() : nullptr;
    auto* object = intro ? intro->CinematicsObject() : nullptr;
    auto* cinematics = object ? object->GetComponent<Cinematics::CinematicsObject>() : nullptr;
    auto* player = GetCinematicsPlayer();
    if (!cinematics || !player) co_return;
    // Needed only for the log in the handler below, where the presenter may already be gone and
    // the log then gets null.
    Ref<InGamePresenter> self(this);
    try {
        co_await player->Play(cinematics, std::move(missionText));
    } catch (const std::exception& e) {
        // The opening goes on: the host waits for every peer's end of it.
        Platform::Core::Debug::LogError(std::string("[InGamePresenter] The opening's cinematics failed: ") + e.what(), self.get());
    }
}

void InGamePresenter::Show() {
    Platform::Core::Debug::Log("InGamePresenter Battle started");
    if (auto* view = survivorsView.get()) view->FadeIn().Forget();
    if (auto* view = missionsView.get()) view->FadeIn().Forget();
    if (auto* view = inputView.get()) view->Show();
    auto* environment = GameEnvironment::Instance();
    auto* killer = environment ? environment->Killer() : nullptr;
    // The views are in by now; what follows needs a killer and is skipped without one.
    if (!killer) return;
    if (auto* message = kengenMessage.get()) message->Ready(killer->ReitaiIconAsset, killer->KengenIconAsset);
    if (auto* local = LocalControlCharacter())
        if (auto* voice = local->VoiceController()) voice->Play(Sound::VoiceId::BattleStart);
    // The survivors view is given the killer only when its control is enabled; a killer taken over
    // later reaches the view through OnLocalControlCharacterChanged.
    if (killer->ControlEnabled())
        if (auto* view = survivorsView.get()) view->SetKiller(killer);
}

void InGamePresenter::Hide() {
    if (auto* view = survivorsView.get()) view->FadeOut().Forget();
    if (auto* view = missionsView.get()) view->FadeOut().Forget();
    if (auto* view = inputView.get()) view->Hide();
}

void InGamePresenter::NoticeExitOpened() {
    // Exits are marked valid whether or not a ticker exists to announce them.
    if (auto* registry = RingCircle::Instance()) registry->SetValidExit(true);
    Tick(TickType::OnExitOpened);
}

void InGamePresenter::NoticeHalfTimeAgo() { Tick(TickType::OnHalfTimeAgo); }

void InGamePresenter::NoticeRemainingOneMinutes() {
    // The gauge appears only for the last stretch; NoticeTimeOver ends it.
    if (auto* gauge = timeLeft.get()) gauge->Show();
    Tick(TickType::OnRemainingOneMinutes);
}

void InGamePresenter::NoticeTimeOver() {
    if (auto* gauge = timeLeft.get()) gauge->End();
    Tick(TickType::OnTimeOver);
}

void InGamePresenter::OnSurvivorJoin(CharacterBehaviour* character) {
    if (!character) return;
    if (auto* view = survivorsView.get()) view->SetSurvivor(character);
    Ref<InGamePresenter> self(this);
    Ref<CharacterBehaviour> who(character);
    // A pick also unlocks the whole barrier, whatever towers remain. The drop handler below only
    // announces and does not lock it again.
    AddTo(character->OnPickTreasure().Subscribe([self, who](Unit) {
        auto* p = self.get();
        auto* c = who.get();
        if (!p || !c) return;
        p->Tick(TickType::OnPickTreasure, c->PlayerName());
        if (auto* barrier = p->removeBarrier.get()) barrier->AllUnlock();
    }),
          this);
    AddTo(character->OnDropTreasure().Subscribe([self, who](Unit) {
        auto* p = self.get();
        auto* c = who.get();
        if (p && c) p->Tick(TickType::OnDropTreasure, c->PlayerName());
    }),
          this);
}

// Works by id, so the character itself need no longer exist. Its treasure subscriptions stay with
// the presenter, but their handlers do nothing once the character is gone.
void InGamePresenter::OnSurvivorLeave(std::int32_t instanceId) {
    if (auto* view = survivorsView.get()) view->UnsetSurvivor(instanceId);
}

void InGamePresenter::OnLocalControlCharacterChanged(CharacterBehaviour* character) {
    Platform::Core::Debug::LogWarning("Local Control Character Changed " + (character ? character->gameObject()->name() : std::string()),
                                      character);
    // Stored before anything is told, so LocalControlCharacter already gives the new one to
    // whatever runs below.
    localControlCharacter_ = character;
    // With no character the observers are detached and the camera is left where it is.
    if (!character) {
        for (auto& observer : observeCharacterBehaviours)
            if (auto* live = observer.get()) live->DetachCharacter();
        return;
    }
    // Observers follow survivors only; any other character goes to the survivors view as the
    // killer. The camera follows in both cases.
    if (character->IsSurvivor()) {
        for (auto& observer : observeCharacterBehaviours)
            if (auto* live = observer.get()) live->AttachCharacter(character);
    } else if (auto* view = survivorsView.get()) {
        view->UpdateKiller(character);
    }
    if (auto* organizer = GetCameraOrganizer()) {
        organizer->Follow(character);
        organizer->Transit(character->DefaultCameraTemplateAsset, 1);
    }
    // Drops the previous character's subscription, so only the present one's failed picks are
    // announced. Clear leaves the container usable for the next, whereas the Dispose in OnDestroy
    // is final.
    onLocalControlCharacterChangedDisposable.Clear();
    Ref<InGamePresenter> self(this);
    auto subscription = character->OnPickFail().Subscribe([self](Unit) {
        if (auto* p = self.get()) p->Tick(TickType::OnPickFail);
    });
    onLocalControlCharacterChangedDisposable.Add(subscription);
    AddTo(subscription, this);
}

CharacterBehaviour* InGamePresenter::LocalControlCharacter() const {
    // The character last told by the event wins, then the session's own, then the environment's.
    // The later two cover the time before the first event; the result can still be null.
    if (auto* told = localControlCharacter_.get()) return told;
    if (auto* session = Network::BattleSession::Instance())
        if (auto* local = session->LocalControlCharacter()) return local;
    auto* environment = GameEnvironment::Instance();
    return environment ? environment->LocalCharacter() : nullptr;
}

void InGamePresenter::ChangeImmortalWorld() { ChangeImmortalWorldAsync().Forget(); }

// Runs in two stages: a wait that depends on the local player's side, then the sphere and the
// grayscale for everyone. The boss music starts before the wait.
Platform::Async::Task<> InGamePresenter::ChangeImmortalWorldAsync() {
    Ref<InGamePresenter> self(this);
    // Both waits take this token, so destroying the presenter cancels them.
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    if (auto* music = Sound::InGameBGMPlayer::Instance()) music->PlayBoss();
    auto* environment = GameEnvironment::Instance();
    auto* local = LocalControlCharacter();
    // A survivor waits for the message to allow the change. Anyone else, including a peer without
    // a local character, sees the boss performance and waits a fixed time instead.
    if (local && local->IsSurvivor()) {
        Ref<KengenMessage> message(kengenMessage.get());
        if (auto* live = message.get()) {
            live->Show();
            // The condition also holds when the message is gone, since otherwise the wait would go
            // on until the presenter is destroyed.
            auto reached = Platform::Async::WaitUntil(
                [message] {
                    auto* m = message.get();
                    return !m || m->IsAvailableChangeWorld();
                },
                token);
            co_await reached;
        }
    } else {
        auto* immortal = environment ? environment->ImmortalKillerKiller() : nullptr;
        auto* body = immortal ? dynamic_cast<ImmortalKillerCharacterBody*>(immortal->Body()) : nullptr;
        if (auto* view = survivorsView.get(); view && immortal)
            view->PlayBossPerformance(immortal, body ? body->TransformationTime() : 0.0f).Forget();
        // Without a message object the delay is 0, so the change follows directly.
        const float timing = kengenMessage ? kengenMessage->ChangeDarkTiming() : 0.0f;
        co_await Platform::Async::Delay(timing, token);
    }
    // The presenter may have been destroyed during the wait, so members are reached through this
    // pointer from here on.
    auto* presenter = self.get();
    if (!presenter) co_return;
    // Asked for again, because the environment and killer from before the wait may have been
    // replaced.
    auto* liveEnvironment = GameEnvironment::Instance();
    auto* killer = liveEnvironment ? liveEnvironment->Killer() : nullptr;
    if (auto* sphere = presenter->GetSphereLerpController()) {
        // Without a killer the sphere gets no target to follow but still comes in.
        sphere->SetFollowTarget(killer ? killer->transform() : nullptr);
        sphere->In().Forget();
    }
    if (auto* grayscale = presenter->GetChangeGrayscaleBelowHierarchy()) grayscale->PlayAnimation("FadeIn").Forget();
}

void InGamePresenter::StunImmortalKiller(float time) {
    if (auto* view = survivorsView.get()) view->StunBossPerformance(time).Forget();
}

}  // namespace Orvik::Battle
