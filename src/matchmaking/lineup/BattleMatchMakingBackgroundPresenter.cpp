/*
 * Turns a stream of character-slot messages into 3-D bodies standing at five positions. Injection
 * stores the repositories and the stream, waking creates the asset loader, and whichever of the
 * two comes later makes one body loader per position. Start subscribes, and every message then
 * runs LoadCharacter as a task of its own, so several can overlap at one slot. The per-slot
 * counters in messages and flags in showsBody let a task that resumes late see that a newer
 * message has replaced it. Tasks and callbacks also hold a Ref to the presenter and test it after
 * waiting, because it can be destroyed meanwhile.
 */
#include "src/matchmaking/lineup/BattleMatchMakingBackgroundPresenter.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/core/Debug.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Operators.h"
#include "src/addressable/AssetLoader.h"
#include "src/battle/hud/VisualEffectComposite.h"
#include "src/characters/bodies/OutGameCharacterBodyLoader.h"
#include "src/data/CharacterId.h"
#include "src/data/CharacterSkinId.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/MasterDataExceptions.h"
#include "src/matchmaking/lineup/BattleMatchMakingBackgroundInstaller.h"

namespace Orvik {

using Characters::OutGameCharacterBodyLoader;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

BattleMatchMakingBackgroundPresenter::BattleMatchMakingBackgroundPresenter() = default;

// Copies the authored fields only. Repositories, stream, loaders, killer effect and counters keep
// their defaults, so a clone needs its own injection and wake before it can load anything.
BattleMatchMakingBackgroundPresenter::BattleMatchMakingBackgroundPresenter(const BattleMatchMakingBackgroundPresenter& other)
    : Behaviour(other),
      mainCharacterPosition(other.mainCharacterPosition),
      player1CharacterPosition(other.player1CharacterPosition),
      player2CharacterPosition(other.player2CharacterPosition),
      player3CharacterPosition(other.player3CharacterPosition),
      player4CharacterPosition(other.player4CharacterPosition),
      killerEffect(other.killerEffect),
      survivorEffect(other.survivorEffect) {}

// Defined here because the header only forward-declares OutGameCharacterBodyLoader, and destroying
// the unique_ptr array needs the complete type.
BattleMatchMakingBackgroundPresenter::~BattleMatchMakingBackgroundPresenter() = default;

// The copy constructor leaves the positions pointing at the source's transforms, so each goes
// through the clone map. The two effects are asset references rather than scene objects and stay
// as copied.
void BattleMatchMakingBackgroundPresenter::RemapReferences(const Platform::Core::CloneMap& map) {
    mainCharacterPosition = map.Map(mainCharacterPosition.get());
    player1CharacterPosition = map.Map(player1CharacterPosition.get());
    player2CharacterPosition = map.Map(player2CharacterPosition.get());
    player3CharacterPosition = map.Map(player3CharacterPosition.get());
    player4CharacterPosition = map.Map(player4CharacterPosition.get());
}

void BattleMatchMakingBackgroundPresenter::Inject(Platform::DI::DiContainer& container) {
    auto stream = container.Resolve<Observable<BattleMatchMakingCharacterParam>>(
        BattleMatchMakingBackgroundInstaller::OnCharacterSelectSubjectId);
    Inject(container.Resolve<MasterData::CharacterMasterDataRepository>(),
           container.Resolve<MasterData::CharacterSkinMasterDataRepository>(), *stream);
}

void BattleMatchMakingBackgroundPresenter::Inject(
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterRepository,
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> skinRepository,
    Observable<BattleMatchMakingCharacterParam> stream) {
    characterMasterDataRepository = std::move(characterRepository);
    characterSkinMasterDataRepository = std::move(skinRepository);
    onCharacterSelect = std::move(stream);
    // The loaders need the repositories: made now when the object woke before its injection.
    if (assetLoader && !loaders[0]) MakeLoaders();
    // The subject replays its one unit, so it does not matter whether Start subscribes before or
    // after this point. It must follow the assignment of onCharacterSelect, which the subscriber
    // reads at once.
    onInject.OnNext(Unit{});
    onInject.OnCompleted();
}

void BattleMatchMakingBackgroundPresenter::Awake() {
    if (!assetLoader) assetLoader = std::make_shared<AssetLoader>();
    MakeLoaders();
}

void BattleMatchMakingBackgroundPresenter::MakeLoaders() {
    // Does nothing until both repositories are there, and nothing on a second call: the loop below
    // fills all five entries, so loaders[0] stands for the whole array.
    if (!characterMasterDataRepository || !characterSkinMasterDataRepository || loaders[0]) return;
    // The order must match GetPosition, since a slot's index picks both its loader and its
    // position. Index 4, KillerMaskIndex, is player4CharacterPosition.
    const std::array<Platform::Core::Transform*, 5> positions{mainCharacterPosition.get(), player1CharacterPosition.get(),
                                                               player2CharacterPosition.get(), player3CharacterPosition.get(),
                                                               player4CharacterPosition.get()};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        loaders[i] = std::make_unique<OutGameCharacterBodyLoader>(characterMasterDataRepository, characterSkinMasterDataRepository,
                                                                  assetLoader, positions[i], false);
    }
}

