/*
 * Turns the text of one staged-draw step into a timeline asset. The platform's reader makes the
 * asset from the text first; the same text is then parsed again into a JSON tree, from which the
 * "events" list is read and laid as clips on one added track. The small readers check the
 * presence, type and range of a field and end in Fail, whose message carries the field's path, as
 * in "events[2].cueId: out of range".
 */
#include "src/gacha/stage/GachaTimelineJson.h"

#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetTypeRegistry.h"
#include "platform/core/JsonText.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineJson.h"
#include "src/battle/hud/cinematics/TimelineEventTrack.h"
#include "src/gacha/stage/OpenItemCapsuleTimelineEventClip.h"
#include "src/gacha/stage/PlayBGMTimelineEventClip.h"
#include "src/gacha/stage/PlaySoundEffectTimelineEventClip.h"
#include "src/gacha/stage/PlayUnlockVariationAnimationIfNeedTimelineEventClip.h"
#include "src/gacha/stage/PopItemCapsuleTimelineEventClip.h"

namespace Orvik::GachaStage {

using json = nlohmann::json;

namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw std::invalid_argument(where + ": " + what); }

// An optional key that is absent reads as empty text, but one that is present must still be a
// string. The length limit counts bytes, so a name in Japanese reaches it with fewer characters.
std::string Text(const json& object, const char* key, const std::string& where, bool required) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Fail(where + "." + key, "missing");
        return {};
    }
    if (!it->is_string()) Fail(where + "." + key, "not a text");
    auto value = it->get<std::string>();
    if (value.size() > GachaTimelineJson::kMaxNameLength) Fail(where + "." + key, "longer than the limit");
    return value;
}

// An absent key gives the fallback without a range check; a present one must lie between lo and
// hi, both ends included.
double Number(const json& object, const char* key, const std::string& where, double fallback, double lo, double hi) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) Fail(where + "." + key, "not a number");
    const double value = it->get<double>();
    // Testing for "not inside" instead of "outside" also refuses NaN, which fails both
    // comparisons.
    if (!(value >= lo && value <= hi)) Fail(where + "." + key, "out of range");
    return value;
}

bool Flag(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_boolean()) Fail(where + "." + key, "not a flag");
    return it->get<bool>();
}

// The clip gets only the name of its receiver; the object behind that name is bound on the player,
// in BuildDirector.
template <class Clip>
std::shared_ptr<Clip> WithReceiver(const std::string& receiver) {
    auto clip = std::make_shared<Clip>();
    clip->receiver.exposedName = receiver;
    return clip;
}

// The order of the tests decides which fields are needed: the capsule and reveal events return
// before the cue is read, so only what comes after them must have a "cueName".
std::shared_ptr<Platform::Timeline::PlayableAsset> Event(const json& value, const std::string& at) {
    const auto kind = Text(value, "event", at, true);
    const auto receiver = Text(value, "receiver", at, true);
    if (kind == "PopItemCapsule") return WithReceiver<PopItemCapsuleTimelineEventClip>(receiver);
    if (kind == "OpenItemCapsule") return WithReceiver<OpenItemCapsuleTimelineEventClip>(receiver);
    if (kind == "PlayUnlockVariationAnimationIfNeed") return WithReceiver<PlayUnlockVariationAnimationIfNeedTimelineEventClip>(receiver);
    // The range is checked as a double before the cast, so the result always fits; a fraction is
    // cut off, 3.7 giving 3.
    const auto cueId = static_cast<std::int32_t>(Number(value, "cueId", at, 0, 0, std::numeric_limits<std::int32_t>::max()));
    const auto cueName = Text(value, "cueName", at, true);
    if (kind == "PlayBGM") {
        auto clip = WithReceiver<Gacha::PlayBGMTimelineEventClip>(receiver);
        clip->timelineEvent->cueId = cueId;
        clip->timelineEvent->cueName = cueName;
        return clip;
    }
    if (kind == "PlaySoundEffect") {
        auto clip = WithReceiver<Gacha::PlaySoundEffectTimelineEventClip>(receiver);
        clip->timelineEvent->cueId = cueId;
        clip->timelineEvent->cueName = cueName;
        clip->timelineEvent->stopOnEndClip = Flag(value, "stopOnEndClip", at);
        return clip;
    }
    Fail(at + ".event", "unknown event \"" + kind + "\"");
}

}  // namespace

std::shared_ptr<Platform::Timeline::TimelineAsset> GachaTimelineJson::Parse(std::string_view text) {
    auto asset = Platform::Timeline::TimelineJson::Parse(text);
    json root;
    std::string error;
    if (Platform::Core::JsonText::Parse(text, Platform::Timeline::TimelineJson::kMaxDepth, root, &error) !=
        Platform::Core::JsonText::Problem::None)
        Fail("text", "not JSON: " + error);
    auto events = root.find("events");
    // Without "events" the platform's asset goes back as it is, while an empty list still adds an
    // empty track.
    if (events == root.end()) return asset;
    if (!events->is_array()) Fail("events", "not a list");
    if (events->size() > kMaxEvents) Fail("events", "more than " + std::to_string(kMaxEvents));
    auto track = asset->CreateTrack<Timeline::TimelineEventTrack>("Events");
    for (std::size_t i = 0; i < events->size(); ++i) {
        const std::string at = "events[" + std::to_string(i) + "]";
        const json& value = (*events)[i];
        if (!value.is_object()) Fail(at, "not an object");
        const double start = Number(value, "start", at, 0, 0, kMaxTime);
        // A clip without a duration lasts 0.1, and the lower bound keeps out zero-length clips.
        // Start and duration are bounded separately, so a clip may end after kMaxTime.
        const double duration = Number(value, "duration", at, 0.1, 1e-4, kMaxTime);
        auto clip = track->CreateClip(Event(value, at), start, duration);
        clip->displayName = Text(value, "event", at, true);
    }
    return asset;
}

void GachaTimelineJson::EnsureRegistered() {
    // The static's initialiser runs once, on the first call, so both Register and BuildDirector
    // can call this in either order.
    static bool registered = [] {
        Platform::Assets::AssetTypeRegistry::Register(AssetType, [](const Platform::Assets::AssetSource& source) {
            auto asset = Parse(source.text);
            if (asset->name().empty()) asset->SetName(source.address);
            return std::static_pointer_cast<Platform::Core::Object>(asset);
        });
        return true;
    }();
    (void)registered;
}

}  // namespace Orvik::GachaStage
