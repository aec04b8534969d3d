#pragma once
#include <array>
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/data/CharacterWithSkin.h"
#include "src/matchmaking/BattleMatchMakingCharacterParam.h"
#include "src/ui/IPresenter.h"

namespace Orvik {
class AssetLoader;
}
namespace Orvik::MasterData {
class CharacterMasterDataRepository;
class CharacterSkinMasterDataRepository;
}  // namespace Orvik::MasterData
namespace Orvik::Characters {
class OutGameCharacterBodyLoader;
}

namespace Orvik {

// The 3-D line-up behind the matchmaking screen and the match room: one body per player slot, each
// appearing behind an effect while it loads. Slot 4 is the killer as a survivor sees it: it shows a
// killer effect instead of the killer's body.
class BattleMatchMakingBackgroundPresenter : public Platform::Core::Behaviour,
                                             public Platform::DI::IInjectable,
                                             public UI::IPresenter {
public:
    static constexpr int KillerMaskIndex = 4;

    // Authored.
    Platform::Core::Ref<Platform::Core::Transform> mainCharacterPosition;
    Platform::Core::Ref<Platform::Core::Transform> player1CharacterPosition;
    Platform::Core::Ref<Platform::Core::Transform> player2CharacterPosition;
    Platform::Core::Ref<Platform::Core::Transform> player3CharacterPosition;
    Platform::Core::Ref<Platform::Core::Transform> player4CharacterPosition;
    Platform::Assets::AssetReference killerEffect;
    Platform::Assets::AssetReference survivorEffect;

    BattleMatchMakingBackgroundPresenter();
    BattleMatchMakingBackgroundPresenter(const BattleMatchMakingBackgroundPresenter& other);
    ~BattleMatchMakingBackgroundPresenter() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
                std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
                Platform::Reactive::Observable<BattleMatchMakingCharacterParam> onCharacterSelect);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;

    // 0 is the local player's slot, 1 to 4 the others; any other index throws std::out_of_range.
    Characters::OutGameCharacterBodyLoader* GetLoader(int index) const;
    Platform::Core::Transform* GetPosition(int index) const;

    Platform::Async::Task<> LoadCharacter(BattleMatchMakingCharacterParam param);

    // The killer effect now shown at slot 4, or null.
    Platform::Core::GameObject* KillerMaskEffect() const { return killerMaskEffect.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MakeLoaders();
    // A character without a master record shows the side's default one instead.
    Platform::Async::Task<CharacterWithSkin> Resolve(CharacterWithSkin characterWithSkin, bool isKiller);

    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository;
    Platform::Reactive::Observable<BattleMatchMakingCharacterParam> onCharacterSelect;
    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onInject{1};
    std::shared_ptr<AssetLoader> assetLoader;
    std::array<std::unique_ptr<Characters::OutGameCharacterBodyLoader>, 5> loaders;
    Platform::Core::Ref<Platform::Core::GameObject> killerMaskEffect;
    // Per slot: messages so far, and whether the latest one asks for a body.
    std::array<int, 5> messages{};
    std::array<bool, 5> showsBody{};
    bool started = false;
};

}  // namespace Orvik
