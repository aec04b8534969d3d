/*
 * Declares the presenter that owns the body loaders of the result background and reacts to the
 * load and win-effect streams. The authored references are public and travel with a clone, while
 * the private state belongs to one instance and is built at run time. Loading needs both Awake and
 * Inject to have run, and the streams are followed only after OnEnable as well.
 */
#pragma once
#include <array>
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/hud/result/views/BattleResultCharacterLoadParam.h"
#include "src/ui/IPresenter.h"

namespace Orvik {
// Only declared here and in the two blocks below, since the header holds these classes through
// pointers.
class AssetLoader;
}
namespace Orvik::MasterData {
class CharacterMasterDataRepository;
class CharacterSkinMasterDataRepository;
}  // namespace Orvik::MasterData
namespace Orvik::Characters {
class OutGameCharacterBodyLoader;
}

namespace Orvik::Battle {

// The result scene's 3-D background: each participant's body on its slot (four survivors, the
// killer and beside it the killer's immortal form) and a win effect at every escaped survivor.
class BattleResultBackgroundPresenter : public Platform::Core::Behaviour, public UI::IPresenter {
public:
    // Last valid slot index; survivors take 0 to 3. It also bounds the check in GetLoader.
    static constexpr int KillerIndex = 4;
    static constexpr const char* OnPlayWinEffectId = "OnPlayWinEffect";

    // Authored.
    Platform::Core::Ref<Platform::Core::Transform> survivor1CharacterPosition;
    Platform::Core::Ref<Platform::Core::Transform> survivor2CharacterPosition;
    Platform::Core::Ref<Platform::Core::Transform> survivor3CharacterPosition;
    Platform::Core::Ref<Platform::Core::Transform> survivor4CharacterPosition;
    Platform::Core::Ref<Platform::Core::Transform> killerCharacterPosition;
    Platform::Core::Ref<Platform::Core::Transform> immortalKillerCharacterPosition;
    // A template: PlayWinEffect places a copy of it under the slot.
    Platform::Core::Ref<Platform::Core::GameObject> winEffect;
    // Not copied, unlike winEffect: the object itself is switched on after the killer's body has
    // loaded.
    Platform::Core::Ref<Platform::Core::GameObject> killerEffect;

    BattleResultBackgroundPresenter();
    BattleResultBackgroundPresenter(const BattleResultBackgroundPresenter& other);
    // Defined in the .cpp, where the loader class is complete, as the unique pointers need for
    // deletion.
    ~BattleResultBackgroundPresenter() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
                std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
                Platform::Reactive::Observable<BattleResultCharacterLoadParam> onCharacterLoad,
                Platform::Reactive::Observable<int> onPlayWinEffect);

    Platform::Async::Task<> LoadCharacter(BattleResultCharacterLoadParam param);
    void PlayWinEffect(int index);
    // Slots 0 to 4; any other index throws std::out_of_range.
    Platform::Core::Transform* GetPosition(int index) const;
    // Null until the loaders are built. The presenter keeps ownership, and the pointer is dead
    // after OnDestroy.
    Characters::OutGameCharacterBodyLoader* GetLoader(int index) const;
    Characters::OutGameCharacterBodyLoader* ImmortalKillerLoader() const { return immortalKillerCharacterBodyLoader.get(); }

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository;
    Platform::Reactive::Observable<BattleResultCharacterLoadParam> onCharacterLoad;
    Platform::Reactive::Observable<int> onPlayWinEffect;
    // Replays its one signal, so OnEnable can subscribe before or after Inject.
    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onInject;
    // Shared with all six body loaders; it also marks that Awake has run.
    std::shared_ptr<AssetLoader> assetLoader;
    // Indexed by slot. Inject tests the first entry to see whether the loaders still have to be
    // built.
    std::array<std::unique_ptr<Characters::OutGameCharacterBodyLoader>, 5> slotLoaders;
    std::unique_ptr<Characters::OutGameCharacterBodyLoader> immortalKillerCharacterBodyLoader;
    // Set by the first OnEnable and not cleared again.
    bool subscribed = false;
};

}  // namespace Orvik::Battle
