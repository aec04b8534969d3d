/*
 * Builds a TimelineAsset from JSON text in one pass over the parsed document. Parse checks the
 * size and syntax, then a Reader turns the track entries into track objects and adds their
 * markers, while small typed getters fetch the fields and apply defaults and limits. The Reader
 * carries the signals met so far, so tracks and the timeline's own markers share them. A path such
 * as "tracks[0].clips[2]" is passed down the calls, so that an error can tell where it arose. The
 * first error throws, and the partly built asset is dropped with it.
 */
#include "platform/timeline/TimelineJson.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/assets/AssetTypeRegistry.h"
#include "platform/core/JsonText.h"
#include "platform/timeline/ActivationTrack.h"
#include "platform/timeline/AnimationTrack.h"
#include "platform/timeline/ControlTrack.h"
#include "platform/timeline/SignalTrack.h"
#include "platform/timeline/TimelineAsset.h"

namespace Platform::Timeline {

using json = nlohmann::json;

namespace {

// Does not return, so code after a failed check may rely on the checked value. A message reads
// like "timeline: tracks[0].clips[2].start: out of range".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::invalid_argument("timeline: " + where + ": " + what);
}

// Treats a JSON null like an absent key, so both take the default or count as missing. The pointer
// refers into the parsed document and is valid only while that lives.
const json* Member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Both bounds are allowed values. The fallback is returned as it stands, without a check against
// them.
double Number(const json& object, const char* key, const std::string& where, double fallback, double lo, double hi) {
    const json* value = Member(object, key);
    if (!value) return fallback;
    if (!value->is_number()) Fail(where + "." + key, "not a number");
    double v = value->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) Fail(where + "." + key, "out of range");
    return v;
}

bool Flag(const json& object, const char* key, const std::string& where, bool fallback) {
    const json* value = Member(object, key);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(where + "." + key, "not a boolean");
    return value->get<bool>();
}

// A missing optional text comes back as "", the same as one written empty. A required text must be
// present but may be empty.
std::string Text(const json& object, const char* key, const std::string& where, bool required) {
    const json* value = Member(object, key);
    if (!value) {
        if (required) Fail(where + "." + key, "missing");
        return {};
    }
    if (!value->is_string()) Fail(where + "." + key, "not a string");
    std::string s = value->get<std::string>();
    // Counts bytes, not characters, so a name outside ASCII reaches the limit with fewer
    // characters.
    if (s.size() > TimelineJson::kMaxNameLength) Fail(where + "." + key, "too long");
    return s;
}

const json& List(const json& object, const char* key, const std::string& where, std::size_t limit) {
    // Static because the function returns a reference, which must still be valid after the call
    // when the list is absent.
    static const json empty = json::array();
    const json* value = Member(object, key);
    if (!value) return empty;
    if (!value->is_array()) Fail(where + "." + key, "not a list");
    if (value->size() > limit) Fail(where + "." + key, "too many entries");
    return *value;
}

// The state of one parse. It holds the options by reference, so it must not outlive the caller's
// object.
struct Reader {
    const TimelineJson::Options& options;
    std::map<std::string, std::shared_ptr<SignalAsset>> signals;  // one asset per name in a file

    // Accepts either a name, resolved through the caller's lookup, or an object with the curves
    // written out. Without a lookup function a name is refused just like an unknown one.
    std::shared_ptr<const Platform::Animation::AnimationClip> Clip(const json& value, const std::string& where) {
        if (value.is_string()) {
            std::string name = value.get<std::string>();
            auto found = options.clips ? options.clips(name) : nullptr;
            if (!found) Fail(where, "no animation clip \"" + name + "\"");
            return found;
        }
        if (!value.is_object()) Fail(where, "not an animation clip");
        auto clip = std::make_shared<Platform::Animation::AnimationClip>();
        clip->name = Text(value, "name", where, false);
        clip->length = static_cast<float>(Number(value, "length", where, 1, 1e-3, TimelineJson::kMaxTime));
        clip->loop = Flag(value, "loop", where, false);
        const json& curves = List(value, "curves", where, TimelineJson::kMaxCurves);
        for (std::size_t i = 0; i < curves.size(); ++i) {
            std::string at = where + ".curves[" + std::to_string(i) + "]";
            const json& curve = curves[i];
            if (!curve.is_object()) Fail(at, "not an object");
            std::vector<Platform::Animation::AnimationCurve::Key> keys;
            const json& list = List(curve, "keys", at, TimelineJson::kMaxKeys);
            for (std::size_t k = 0; k < list.size(); ++k) {
                const json& key = list[k];
                // The size is tested before the elements are read, since indexing past the end of
                // a const JSON array is undefined.
                if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
                    Fail(at + ".keys[" + std::to_string(k) + "]", "not a [time, value] pair");
                double t = key[0].get<double>(), v = key[1].get<double>();
                // Checked as doubles, before the narrowing to float below.
                if (!std::isfinite(t) || !std::isfinite(v) || t < 0 || t > TimelineJson::kMaxTime || std::abs(v) > 1e9)
                    Fail(at + ".keys[" + std::to_string(k) + "]", "out of range");
                keys.push_back({static_cast<float>(t), static_cast<float>(v)});
            }
            // The path may be left out and is then "", but a curve must name its property.
            clip->SetCurve(Text(curve, "path", at, false), Text(curve, "property", at, true), Platform::Animation::AnimationCurve(std::move(keys)));
        }
        return clip;
    }

