#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace Orvik::Sound {

// Reads the sound content files under the shipped assets: bounded in size and nesting, JSON only.
// Failures are std::invalid_argument naming the file.
class SoundContentFile {
public:
    static constexpr std::size_t MaxBytes = 1 << 20;
    static constexpr int MaxDepth = 10;

    // `path` relative to the assets root (Resources::Root()).
    static nlohmann::json Load(const std::string& path);
    static nlohmann::json Parse(const std::string& text, const std::string& source);
};

}  // namespace Orvik::Sound
