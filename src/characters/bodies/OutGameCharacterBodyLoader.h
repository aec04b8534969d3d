#pragma once
#include <memory>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "src/data/CharacterWithSkin.h"

namespace Orvik {
class AssetLoader;
}
namespace Orvik::MasterData {
class CharacterMasterDataRepository;
class CharacterSkinMasterDataRepository;
}  // namespace Orvik::MasterData

namespace Orvik::Characters {

// One body slot outside the battle: the newest load shows its character's body at the position,
// replacing what the slot showed before.
class OutGameCharacterBodyLoader {
public:
    OutGameCharacterBodyLoader(std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
                               std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
                               std::shared_ptr<AssetLoader> assetLoader, Platform::Core::Transform* position, bool isImmortalKiller);
    ~OutGameCharacterBodyLoader();
    OutGameCharacterBodyLoader(const OutGameCharacterBodyLoader&) = delete;
    OutGameCharacterBodyLoader& operator=(const OutGameCharacterBodyLoader&) = delete;

    // Ends when the body is shown, or at once for an empty pair (the slot then stays empty). A load
    // overtaken by a newer one destroys its body instead of showing it.
    Platform::Async::Task<> Load(CharacterWithSkin characterWithSkin, bool playLoseAnimation);
    // Removes the bodies shown.
    void Unload();

    bool IsImmortalKiller() const { return isImmortalKiller; }
    Platform::Core::Transform* Position() const { return position.get(); }
    // The bodies now shown at the position.
    std::vector<Platform::Core::GameObject*> Bodies() const;

private:
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository;
    std::shared_ptr<AssetLoader> assetLoader;
    Platform::Core::Ref<Platform::Core::Transform> position;
    bool isImmortalKiller;
    std::vector<Platform::Core::Ref<Platform::Core::GameObject>> bodies;
    std::shared_ptr<Platform::Async::CancellationTokenSource> loading;
};

}  // namespace Orvik::Characters
