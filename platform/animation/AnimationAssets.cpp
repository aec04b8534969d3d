/*
 * Builds clips, animator controllers and override sets from JSON text, and registers these readers
 * with the asset system. Text is first checked for size and nesting depth, then each JSON object
 * is wrapped in a Reader that checks its members, types and ranges. Any fault throws a
 * runtime_error naming the asset and the place, so a caller gets a complete object or none.
 * Controllers and override sets can name other assets by address, which are loaded through the
 * source's resolve function; clips can also be written in place. EnsureRegistered must run before
 * an asset of these types is loaded by address, and LoadController sees to that.
 */
#include "platform/animation/AnimationAssets.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string_view>

#include "platform/assets/Addressables.h"
#include "platform/core/JsonText.h"

namespace Platform::Animation {
namespace {

using Platform::Assets::AssetSource;
using nlohmann::json;

// Every refusal in these readers ends here. Because it is marked noreturn, callers may leave out a
// break or a return after it.
[[noreturn]] void Refuse(const AssetSource& source, const std::string& why) {
    throw std::runtime_error("animation asset \"" + source.address + "\": " + why);
}

json ParseBounded(const AssetSource& source) {
    // The size is tested before parsing, so oversized text costs no parse. It counts bytes, not
    // characters.
    if (source.text.size() > AnimationAssets::kMaxTextBytes)
        Refuse(source, "larger than " + std::to_string(AnimationAssets::kMaxTextBytes) + " bytes");
    json value;
    std::string error;
    // The first two cases cannot fall through, since Refuse throws.
    switch (Platform::Core::JsonText::Parse(source.text, AnimationAssets::kMaxDepth, value, &error)) {
        case Platform::Core::JsonText::Problem::TooDeep:
            Refuse(source, "nested deeper than " + std::to_string(AnimationAssets::kMaxDepth));
        case Platform::Core::JsonText::Problem::Malformed: Refuse(source, "not JSON: " + error);
        case Platform::Core::JsonText::Problem::None: break;
    }
    if (!value.is_object()) Refuse(source, "not a JSON object");
    return value;
}

// Reads the members of one JSON object, refusing members it does not know.
class Reader {
public:
    // Keeps references to the source and the JSON object, so both must outlive the reader. The
    // list of known names is used only here and not stored, because its backing array ends with
    // the constructor call.
    Reader(const AssetSource& source, const json& object, std::string where, std::initializer_list<std::string_view> known)
        : source_(source), object_(object), where_(std::move(where)) {
        // Must come before the loop: items() on an array would yield index keys such as "0" and
        // report them as unknown members.
        if (!object.is_object()) Fail("is not an object");
        for (const auto& [key, value] : object.items()) {
            bool ok = false;
            for (auto k : known) ok = ok || k == key;
            if (!ok) Fail("has an unknown member \"" + key + "\"");
        }
    }

    [[noreturn]] void Fail(const std::string& why) const { Refuse(source_, where_ + " " + why); }
    bool Has(const char* key) const { return object_.contains(key); }
    const json& Get(const char* key) const { return object_.at(key); }

