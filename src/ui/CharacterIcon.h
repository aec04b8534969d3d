#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/ui/AsyncIcon.h"

namespace Orvik::Icon {

// A character's square icon or standing picture, by character id.
class CharacterIcon : public AsyncIcon {
public:
    enum class IconType : std::int32_t { Small = 0, Vertical = 1 };

    // Authored.
    IconType iconType = IconType::Small;

    CharacterIcon() : characterMasterDataRepository(std::make_shared<MasterData::CharacterMasterDataRepository>()) {}
    CharacterIcon(const CharacterIcon& other)
        : AsyncIcon(other),
          iconType(other.iconType),
          characterMasterDataRepository(std::make_shared<MasterData::CharacterMasterDataRepository>()) {}

    // Ends when the sprite is on the image and its fade has started. A Vertical record without a
    // standing picture loads nothing and fades the image back in; an unknown icon type fails with
    // std::out_of_range after the lookup.
    Platform::Async::Task<> SetCharacter(std::string id);

private:
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository;
};

}  // namespace Orvik::Icon
