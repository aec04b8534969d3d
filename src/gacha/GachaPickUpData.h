#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Orvik {

// One pick-up of a lottery; the three ids are filled once its catalog item is read.
struct GachaPickUpData {
    std::string ObjectId;
    std::int32_t DisplayOrder = 0;
    std::string Description;
    std::optional<std::string> SkinId;
    std::optional<std::string> SkillId;
    std::optional<std::string> CharacterId;
};

}  // namespace Orvik
