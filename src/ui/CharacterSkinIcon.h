#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/ui/AsyncIcon.h"
#include "src/ui/RarityIcon.h"

namespace Orvik::Icon {

// A skin's icon, with the badge of its rarity when the template has one.
class CharacterSkinIcon : public AsyncIcon {
public:
    // Authored, optional.
    Platform::Core::Ref<RarityIcon> rarityIcon;

    CharacterSkinIcon()
        : characterSkinMasterDataRepository(std::make_shared<MasterData::CharacterSkinMasterDataRepository>()) {}
    CharacterSkinIcon(const CharacterSkinIcon& other)
        : AsyncIcon(other),
          rarityIcon(other.rarityIcon),
          characterSkinMasterDataRepository(std::make_shared<MasterData::CharacterSkinMasterDataRepository>()) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override {
        AsyncIcon::RemapReferences(map);
        rarityIcon = map.Map(rarityIcon.get());
    }

    // The badge and the icon load side by side; ends when both have.
    Platform::Async::Task<> SetSkin(std::string id);

private:
    Platform::Async::Task<> ShowIcon(std::shared_ptr<const MasterData::CharacterSkinMasterData> master);

    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository;
};

}  // namespace Orvik::Icon
