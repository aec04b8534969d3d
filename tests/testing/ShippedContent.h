#pragma once

// Ids of the shipped sample content that many tests name (master data and the backend's seed
// agree on them).
namespace Orvik::Testing::Shipped {

inline constexpr const char* kSmokeCharm = "cf12ef1b-43d1-4618-9a06-61e7687cdd7b";  // an item
inline constexpr const char* kOnibi = "4a64530e-3995-4c36-b25c-6730071a7bfd";  // a killer character
inline constexpr const char* kAoi = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";  // a survivor character
inline constexpr const char* kRen = "db251068-9e02-4535-9811-04cf75d3f98b";  // a survivor character
inline constexpr const char* kOnibiSkin = "9b325017-8628-4a66-a5d5-88772e25f18d";  // the killer's skin
inline constexpr const char* kLuckyBell = "a6ae687c-6998-4a4a-a1dc-6f87444d6274";  // an item
inline constexpr const char* kLanternIcon = "663d7a91-8c6d-454a-b0af-acc889f82552";  // a profile icon
inline constexpr const char* kAoiFestival = "67904392-a3fd-4df8-8583-6a39899d481d";  // a survivor's festival skin

}  // namespace Orvik::Testing::Shipped