    // An absent optional member gives the fallback, which is not measured against maxLength. A
    // member that is present must be a string even when it is optional.
    std::string String(const char* key, std::size_t maxLength, bool required, std::string fallback = {}) const {
        auto it = object_.find(key);
        if (it == object_.end()) {
            if (required) Fail("has no \"" + std::string(key) + "\"");
            return fallback;
        }
        if (!it->is_string()) Fail("\"" + std::string(key) + "\" is not a string");
        auto text = it->get<std::string>();
        if (text.size() > maxLength) Fail("\"" + std::string(key) + "\" is longer than " + std::to_string(maxLength));
        return text;
    }
    std::string Name(const char* key, bool required = true, std::string fallback = {}) const {
        auto text = String(key, AnimationAssets::kMaxNameLength, required, std::move(fallback));
        // Only a required name must be non-empty. An optional one written as "" comes back empty
        // rather than as the fallback.
        if (required && text.empty()) Fail("has an empty \"" + std::string(key) + "\"");
        return text;
    }
    // The range applies to a written value only; the fallback is returned as it is.
    float Number(const char* key, float low, float high, float fallback) const {
        auto it = object_.find(key);
        if (it == object_.end()) return fallback;
        return NumberOf(*it, key, low, high);
    }
    float NumberOf(const json& value, const std::string& what, float low, float high) const {
        if (!value.is_number()) Fail("\"" + what + "\" is not a number");
        // The range is tested as a double, before narrowing, so a value too large for a float is
        // refused rather than converted.
        const double number = value.get<double>();
        if (!std::isfinite(number) || number < low || number > high)
            Fail("\"" + what + "\" lies outside " + std::to_string(low) + ".." + std::to_string(high));
        return static_cast<float>(number);
    }
    bool Bool(const char* key, bool fallback) const {
        auto it = object_.find(key);
        if (it == object_.end()) return fallback;
        if (!it->is_boolean()) Fail("\"" + std::string(key) + "\" is not true or false");
        return it->get<bool>();
    }
    // Returns null for an absent list, which lets callers tell it from an empty one. The pointer
    // leads into the parsed JSON and is valid only as long as that is.
    const json* Array(const char* key, std::size_t maxCount) const {
        auto it = object_.find(key);
        if (it == object_.end()) return nullptr;
        if (!it->is_array()) Fail("\"" + std::string(key) + "\" is not a list");
        if (it->size() > maxCount) Fail("lists more than " + std::to_string(maxCount) + " \"" + key + "\"");
        return &*it;
    }

private:
    const AssetSource& source_;
    const json& object_;
    std::string where_;
};

// An absent wrapMode reads as "Default". Names are matched with exact case, so "loop" is refused.
WrapMode ReadWrapMode(const Reader& reader) {
    const auto text = reader.String("wrapMode", 32, false, "Default");
    static const std::pair<const char*, WrapMode> modes[] = {{"Default", WrapMode::Default}, {"Once", WrapMode::Once},
                                                              {"Loop", WrapMode::Loop}, {"PingPong", WrapMode::PingPong},
                                                              {"ClampForever", WrapMode::ClampForever}};
    for (const auto& [name, mode] : modes)
        if (text == name) return mode;
    reader.Fail("has an unknown wrapMode \"" + text + "\"");
}

// Shared by clip assets and clips written in place. The where text grows with each nested reader,
// so a message can point at, say, "layer 0 state 2 clip curve 1".
std::shared_ptr<AnimationClip> ClipFrom(const AssetSource& source, const json& object, const std::string& where,
                                        const std::string& fallbackName) {
    const Reader reader(source, object, where, {"name", "length", "loop", "wrapMode", "curves", "events"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = reader.Name("name", false, fallbackName);
    // Tested apart because Number would quietly return its fallback of 1 for an absent length.
    if (!reader.Has("length")) reader.Fail("has no \"length\"");
    clip->length = reader.Number("length", 0, AnimationAssets::kMaxSeconds, 1);
    // The range above includes 0, so a zero length is caught here.
    if (clip->length <= 0) reader.Fail("has a length of 0");
    clip->loop = reader.Bool("loop", false);
    clip->wrapMode = ReadWrapMode(reader);

    std::size_t totalKeys = 0;
    // Holds the path and property pairs already seen, so that no two curves of a clip drive the
    // same property of the same object. An absent path counts as the empty path.
    std::set<std::pair<std::string, std::string>> bound;
    if (const json* curves = reader.Array("curves", AnimationAssets::kMaxCurves)) {
        clip->curves.reserve(curves->size());
        for (std::size_t i = 0; i < curves->size(); ++i) {
            const Reader curve(source, (*curves)[i], where + " curve " + std::to_string(i), {"path", "property", "keys"});
            auto path = curve.String("path", AnimationAssets::kMaxPathLength, false);
            auto property = curve.Name("property");
            if (!bound.emplace(path, property).second) curve.Fail("binds \"" + path + "\" " + property + " a second time");
            const json* keys = curve.Array("keys", AnimationAssets::kMaxKeysPerCurve);
            if (!keys || keys->empty()) curve.Fail("has no keys");
            // Added up over all curves and tested before this curve's keys are copied, so a clip
            // over the total stops early even if each curve is within its own limit.
            totalKeys += keys->size();
            if (totalKeys > AnimationAssets::kMaxKeysPerClip)
                reader.Fail("holds more than " + std::to_string(AnimationAssets::kMaxKeysPerClip) + " keys");
            std::vector<AnimationCurve::Key> list;
            list.reserve(keys->size());
            for (const auto& key : *keys) {
                if (!key.is_array() || key.size() != 2) curve.Fail("has a key that is not a [time, value] pair");
                list.push_back({curve.NumberOf(key[0], "time", 0, AnimationAssets::kMaxSeconds),
                                curve.NumberOf(key[1], "value", -AnimationAssets::kMaxValue, AnimationAssets::kMaxValue)});
            }
            clip->curves.push_back({std::move(path), std::move(property), AnimationCurve(std::move(list))});
        }
    }
    if (const json* events = reader.Array("events", AnimationAssets::kMaxEvents)) {
        for (std::size_t i = 0; i < events->size(); ++i) {
            const Reader entry(source, (*events)[i], where + " event " + std::to_string(i),
                               {"time", "functionName", "stringParameter", "floatParameter", "intParameter"});
            AnimationEvent event;
            if (!entry.Has("time")) entry.Fail("has no \"time\"");
            // Bounded by the clip's own length, which is why length is read before the events. In
            // a clip of 2 seconds, an event at 2 is accepted and one at 2.5 refused.
            event.time = entry.Number("time", 0, clip->length, 0);
            event.functionName = entry.Name("functionName");
            event.stringParameter = entry.String("stringParameter", AnimationAssets::kMaxPathLength, false);
            event.floatParameter = entry.Number("floatParameter", -AnimationAssets::kMaxValue, AnimationAssets::kMaxValue, 0);
            // Passing through a float loses nothing for whole numbers here, since a float holds
            // each integer up to 16,777,216 exactly. A value of 2.5 becomes 2 for a moment, then
            // the next line refuses it.
            event.intParameter = static_cast<int>(entry.Number("intParameter", -1.0e6f, 1.0e6f, 0));
            if (entry.Has("intParameter") && !entry.Get("intParameter").is_number_integer()) entry.Fail("\"intParameter\" is not a whole number");
            clip->AddEvent(std::move(event));
        }
    }
    return clip;
}

// A clip by address, or written in place.
std::shared_ptr<const AnimationClip> ClipReference(const AssetSource& source, const json& value, const std::string& where,
                                                   const std::string& fallbackName) {
    // A clip in place needs no resolver. If it has no name it takes the fallback: the state's name
    // in a controller, the original clip's name in an override set.
    if (value.is_object()) return ClipFrom(source, value, where + " clip", fallbackName);
    if (!value.is_string() || value.get<std::string>().empty() || value.get<std::string>().size() > AnimationAssets::kMaxPathLength)
        Refuse(source, where + " names its clip neither by address nor in place");
    const auto address = value.get<std::string>();
    if (!source.resolve) Refuse(source, where + " refers to \"" + address + "\", which cannot be loaded from here");
    // The cast gives null both for a failed load and for an asset of another type, so the next
    // line refuses the two alike.
    auto asset = std::dynamic_pointer_cast<AnimationClipAsset>(source.resolve(address));
    if (!asset || !asset->clip) Refuse(source, where + " refers to \"" + address + "\", which is not an AnimationClip");
    return asset->clip;
}

// The type is required and has no fallback; names are matched with exact case.
AnimatorControllerParameterType ParameterType(const Reader& reader) {
    const auto text = reader.String("type", 16, true);
    if (text == "Float") return AnimatorControllerParameterType::Float;
    if (text == "Int") return AnimatorControllerParameterType::Int;
    if (text == "Bool") return AnimatorControllerParameterType::Bool;
    if (text == "Trigger") return AnimatorControllerParameterType::Trigger;
    reader.Fail("has an unknown type \"" + text + "\"");
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationAssets::ReadClip(const AssetSource& source) {
    // The parsed JSON is a temporary that lives until the end of this full expression, so the
    // references held by the readers inside ClipFrom stay valid.
    return ClipFrom(source, ParseBounded(source), "the clip", source.address);
}

// The order of reading matters: parameters come before layers because states refer to them, and
// within a layer all states come before the default state and transitions that name them.
std::shared_ptr<AnimatorController> AnimationAssets::ReadController(const AssetSource& source) {
    const json root = ParseBounded(source);
    const Reader reader(source, root, "the controller", {"name", "parameters", "layers"});
    auto controller = std::make_shared<AnimatorController>();
    controller->SetName(reader.Name("name", false, source.address));

    std::set<std::string> parameterNames;
    if (const json* parameters = reader.Array("parameters", kMaxParameters)) {
        for (std::size_t i = 0; i < parameters->size(); ++i) {
            const Reader entry(source, (*parameters)[i], "parameter " + std::to_string(i), {"name", "type", "default"});
            AnimatorControllerParameter parameter;
            parameter.name = entry.Name("name");
            parameter.type = ParameterType(entry);
            // Names are unique across all types, so a Float and a Bool cannot share one.
            if (!parameterNames.insert(parameter.name).second) entry.Fail("repeats the name \"" + parameter.name + "\"");
            if (entry.Has("default")) {
                const json& value = entry.Get("default");
                switch (parameter.type) {
                    case AnimatorControllerParameterType::Float: parameter.defaultFloat = entry.NumberOf(value, "default", -kMaxValue, kMaxValue); break;
                    case AnimatorControllerParameterType::Int:
                        if (!value.is_number_integer()) entry.Fail("\"default\" is not a whole number");
                        parameter.defaultInt = static_cast<int>(entry.NumberOf(value, "default", -1.0e6f, 1.0e6f));
                        break;
                    // Bool and Trigger both land here and take true or false.
                    default:
                        if (!value.is_boolean()) entry.Fail("\"default\" is not true or false");
                        parameter.defaultBool = value.get<bool>();
                }
            }
            controller->parameters.push_back(std::move(parameter));
        }
    }
    // An unknown name and a parameter of another type both give false. It reads the controller's
    // list, so it may be used only once all parameters are in.
    auto isFloatParameter = [&](const std::string& name) {
        for (const auto& p : controller->parameters)
            if (p.name == name) return p.type == AnimatorControllerParameterType::Float;
        return false;
    };

    const json* layers = reader.Array("layers", kMaxLayers);
    if (!layers || layers->empty()) reader.Fail("has no layers");
    std::set<std::string> layerNames;
    for (std::size_t l = 0; l < layers->size(); ++l) {
        const std::string where = "layer " + std::to_string(l);
        const Reader layer(source, (*layers)[l], where, {"name", "weight", "defaultState", "states", "anyStateTransitions"});
        AnimatorController::Layer read;
        read.name = layer.Name("name");
        if (!layerNames.insert(read.name).second) layer.Fail("repeats the name \"" + read.name + "\"");
        // Without a written weight the first layer gets 1 and later ones 0, so an added layer has
        // no default weight until one is given.
        read.defaultWeight = layer.Number("weight", 0, 1, l == 0 ? 1.0f : 0.0f);
        const json* states = layer.Array("states", kMaxStatesPerLayer);
        if (!states || states->empty()) layer.Fail("has no states");
        for (std::size_t s = 0; s < states->size(); ++s) {
            const std::string at = where + " state " + std::to_string(s);
            const Reader state(source, (*states)[s], at, {"name", "clip", "speed", "speedParameter"});
            AnimatorController::State entry;
            entry.name = state.Name("name");
            // State names need to be unique within their layer only; two layers may each have an
            // "Idle".
            for (const auto& other : read.states)
                if (other.name == entry.name) state.Fail("repeats the name \"" + entry.name + "\"");
            // A state may go without a clip; the member is then left as constructed. A clip
            // written in place without a name takes the state's name.
            if (state.Has("clip")) entry.clip = ClipReference(source, state.Get("clip"), at, entry.name);
            // The range is symmetric around 0, so negative speeds are accepted.
            entry.speed = state.Number("speed", -kMaxSpeed, kMaxSpeed, 1);
            // Optional, and empty means that no parameter is involved, which skips the check
            // below.
            entry.speedParameter = state.Name("speedParameter", false);
            if (!entry.speedParameter.empty() && !isFloatParameter(entry.speedParameter))
                state.Fail("multiplies its speed by \"" + entry.speedParameter + "\", which is no Float parameter");
            read.states.push_back(std::move(entry));
        }
        // Gives a state's position in this layer, or -1. It is used only after the states loop, so
        // states may be listed in any order. It also has to be done before read.states is moved
        // away below.
        auto indexOf = [&](const std::string& name) {
            for (std::size_t i = 0; i < read.states.size(); ++i)
                if (read.states[i].name == name) return static_cast<int>(i);
            return -1;
        };
        // Without this member the layer keeps the initial default state of its type.
        if (layer.Has("defaultState")) {
            const auto name = layer.Name("defaultState");
            read.defaultState = indexOf(name);
            if (read.defaultState < 0) layer.Fail("starts in \"" + name + "\", which it lacks");
        }
        if (const json* transitions = layer.Array("anyStateTransitions", kMaxTransitionsPerLayer)) {
            for (std::size_t t = 0; t < transitions->size(); ++t) {
                const Reader transition(source, (*transitions)[t], where + " transition " + std::to_string(t), {"trigger", "destination"});
                AnimatorController::Transition entry{transition.Name("trigger"), transition.Name("destination")};
                // The transition keeps the destination by name; the index is looked up only to
                // prove that the state exists.
                if (indexOf(entry.destination) < 0) transition.Fail("leads to \"" + entry.destination + "\", which the layer lacks");
                read.anyStateTransitions.push_back(std::move(entry));
            }
        }
        // The first layer fills the controller's own fields and later ones go to its list, so the
        // positions shift: layer 1 of the JSON becomes layers[0].
        if (l == 0) {
            controller->baseLayerName = std::move(read.name);
            controller->states = std::move(read.states);
            controller->defaultState = read.defaultState;
            controller->anyStateTransitions = std::move(read.anyStateTransitions);
        } else {
            controller->layers.push_back(std::move(read));
        }
    }
    return controller;
}

std::shared_ptr<AnimatorOverrideController> AnimationAssets::ReadOverrideController(const AssetSource& source) {
    const json root = ParseBounded(source);
    const Reader reader(source, root, "the override set", {"name", "controller", "overrides"});
    auto result = std::make_shared<AnimatorOverrideController>();
    result->SetName(reader.Name("name", false, source.address));
    const auto address = reader.String("controller", kMaxPathLength, true);
    if (!source.resolve) reader.Fail("refers to \"" + address + "\", which cannot be loaded from here");
    // Resolving may read and check the named controller as well, so a fault inside that asset can
    // surface while this one is read.
    result->runtimeAnimatorController = std::dynamic_pointer_cast<const RuntimeAnimatorController>(source.resolve(address));
    // The order matters: the state machine is asked for only once a controller is set. Both must
    // be there before any override is added, since SetOverride judges the original by what the
    // controller plays.
    if (!result->runtimeAnimatorController || !result->stateMachine())
        reader.Fail("overrides \"" + address + "\", which is not an animator controller");
    if (const json* overrides = reader.Array("overrides", kMaxOverrides)) {
        for (std::size_t i = 0; i < overrides->size(); ++i) {
            const std::string where = "override " + std::to_string(i);
            const Reader entry(source, (*overrides)[i], where, {"original", "clip"});
            const auto original = entry.Name("original");
            if (!entry.Has("clip")) entry.Fail("has no \"clip\"");
            // The replacement is loaded before the original's name is judged, so a broken clip is
            // reported ahead of an unknown original.
            if (!result->SetOverride(original, ClipReference(source, entry.Get("clip"), where, original)))
                entry.Fail("overrides \"" + original + "\", a clip the controller does not play");
        }
    }
    return result;
}

void AnimationAssets::EnsureRegistered() {
    // The static's initializer runs once, even when several threads arrive together, so later
    // calls register nothing again.
    static const bool registered = [] {
        using Platform::Assets::AssetTypeRegistry;
        // Clips are wrapped in an AnimationClipAsset, the type ClipReference casts to. The two
        // controller types below are handed over unwrapped.
        AssetTypeRegistry::Register("AnimationClip", [](const AssetSource& source) {
            return std::make_shared<AnimationClipAsset>(ReadClip(source));
        });
        AssetTypeRegistry::Register("AnimatorController", [](const AssetSource& source) { return ReadController(source); });
        AssetTypeRegistry::Register("AnimatorOverrideController", [](const AssetSource& source) { return ReadOverrideController(source); });
        return true;
    }();
    (void)registered;
}

std::shared_ptr<const RuntimeAnimatorController> AnimationAssets::LoadController(const std::string& address) {
    // Comes first so that the readers are known to the asset system when the load needs them.
    EnsureRegistered();
    return Platform::Assets::Addressables::LoadAssetImmediate<RuntimeAnimatorController>(address);
}

}  // namespace Platform::Animation
