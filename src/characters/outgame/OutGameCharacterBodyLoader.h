#pragma once
#include <memory>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "src/data/CharacterWithSkin.h"

namespace Platform::Core {
class GameObject;
class Transform;
}  // namespace Platform::Core

namespace Orvik {
class AssetLoader;
}

namespace Orvik::MasterData {
class CharacterMasterDataRepository;
class CharacterSkinMasterDataRepository;
}  // namespace Orvik::MasterData

namespace Orvik::Characters {

// One body slot out of battle at a fixed place: shows one character's body at a time.
class OutGameCharacterBodyLoader {
public:
    OutGameCharacterBodyLoader(std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
                               std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
                               std::shared_ptr<AssetLoader> assetLoader, Platform::Core::Transform* position, bool isImmortalKiller);
    ~OutGameCharacterBodyLoader();
    OutGameCharacterBodyLoader(const OutGameCharacterBodyLoader&) = delete;
    OutGameCharacterBodyLoader& operator=(const OutGameCharacterBodyLoader&) = delete;

    // Removes the bodies shown before and cancels an earlier load; the skin's body (the default
    // skin for an empty skin id, the immortal-killer body for such a slot) under the position, with
    // its rotation, no offset and unit scale; a survivor plays its lose animation when asked.
    Platform::Async::Task<> Load(CharacterWithSkin character, bool playLoseAnimation);

    // The body objects shown now (at most one).
    const std::vector<Platform::Core::Ref<Platform::Core::GameObject>>& Bodies() const { return bodies_; }

private:
    void Clear();

    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository_;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository_;
    std::shared_ptr<AssetLoader> assetLoader_;
    Platform::Core::Ref<Platform::Core::Transform> position_;
    bool isImmortalKiller_ = false;
    std::vector<Platform::Core::Ref<Platform::Core::GameObject>> bodies_;
    std::shared_ptr<Platform::Async::CancellationTokenSource> loading_;
};

}  // namespace Orvik::Characters
