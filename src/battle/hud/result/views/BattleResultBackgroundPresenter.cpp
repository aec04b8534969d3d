/*
 * Fills the background slots with character bodies and places win effects, driven by two injected
 * streams. Awake and Inject may come in either order: the loaders are built by whichever of them
 * comes second, since they need both the asset loader and the repositories. OnEnable waits for
 * onInject before it subscribes to the streams. Each load parameter then goes to LoadCharacter and
 * each win index to PlayWinEffect, both of which use the same slot numbers.
 */
#include "src/battle/hud/result/views/BattleResultBackgroundPresenter.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/reactive/Operators.h"
#include "src/addressable/AssetLoader.h"
#include "src/characters/bodies/OutGameCharacterBodyLoader.h"
#include "src/data/CharacterId.h"
#include "src/data/CharacterSkinId.h"
#include "src/data/CharacterWithSkin.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"

namespace Orvik::Battle {

using Characters::OutGameCharacterBodyLoader;
using Platform::Reactive::Unit;

BattleResultBackgroundPresenter::BattleResultBackgroundPresenter() : onInject(1) {}

// Copies only the authored references. Repositories, streams, loaders and the subscribed flag
// start fresh, so a clone needs its own Inject before it shows anything.
BattleResultBackgroundPresenter::BattleResultBackgroundPresenter(const BattleResultBackgroundPresenter& other)
    : Behaviour(other),
      survivor1CharacterPosition(other.survivor1CharacterPosition),
      survivor2CharacterPosition(other.survivor2CharacterPosition),
      survivor3CharacterPosition(other.survivor3CharacterPosition),
      survivor4CharacterPosition(other.survivor4CharacterPosition),
      killerCharacterPosition(other.killerCharacterPosition),
      immortalKillerCharacterPosition(other.immortalKillerCharacterPosition),
      winEffect(other.winEffect),
      killerEffect(other.killerEffect),
      onInject(1) {}

BattleResultBackgroundPresenter::~BattleResultBackgroundPresenter() = default;

void BattleResultBackgroundPresenter::RemapReferences(const Platform::Core::CloneMap& map) {
    survivor1CharacterPosition = map.Map(survivor1CharacterPosition.get());
    survivor2CharacterPosition = map.Map(survivor2CharacterPosition.get());
    survivor3CharacterPosition = map.Map(survivor3CharacterPosition.get());
    survivor4CharacterPosition = map.Map(survivor4CharacterPosition.get());
    killerCharacterPosition = map.Map(killerCharacterPosition.get());
    immortalKillerCharacterPosition = map.Map(immortalKillerCharacterPosition.get());
    winEffect = map.Map(winEffect.get());
    killerEffect = map.Map(killerEffect.get());
}

void BattleResultBackgroundPresenter::Inject(
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterRepository,
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> skinRepository,
    Platform::Reactive::Observable<BattleResultCharacterLoadParam> characterLoads, Platform::Reactive::Observable<int> winEffects) {
    characterMasterDataRepository = std::move(characterRepository);
    characterSkinMasterDataRepository = std::move(skinRepository);
    onCharacterLoad = std::move(characterLoads);
    onPlayWinEffect = std::move(winEffects);
    // The loaders need the repositories: made now when the object woke before its injection.
    if (assetLoader && !slotLoaders[0]) Awake();
    // Sent only after the loaders exist: the subscriber may receive replayed load parameters
    // during this very call, and LoadCharacter drops a parameter whose slot has no loader. If
    // OnEnable has not run yet, the subject keeps the signal for it.
    onInject.OnNext(Unit{});
    onInject.OnCompleted();
}

// Can run twice. When it comes before Inject, the first run makes only the asset loader and
// returns, and Inject calls it again to build the rest. When Inject came first, assetLoader was
// still null there, so this single run does everything.
void BattleResultBackgroundPresenter::Awake() {
    if (!assetLoader) assetLoader = std::make_shared<AssetLoader>();
    if (!characterMasterDataRepository || !characterSkinMasterDataRepository) return;
    // The array order is the slot numbering used by GetPosition and GetLoader, with the killer
    // last at KillerIndex.
    const std::array<Platform::Core::Transform*, 5> positions{
        survivor1CharacterPosition.get(), survivor2CharacterPosition.get(), survivor3CharacterPosition.get(),
        survivor4CharacterPosition.get(), killerCharacterPosition.get()};
    for (size_t i = 0; i < positions.size(); ++i) {
        slotLoaders[i] = std::make_unique<OutGameCharacterBodyLoader>(characterMasterDataRepository, characterSkinMasterDataRepository,
                                                                      assetLoader, positions[i], false);
    }
    immortalKillerCharacterBodyLoader = std::make_unique<OutGameCharacterBodyLoader>(
        characterMasterDataRepository, characterSkinMasterDataRepository, assetLoader, immortalKillerCharacterPosition.get(), true);
}

void BattleResultBackgroundPresenter::OnEnable() {
    // Enabling the object again must not subscribe a second time, or the replayed parameters would
    // load each body and place each win effect twice.
    if (subscribed) return;
    subscribed = true;
    Platform::Reactive::AddTo(onInject.Subscribe([this](Unit) {
        // Both streams replay what was pushed before, in order.
        Platform::Reactive::AddTo(onCharacterLoad.Subscribe([this](const BattleResultCharacterLoadParam& param) {
            LoadCharacter(param).Forget();
        }),
                                  this);
        Platform::Reactive::AddTo(onPlayWinEffect.Subscribe([this](int index) { PlayWinEffect(index); }), this);
    }),
                              this);
}

void BattleResultBackgroundPresenter::OnDestroy() {
    // The loaders share the asset loader, so they are released before it is disposed.
    slotLoaders = {};
    immortalKillerCharacterBodyLoader.reset();
    if (assetLoader) assetLoader->Dispose();
}

Platform::Core::Transform* BattleResultBackgroundPresenter::GetPosition(int index) const {
    switch (index) {
        case 0: return survivor1CharacterPosition.get();
        case 1: return survivor2CharacterPosition.get();
        case 2: return survivor3CharacterPosition.get();
        case 3: return survivor4CharacterPosition.get();
        case KillerIndex: return killerCharacterPosition.get();
        default: throw std::out_of_range("index");
    }
}

// Null for a valid slot means that the loaders have not been built yet; a bad index throws
// instead.
OutGameCharacterBodyLoader* BattleResultBackgroundPresenter::GetLoader(int index) const {
    if (index < 0 || index > KillerIndex) throw std::out_of_range("index");
    return slotLoaders[static_cast<size_t>(index)].get();
}

// The parameter is taken by value because the load goes on after the stream's callback has
// returned, when a reference to its argument could dangle.
Platform::Async::Task<> BattleResultBackgroundPresenter::LoadCharacter(BattleResultCharacterLoadParam param) {
    auto* loader = GetLoader(param.Index);
    // An empty skin id is turned into the shared Empty value rather than wrapped as an id.
    const CharacterSkinId skinId = param.SkinId.empty() ? CharacterSkinId::Empty : CharacterSkinId(param.SkinId);
    const CharacterWithSkin characterWithSkin(CharacterId(param.CharacterId), skinId);
    if (!loader) co_return;
    Platform::Core::Ref<BattleResultBackgroundPresenter> self(this);
    co_await loader->Load(characterWithSkin, param.IsLoseSurvivor);
    // Survivors are done here. For index 4 the killer's effect and the immortal body follow, only
    // once the normal body has loaded and if this object still exists.
    if (!self || param.Index != KillerIndex) co_return;
    if (auto* effect = killerEffect.get()) effect->SetActive(true);
    // The same character and skin in its immortal form, never in a lose pose.
    if (auto* immortal = immortalKillerCharacterBodyLoader.get()) co_await immortal->Load(characterWithSkin, false);
}

// Looks the slot up first, so an index outside 0 to 4 throws even when no effect is set. Each call
// adds another copy, also for a slot that already has one.
void BattleResultBackgroundPresenter::PlayWinEffect(int index) {
    auto* position = GetPosition(index);
    auto* effect = winEffect.get();
    if (!position || !effect) return;
    // Keeps the template's local placement; it stays until the scene ends.
    Platform::Core::Instantiate(effect, position, false);
}

// Nothing is animated on the way in or out, so both return a finished task.
Platform::Async::Task<> BattleResultBackgroundPresenter::Show() { return Platform::Async::CompletedTask(); }
Platform::Async::Task<> BattleResultBackgroundPresenter::Hide() { return Platform::Async::CompletedTask(); }

}  // namespace Orvik::Battle
