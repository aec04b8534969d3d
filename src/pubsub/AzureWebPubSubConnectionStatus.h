#pragma once
#include <cstdint>
#include <string>

namespace Orvik::AzureWebPubSub {

enum class AzureWebPubSubConnectionStatus : std::int32_t { Disconnected = 0, Connecting = 1, Connected = 2, Closing = 3 };

// The member's name; an out-of-range value throws std::out_of_range.
std::string ToString(AzureWebPubSubConnectionStatus status);

}  // namespace Orvik::AzureWebPubSub
