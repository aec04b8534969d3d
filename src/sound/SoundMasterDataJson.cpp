/*
 * Builds a sound record from a JSON object, reading each name through Text, which applies the
 * length limit and the required check. A bad member stops the read through Fail, so no partly
 * filled record is returned.
 */
#include "src/sound/SoundMasterDataJson.h"

#include <cstdint>
#include <limits>
#include <string>

#include "src/data/Json.h"

namespace Orvik::Sound {
namespace {

// A missing optional member reads as an empty string, the same as one written empty. A required
// one fails in both cases.
std::string Text(const Json::Reader& in, const char* name, bool required) {
    const auto member = in.Member(name);
    if (!member) {
        if (required) in.Fail(std::string("no ") + name);
        return {};
    }
    auto text = member->String();
    // The limit is inclusive: a size of 256 passes and 257 fails.
    if (text.size() > SoundMasterDataJson::MaxTextLength)
        member->Fail("longer than " + std::to_string(SoundMasterDataJson::MaxTextLength) + " characters");
    if (required && text.empty()) member->Fail("empty");
    return text;
}

}  // namespace

std::shared_ptr<const SoundMasterData> SoundMasterDataJson::Read(const Json::Reader& in) {
    // Tested before RequireObject, so null gives no record instead of having to be an object.
    if (in.IsNull()) return nullptr;
    in.RequireObject();
    auto id = Text(in, "id", true);
    auto sheet = Text(in, "acbAssetReference", true);
    // A record without a cue id gets 0, the same as one that states 0.
    std::int32_t cueId = 0;
    if (const auto member = in.Member("cueId"))
        cueId = static_cast<std::int32_t>(member->Integer(0, std::numeric_limits<std::int32_t>::max()));
    auto cueName = Text(in, "cueName", false);
    return std::make_shared<const SoundMasterData>(std::move(id), std::move(sheet), cueId, std::move(cueName));
}

void ReadJson(const Json::Reader& in, std::shared_ptr<const SoundMasterData>& value) { value = SoundMasterDataJson::Read(in); }

}  // namespace Orvik::Sound