void BattleMatchMakingBackgroundPresenter::Start() {
    // A second run would subscribe again and load every message twice.
    if (started) return;
    started = true;
    Ref<BattleMatchMakingBackgroundPresenter> self(this);
    // onCharacterSelect is a default-constructed stream until injection, so subscribing to it
    // waits for onInject.
    Platform::Reactive::AddTo(onInject.Subscribe([self](Unit) {
        auto* p = self.get();
        if (!p) return;
        // The match room publishes a slot both when it adds the player and when it first follows
        // the player's character: the second one would restart the same load.
        Platform::Reactive::AddTo(p->onCharacterSelect.DistinctUntilChanged().Subscribe([self](const BattleMatchMakingCharacterParam& param) {
            auto* presenter = self.get();
            if (!presenter) return;
            // The task is not awaited here, so the next message can start its load while this one
            // is still running.
            auto load = presenter->LoadCharacter(param);
            load.Forget();
        }),
                                  p);
    }),
                              this);
}

void BattleMatchMakingBackgroundPresenter::OnDestroy() {
    // The effect and the body loaders go first because both depend on assetLoader, which is
    // disposed last.
    if (auto* effect = killerMaskEffect.get(); effect && assetLoader) assetLoader->Destroy(effect);
    killerMaskEffect = nullptr;
    loaders = {};
    if (assetLoader) assetLoader->Dispose();
}

Platform::Async::Task<> BattleMatchMakingBackgroundPresenter::Show() { return Platform::Async::CompletedTask(); }
Platform::Async::Task<> BattleMatchMakingBackgroundPresenter::Hide() { return Platform::Async::CompletedTask(); }

OutGameCharacterBodyLoader* BattleMatchMakingBackgroundPresenter::GetLoader(int index) const {
    // Checked while the index is still signed: -1 cast to size_t would become a huge value. A
    // valid index can still give null, before MakeLoaders has run or after OnDestroy.
    if (index < 0 || index > KillerMaskIndex) throw std::out_of_range("index");
    return loaders[static_cast<std::size_t>(index)].get();
}

Platform::Core::Transform* BattleMatchMakingBackgroundPresenter::GetPosition(int index) const {
    switch (index) {
        case 0: return mainCharacterPosition.get();
        case 1: return player1CharacterPosition.get();
        case 2: return player2CharacterPosition.get();
        case 3: return player3CharacterPosition.get();
        case KillerMaskIndex: return player4CharacterPosition.get();
        default: throw std::out_of_range("index");
    }
}

Platform::Async::Task<CharacterWithSkin> BattleMatchMakingBackgroundPresenter::Resolve(CharacterWithSkin characterWithSkin,
                                                                                       bool isKiller) {
    if (characterWithSkin.IsEmpty()) co_return characterWithSkin;
    // Local copies keep the repositories alive across the waits below, even if the presenter is
    // destroyed in between.
    auto characters = characterMasterDataRepository;
    auto skins = characterSkinMasterDataRepository;
    bool knownCharacter = true;
    // A null record and a KeyNotFoundException both mean unknown; other exceptions pass on to the
    // caller.
    try {
        auto read = characters->Get(characterWithSkin.CharacterId().ToString());
        auto record = co_await read;
        knownCharacter = record != nullptr;
    } catch (const MasterData::KeyNotFoundException&) {
        knownCharacter = false;
    }
    // The fallback is read here because C++ does not allow co_await inside a catch block. The
    // requested skin is dropped along with the unknown character.
    if (!knownCharacter) {
        // A player who never chose a character of this side sends one the master data does not list.
        auto read = isKiller ? characters->GetDefaultKiller() : characters->GetDefaultSurvivor();
        auto fallback = co_await read;
        if (!fallback) co_return CharacterWithSkin::Empty();
        co_return CharacterWithSkin(CharacterId(fallback->Id()), CharacterSkinId::Empty);
    }
    if (characterWithSkin.SkinId().IsEmpty()) co_return characterWithSkin;
    bool knownSkin = true;
    try {
        auto read = skins->Get(characterWithSkin.SkinId().ToString());
        auto record = co_await read;
        knownSkin = record != nullptr;
    } catch (const MasterData::KeyNotFoundException&) {
        knownSkin = false;
    }
    // An unknown skin falls back to the character's own body.
    if (!knownSkin) co_return CharacterWithSkin(characterWithSkin.CharacterId(), CharacterSkinId::Empty);
    co_return characterWithSkin;
}

