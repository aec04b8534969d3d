/*
 * Turns navigation events into voices of the lobby character. An event is mapped to a voice,
 * passes through the onVoice subject and ends as a job on the task queue, which Update drives.
 * Character changes go through the same queue, and their jobs replace the voice player that later
 * plays use. StartNavigation finds the listener, reads the lobby character and its skin, queues
 * that character and then follows changes. Until the services are injected, onInjected holds back
 * both StartNavigation and the subscriptions made in Awake.
 */
#include "src/home/voice/VoiceNavigation.h"

#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/addressable/AddressableExtension.h"
#include "src/app/App.h"
#include "src/home/events/LobbyCharacterEventInstaller.h"
#include "src/home/events/NavigationEventInstaller.h"
#include "src/login/Authentication.h"

namespace Orvik::Home {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::AddTo;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;
using Sound::VoiceId;

// Filled in by Inject and shared, so that a coroutine can keep its own reference across a wait.
// The two subjects are internal links: onVoice carries requests from HandleNavigationEvent, and
// onCurrentVoicePlayerChanged carries a new player, or null after Unload.
struct VoiceNavigation::Services {
    std::shared_ptr<Repository::ICharacterSettingRepository> characterSettingRepository;
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository;
    Observable<NavigationEventId> onNavigationEvent;
    Observable<CharacterWithSkin> onLobbyCharacterChanged;
    std::shared_ptr<Repository::LobbyCharacterSettingRepository> lobbyCharacterSettingRepository;
    Platform::Reactive::Subject<VoiceId> onVoice;
    Platform::Reactive::Subject<Sound::VoicePlayer*> onCurrentVoicePlayerChanged;
};

VoiceNavigation::VoiceNavigation() : taskQueue(std::make_unique<TaskQueue>(99, 1)), assetLoader(std::make_unique<AssetLoader>()) {}

// Only the authored layer is copied here. The queue, the loader and the running state start
// afresh, so an instance copied from a template shares no jobs or loaded objects with it.
VoiceNavigation::VoiceNavigation(const VoiceNavigation& other)
    : Behaviour(other), layer(other.layer), taskQueue(std::make_unique<TaskQueue>(99, 1)), assetLoader(std::make_unique<AssetLoader>()) {}

VoiceNavigation::~VoiceNavigation() = default;

void VoiceNavigation::Inject(Platform::DI::DiContainer& c) {
    Inject(c.Resolve<Repository::ICharacterSettingRepository>(), c.Resolve<MasterData::CharacterMasterDataRepository>(),
           *c.Resolve<Observable<NavigationEventId>>(NavigationEventInstaller::VoiceNavigationEventId),
           *c.Resolve<Observable<CharacterWithSkin>>(LobbyCharacterEventInstaller::OnLobbyCharacterChangedId),
           c.Resolve<Repository::LobbyCharacterSettingRepository>());
}

void VoiceNavigation::Inject(std::shared_ptr<Repository::ICharacterSettingRepository> characterSettingRepository,
                             std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
                             Observable<NavigationEventId> onNavigationEvent, Observable<CharacterWithSkin> onLobbyCharacterChanged,
                             std::shared_ptr<Repository::LobbyCharacterSettingRepository> lobbyCharacterSettingRepository) {
    auto s = std::make_shared<Services>();
    s->characterSettingRepository = std::move(characterSettingRepository);
    s->characterMasterDataRepository = std::move(characterMasterDataRepository);
    s->onNavigationEvent = std::move(onNavigationEvent);
    s->onLobbyCharacterChanged = std::move(onLobbyCharacterChanged);
    s->lobbyCharacterSettingRepository = std::move(lobbyCharacterSettingRepository);
    services = std::move(s);
    // An AsyncSubject delivers its last value only on completion, so both calls are needed. It
    // also replays to late subscribers, which lets Inject run before or after Awake. The services
    // must be set first because the subscribers use them at once.
    onInjected.OnNext({});
    onInjected.OnCompleted();
}

void VoiceNavigation::Awake() {
    AddTo(onInjected.Subscribe([this](const Unit&) {
              AddTo(services->onNavigationEvent.Subscribe([this](NavigationEventId id) { HandleNavigationEvent(id); }), this);
              // The latest voice with the first voice player: a request made before any player exists
              // waits (only the latest), later ones play at once.
              AddTo(services->onVoice.Subscribe([this](VoiceId id) { OnVoice(id); }), this);
              // The first value is a real player: Unload sends null only when it had a player to
              // remove.
              AddTo(services->onCurrentVoicePlayerChanged.First().Subscribe(
                        [this](Sound::VoicePlayer* player) { OnCurrentVoicePlayerChanged(player); }),
                    this);
          }),
          this);
}

void VoiceNavigation::OnVoice(VoiceId id) {
    latestVoice = id;
    if (firstVoicePlayerArrived) PlayVoice(id);
}

void VoiceNavigation::OnCurrentVoicePlayerChanged(Sound::VoicePlayer*) {
    firstVoicePlayerArrived = true;
    // If Lobby and then Gacha arrive before the player, only Gacha is played. A Stop counts as
    // well, since it is kept as VoiceId::None and replaces an earlier voice.
    if (latestVoice) PlayVoice(*latestVoice);
}

void VoiceNavigation::Update() { taskQueue->Update(); }

void VoiceNavigation::OnDestroy() {
    taskQueue->Dispose();
    assetLoader->Dispose();
}

// VoiceId::None and nullopt differ: None is sent on and silences the player, while nullopt sends
// nothing and leaves a running voice alone. The switch has no default, so a value it does not list
// falls through to the throw.
std::optional<VoiceId> VoiceNavigation::VoiceOf(NavigationEventId id) {
    switch (id) {
        case NavigationEventId::Stop: return VoiceId::None;
        case NavigationEventId::BattleStart: return VoiceId::BattleStart;
        case NavigationEventId::CharacterSelected: return VoiceId::CharacterSelected;
        case NavigationEventId::Introduction: return VoiceId::Introduction;
        case NavigationEventId::Lobby: return VoiceId::Lobby;
        case NavigationEventId::LobbySelected: return std::nullopt;
        case NavigationEventId::PlayerLevelUp: return VoiceId::PlayerLevelUp;
        case NavigationEventId::CharacterLevelUp: return VoiceId::CharacterLevelUp;
        case NavigationEventId::CharacterLevelUpAndSkillLearned: return VoiceId::CharacterLevelUpAndSkillLearned;
        case NavigationEventId::Shop: return std::nullopt;
        case NavigationEventId::FirstTimeLobby: return std::nullopt;
        case NavigationEventId::CharacterDetail: return VoiceId::CharacterDetail;
        case NavigationEventId::Gacha: return VoiceId::Gacha;
        case NavigationEventId::Event: return VoiceId::Event;
        case NavigationEventId::LoginBonus: return VoiceId::LoginBonus;
    }
    throw std::out_of_range("id: " + std::to_string(static_cast<std::int32_t>(id)) + " is not a NavigationEventId");
}

void VoiceNavigation::HandleNavigationEvent(NavigationEventId id) {
    if (auto voice = VoiceOf(id)) services->onVoice.OnNext(*voice);
}

Task<> VoiceNavigation::StartNavigation() {
    Ref<VoiceNavigation> self(this);
    auto destroyed = Platform::Async::GetCancellationTokenOnDestroy(this);
    auto injected = onInjected.FirstAsTask(destroyed);
    co_await injected;
    if (!self || listener) co_return;
    // Keeps the services alive through the waits below, even if the component is destroyed. After
    // each wait, the component's own members are touched only once self has been checked.
    auto s = services;
    const auto navigationLayer = layer.value_or(Sound::SoundLayer());
    auto created = Sound::Listener::GetOrCreate(navigationLayer);
    auto* found = co_await created;
    if (!self) co_return;
    listener = found;

    auto* auth = Authentication::Authentication::Instance();
    auto read = s->lobbyCharacterSettingRepository->Get(RemoteAPI::APIContext(auth ? auth->CurrentSession() : nullptr));
    const auto lobbyCharacter = co_await read;
    const CharacterId characterId(lobbyCharacter.Role == SharedModels::PlayerRole::Survivor ? lobbyCharacter.SurvivorId
                                                                                             : lobbyCharacter.KillerId);
    auto settingRead = s->characterSettingRepository->Get(characterId);
    const auto setting = co_await settingRead;
    if (!self) co_return;
    // A character without a setting of its own speaks with its default skin.
    SetCharacter(setting ? setting->CharacterWithSkin() : CharacterWithSkin(characterId, CharacterSkinId::Empty));

    if (auto* app = App::Instance())
        AddTo(app->OnMainSceneLoaded().Subscribe([this](Platform::Core::Scene*) { PlayVoice(VoiceId::None); }), this);
    // Subscribed after the first SetCharacter, so a later change is queued behind the starting
    // character and not overwritten by it.
    AddTo(s->onLobbyCharacterChanged.Subscribe([this](const CharacterWithSkin& character) { SetCharacter(character); }), this);
}

void VoiceNavigation::SetCharacter(CharacterWithSkin characterWithSkin) {
    // A plain function, not a coroutine: the captures are read before the job starts and passed on
    // by value, so the job does not depend on the lambda living on.
    taskQueue->Enqueue([self = Ref<VoiceNavigation>(this), characterWithSkin](CancellationToken token) -> Task<> {
        auto* navigation = self.get();
        if (!navigation) return Platform::Async::CompletedTask();
        return navigation->SetCharacterJob(characterWithSkin, token);
    });
}

Task<> VoiceNavigation::SetCharacterJob(CharacterWithSkin characterWithSkin, CancellationToken token) {
    Ref<VoiceNavigation> self(this);
    // The old player goes before anything is loaded, so a character without a voice template ends
    // up silent rather than keeping the previous character's voice.
    Unload();
    auto masterRead = services->characterMasterDataRepository->Get(characterWithSkin.CharacterId().ToString());
    const auto master = co_await masterRead;
    if (!self) co_return;
    if (!master) throw std::invalid_argument("No character " + characterWithSkin.CharacterId().ToString());
    const auto templateAsset = master->VoicePlayerTemplateAsset();
    if (!AddressableExtension::HasReference(templateAsset) || token.IsCancellationRequested()) co_return;
    auto instantiation = assetLoader->InstantiateAsync(templateAsset, nullptr, false);
    auto* go = co_await instantiation;
    // self is looked up again because the component may have been destroyed while the object was
    // loading.
    auto* navigation = self.get();
    if (!go) co_return;
    if (!navigation || token.IsCancellationRequested()) {
        // Nothing will hold it: it goes at once rather than speaking for nobody.
        if (navigation) navigation->assetLoader->Destroy(go);
        co_return;
    }
    auto* owner = navigation->listener.get();
    if (owner) go->transform()->SetParent(owner->transform(), false);
    go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto* player = go->GetComponent<Sound::VoicePlayer>();
    navigation->currentVoicePlayer = player;
    if (!player) co_return;
    // The layer is set before the player is announced, since the first announcement queues the
    // waiting voice.
    player->SetLayer(owner ? owner->Layer() : navigation->layer);
    navigation->services->onCurrentVoicePlayerChanged.OnNext(player);
}

void VoiceNavigation::PlayVoice(VoiceId id) {
    taskQueue->Enqueue([self = Ref<VoiceNavigation>(this), id](CancellationToken) -> Task<> {
        auto* navigation = self.get();
        // The player is looked up when the job runs, not when it is queued, so a play queued
        // behind a character change can reach the new player. Without a player the request is
        // dropped.
        auto* player = navigation ? navigation->currentVoicePlayer.get() : nullptr;
        if (!player) return Platform::Async::CompletedTask();
        // Forget lets the job end without waiting for the voice, so a long line does not hold up
        // the queue.
        if (id == VoiceId::None)
            player->Stop().Forget();
        else
            player->Play(id).Forget();
        return Platform::Async::CompletedTask();
    });
}

void VoiceNavigation::Unload() {
    auto* player = currentVoicePlayer.get();
    if (!player) return;
    // The object is reached through the player, so it is destroyed before the reference is
    // cleared.
    assetLoader->Destroy(player->gameObject());
    currentVoicePlayer = nullptr;
    services->onCurrentVoicePlayerChanged.OnNext(nullptr);
}

}  // namespace Orvik::Home