    // Indexing the map creates an empty slot for a new name, which is filled at once. Two markers
    // that name the same signal therefore share one SignalAsset.
    std::shared_ptr<SignalAsset> Signal(const std::string& name) {
        auto& slot = signals[name];
        if (!slot) slot = std::make_shared<SignalAsset>(name);
        return slot;
    }

    // The owner is either a track's entry or the document's root, since both keep their markers
    // under the same key.
    void Markers(const json& owner, TrackAsset& track, const std::string& where) {
        const json& markers = List(owner, "markers", where, TimelineJson::kMaxItemsPerTrack);
        for (std::size_t i = 0; i < markers.size(); ++i) {
            std::string at = where + ".markers[" + std::to_string(i) + "]";
            if (!markers[i].is_object()) Fail(at, "not an object");
            auto emitter = std::make_shared<SignalEmitter>();
            emitter->time = Number(markers[i], "time", at, 0, 0, TimelineJson::kMaxTime);
            emitter->asset = Signal(Text(markers[i], "signal", at, true));
            emitter->retroactive = Flag(markers[i], "retroactive", at, false);
            emitter->emitOnce = Flag(markers[i], "emitOnce", at, false);
            track.AddMarker(emitter);
        }
    }

    // Overwrites the timing and name of a clip that its track has just created, so the values
    // given at creation are only placeholders unless the caller passes them back in.
    void Span(const json& clip, TimelineClip& made, const std::string& at, double naturalLength) {
        made.start = Number(clip, "start", at, 0, 0, TimelineJson::kMaxTime);
        // Without a written duration the clip takes its natural length, or 1 second when that is
        // 0. It must be set before the eases, which it bounds: a clip of 2 seconds accepts an ease
        // from 0 to 2.
        made.duration = Number(clip, "duration", at, naturalLength > 0 ? naturalLength : 1, 1e-4, TimelineJson::kMaxTime);
        made.clipIn = Number(clip, "clipIn", at, 0, 0, TimelineJson::kMaxTime);
        made.timeScale = Number(clip, "timeScale", at, 1, 1e-3, 100);
        made.easeInDuration = Number(clip, "easeIn", at, 0, 0, made.duration);
        made.easeOutDuration = Number(clip, "easeOut", at, 0, 0, made.duration);
        made.displayName = Text(clip, "name", at, false);
    }

