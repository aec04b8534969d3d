#pragma once
#include <cstdint>
#include <tuple>

#include "platform/realtime/NetworkString.h"

namespace Orvik::Network {

// A skill as it travels: its master id (at most 128 characters) and level.
struct NetworkSkill {
    Platform::Realtime::NetworkString<128> id;
    std::int32_t level = 0;

    static constexpr auto NetworkFields = std::make_tuple(&NetworkSkill::id, &NetworkSkill::level);

    friend bool operator==(const NetworkSkill&, const NetworkSkill&) = default;
};

}  // namespace Orvik::Network
