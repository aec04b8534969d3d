#pragma once
#include <string>
#include <string_view>

namespace Platform::Assets {

// SHA-256 of the bytes as 64 lowercase hexadecimal digits: how catalogs name the content they expect.
std::string ContentHash(std::string_view bytes);
bool IsContentHash(std::string_view text);

}  // namespace Platform::Assets
