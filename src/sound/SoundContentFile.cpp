/*
 * Loads a JSON file from below the assets root, refusing input that is too large, too deep or
 * malformed. Load checks the size on disk before reading, then hands the text to Parse, which
 * checks again because it can also be called directly.
 */
#include "src/sound/SoundContentFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/resources/Resources.h"

namespace Orvik::Sound {

nlohmann::json SoundContentFile::Load(const std::string& path) {
    const auto file = std::filesystem::path(Platform::Resources::Resources::Root()) / path;
    std::error_code error;
    // The error_code overload does not throw a filesystem error, so a missing file is reported as
    // std::invalid_argument like the other failures.
    const auto size = std::filesystem::file_size(file, error);
    if (error) throw std::invalid_argument(path + ": cannot be read");
    if (size > MaxBytes) throw std::invalid_argument(path + ": larger than " + std::to_string(MaxBytes) + " bytes");
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text, path);
}

nlohmann::json SoundContentFile::Parse(const std::string& text, const std::string& source) {
    if (text.size() > MaxBytes) throw std::invalid_argument(source + ": larger than " + std::to_string(MaxBytes) + " bytes");
    bool tooDeep = false;
    auto document = nlohmann::json::parse(
        text,
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // Returning false only discards values and raises no error, so the flag records the
            // reason. Depth 10 passes and 11 sets it.
            if (depth > MaxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    // Tested first, because a document discarded for its depth would otherwise be reported as not
    // JSON.
    if (tooDeep) throw std::invalid_argument(source + ": nested deeper than " + std::to_string(MaxDepth));
    if (document.is_discarded()) throw std::invalid_argument(source + ": not JSON");
    return document;
}

}  // namespace Orvik::Sound