    std::shared_ptr<TrackAsset> Track(const json& value, const std::string& where) {
        if (!value.is_object()) Fail(where, "not an object");
        std::string type = Text(value, "type", where, true);
        std::shared_ptr<TrackAsset> track;
        // Read before the type is looked at, so the limit on entries holds for all track types and
        // the signal branch can see whether clips were given.
        const json& clips = List(value, "clips", where, TimelineJson::kMaxItemsPerTrack);
        if (type == "Activation") {
            auto activation = std::make_shared<ActivationTrack>();
            std::string post = Text(value, "postPlaybackState", where, false);
            static const std::map<std::string, ActivationTrack::PostPlaybackState> states = {
                {"Active", ActivationTrack::PostPlaybackState::Active},
                {"Inactive", ActivationTrack::PostPlaybackState::Inactive},
                {"Revert", ActivationTrack::PostPlaybackState::Revert},
                {"LeaveAsIs", ActivationTrack::PostPlaybackState::LeaveAsIs}};
            // An absent or empty state keeps the track's own default; another name must match the
            // table exactly, including case.
            if (!post.empty()) {
                auto it = states.find(post);
                if (it == states.end()) Fail(where + ".postPlaybackState", "unknown \"" + post + "\"");
                activation->postPlaybackState = it->second;
            }
            for (std::size_t i = 0; i < clips.size(); ++i) {
                std::string at = where + ".clips[" + std::to_string(i) + "]";
                if (!clips[i].is_object()) Fail(at, "not an object");
                Span(clips[i], *activation->CreateClip(0, 1), at, 0);
            }
            track = activation;
        } else if (type == "Animation") {
            auto animation = std::make_shared<AnimationTrack>();
            for (std::size_t i = 0; i < clips.size(); ++i) {
                std::string at = where + ".clips[" + std::to_string(i) + "]";
                if (!clips[i].is_object()) Fail(at, "not an object");
                const json* source = Member(clips[i], "animation");
                if (!source) Fail(at + ".animation", "missing");
                // The clip is created first because it supplies the defaults: its duration is
                // handed to Span as the natural length.
                auto made = animation->CreateClip(Clip(*source, at + ".animation"), 0);
                // Span replaces the display name, with "" when the entry has none, so the name
                // from creation is saved and put back afterwards.
                std::string shown = made->displayName;
                Span(clips[i], *made, at, made->duration);
                if (made->displayName.empty()) made->displayName = shown;
            }
            track = animation;
        } else if (type == "Signal") {
            track = std::make_shared<SignalTrack>();
            // Clips are refused rather than ignored; an empty list still passes.
            if (!clips.empty()) Fail(where + ".clips", "a signal track has markers only");
        } else if (type == "Control") {
            auto control = std::make_shared<ControlTrack>();
            for (std::size_t i = 0; i < clips.size(); ++i) {
                std::string at = where + ".clips[" + std::to_string(i) + "]";
                if (!clips[i].is_object()) Fail(at, "not an object");
                auto asset = std::make_shared<ControlPlayableAsset>();
                // Only the source's text is stored here; no object is looked up while parsing.
                asset->sourceGameObject = Text(clips[i], "source", at, true);
                asset->active = Flag(clips[i], "active", at, true);
                asset->updateDirector = Flag(clips[i], "updateDirector", at, true);
                asset->updateITimeControl = Flag(clips[i], "updateITimeControl", at, true);
                Span(clips[i], *control->CreateClip(asset, 0, 1), at, 0);
            }
            track = control;
        } else {
            // Fail throws, so past this chain the track is never null.
            Fail(where + ".type", "unknown track type \"" + type + "\"");
        }
        track->name = Text(value, "name", where, false);
        track->muted = Flag(value, "muted", where, false);
        Markers(value, *track, where);
        return track;
    }
};

}  // namespace

std::shared_ptr<TimelineAsset> TimelineJson::Parse(std::string_view text, const Options& options) {
    // Tested before parsing, so oversized text costs no parsing work.
    if (text.size() > kMaxTextBytes) Fail("text", "larger than " + std::to_string(kMaxTextBytes) + " bytes");
    json root;
    std::string error;
    // The failing cases need no break because Fail never returns.
    switch (Platform::Core::JsonText::Parse(text, kMaxDepth, root, &error)) {
        case Platform::Core::JsonText::Problem::TooDeep: Fail("text", "nested too deep");
        case Platform::Core::JsonText::Problem::Malformed: Fail("text", "not JSON: " + error);
        case Platform::Core::JsonText::Problem::None: break;
    }
    if (!root.is_object()) Fail("text", "not an object");

    Reader reader{options, {}};
    auto asset = std::make_shared<TimelineAsset>();
    asset->SetName(Text(root, "name", "timeline", false));
    // The key's presence selects the fixed length, so a duration of 0 gives a timeline of length
    // 0, while null leaves the length to the clips and markers.
    if (Member(root, "duration")) {
        asset->durationMode = TimelineAsset::DurationMode::FixedLength;
        asset->fixedDuration = Number(root, "duration", "timeline", 0, 0, kMaxTime);
    }
    const json& tracks = List(root, "tracks", "timeline", kMaxTracks);
    for (std::size_t i = 0; i < tracks.size(); ++i) asset->AddTrack(reader.Track(tracks[i], "tracks[" + std::to_string(i) + "]"));
    // Uses the same reader as the tracks, so a signal named in both places is one asset.
    reader.Markers(root, *asset->markerTrack(), "timeline");
    return asset;
}

// The static's initializer runs once, even with several threads calling, so repeated calls
// register the type a single time.
void TimelineJson::EnsureRegistered() {
    static bool registered = [] {
        Platform::Assets::AssetTypeRegistry::Register("TimelineAsset", [](const Platform::Assets::AssetSource& source) {
            // Parses with default options, which have no clip lookup, so an animation given by
            // name fails here.
            auto asset = Parse(source.text);
            // A timeline without a name of its own takes the address it was loaded from.
            if (asset->name().empty()) asset->SetName(source.address);
            return std::static_pointer_cast<Platform::Core::Object>(asset);
        });
        return true;
    }();
    (void)registered;
}

}  // namespace Platform::Timeline