Platform::Async::Task<> BattleMatchMakingBackgroundPresenter::LoadCharacter(BattleMatchMakingCharacterParam param) {
    // An index outside 0 to 4 throws here, before any slot state has changed.
    auto* position = GetPosition(param.Index());
    auto* loader = GetLoader(param.Index());
    auto assets = assetLoader;
    Ref<BattleMatchMakingBackgroundPresenter> self(this);
    if (!assets) co_return;

    const auto slot = static_cast<std::size_t>(param.Index());
    // Numbers the messages of a slot. If a first message takes 1 and a second arrives while it
    // waits, messages[slot] becomes 2, and the first sees 1 != 2 when it resumes.
    const int sequence = ++messages[slot];
    // Only a killer at slot 4 is masked; a killer at slot 0 to 3 gets a body like anyone else.
    const bool killerMask = param.Index() == KillerMaskIndex && param.isKiller();
    showsBody[slot] = !killerMask && !param.CharacterWithSkin().IsEmpty();
    if (killerMask) {
        // The old body and effect go before the wait, so the slot stands empty while the new
        // effect loads.
        if (loader) loader->Unload();
        if (auto* shown = killerMaskEffect.get()) assets->Destroy(shown);
        killerMaskEffect = nullptr;
        auto instantiate = assets->InstantiateAsync(killerEffect, position, false);
        GameObject* effect = co_await instantiate;
        if (!self.get()) co_return;
        // A newer message for the slot decides what it shows: only one killer effect ever stays.
        if (sequence != messages[slot]) {
            if (effect) assets->Destroy(effect);
            co_return;
        }
        killerMaskEffect = effect;
        co_return;
    }
    // A killer effect left by an earlier message must not stay beside the body that is about to
    // appear.
    if (param.Index() == KillerMaskIndex) {
        if (auto* shown = killerMaskEffect.get()) assets->Destroy(shown);
        killerMaskEffect = nullptr;
    }

    auto instantiate = assets->InstantiateAsync(survivorEffect, position, false);
    Ref<GameObject> appearance = co_await instantiate;
    if (!self.get()) co_return;
    Ref<Battle::VisualEffectComposite> composite;
    if (auto* effect = appearance.get()) {
        composite = effect->GetComponent<Battle::VisualEffectComposite>();
        if (auto* c = composite.get()) c->Play(position);
    }

    // A failure is held back until the appearance effect has been removed, then rethrown at the
    // end.
    std::exception_ptr failure;
    try {
        auto resolve = Resolve(param.CharacterWithSkin(), param.isKiller());
        auto characterWithSkin = co_await resolve;
        if (self.get() && loader) {
            // When the newer message asks for a body as well, the check after this load unloads
            // nothing: both loads share this loader, and unloading could take the newer body.
            auto load = loader->Load(characterWithSkin, false);
            co_await load;
            // A removal (or the killer effect) that came meanwhile does not stop a running load:
            // the body it showed goes again.
            if (self.get() && sequence != messages[slot] && !showsBody[slot]) loader->Unload();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Only this load's own effect goes: a newer load at the same slot keeps its own.
    if (auto* c = composite.get()) {
        // An effect with a composite is ended through the composite; the branches below are for
        // one without it.
        c->Destroy();
    } else if (auto* effect = appearance.get()) {
        if (self.get()) {
            assets->Destroy(effect);
        } else {
            // With the presenter gone, OnDestroy has disposed the asset loader, so the object is
            // destroyed directly.
            Platform::Core::Object::Destroy(effect);
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Orvik
