/*
 * Runs the state machine of an animator controller on one object. Bind builds the runtime (layers,
 * name hashes, parameters) from the controller and does nothing while that stays the same, so the
 * public calls can invoke it first. The Play and CrossFade calls and the triggers only change
 * which states a layer holds. LateUpdate then moves time on, collects the events passed, hands the
 * weighted clips to AnimationSampler and delivers the events last. During a fade a layer has two
 * states, `current` and `next`, whose weights add up to 1.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/Debug.h"
#include "platform/core/ExecutionOrder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Platform::Animation {

namespace {

// Builds the byte table of the reflected CRC-32 at compile time; an entry is what remains of one
// byte after eight shift steps.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr auto kCrcTable = MakeCrcTable();

// A clip looping faster than the frame rate fires its events for at most this many laps a frame.
constexpr int kMaxEventLapsPerUpdate = 16;

}  // namespace

// Standard CRC-32 over the bytes of the name, so case matters. The result is an int and can be
// negative: "123456789" gives 0xCBF43926, which is -873187034.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : name) crc = kCrcTable[(crc ^ c) & 0xFF] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

// Accepts "State" as well as "Layer.State". An info with both hashes 0 describes no state and
// matches nothing, not even an empty name, whose hash is 0 too.
bool AnimatorStateInfo::IsName(std::string_view nameOrFullPath) const {
    const int hash = Animator::StringToHash(nameOrFullPath);
    return (hash == shortNameHash || hash == fullPathHash) && (shortNameHash != 0 || fullPathHash != 0);
}

// --- runtime state ---

struct Animator::StatePlay {
    int index = -1;  // in its layer's states; -1 for none
    std::shared_ptr<const AnimationClip> clip;
    double time = 0;     // seconds into the clip, unwrapped
    bool fresh = true;   // its first update also fires the events at its starting time
};

// Which of the three values counts depends on the kind. For a trigger none does: the entry only
// says that the controller knows it, and whether it is set is kept in Runtime::triggers.
struct Animator::Parameter {
    int hash = 0;
    Kind kind = Kind::Float;
    float f = 0;
    int i = 0;
    bool b = false;
};

namespace {
// Shares ownership of the clip, so the event can still be read if a receiver makes the animator
// drop that clip.
struct PendingEvent {
    std::shared_ptr<const AnimationClip> clip;
    std::size_t index;
};
}  // namespace

struct Animator::Runtime {
    struct Layer {
        float weight = 0;
        StatePlay current;
        StatePlay next;
        // While this is set, `next` holds a valid state index; GetNextAnimatorStateInfo relies on
        // it.
        bool fading = false;
        double fadeTime = 0;
        double fadeDuration = 0;
        // Both hash lists run parallel to the machine's states of this layer, so a position in
        // them is a state index.
        std::vector<int> shortHashes;
        std::vector<int> fullHashes;

        // This is the weight of `next`; `current` has the remainder. A fade of 0.4 s that is 0.1 s
        // old gives 0.25.
        float Progress() const {
            if (!fading) return 0;
            return fadeDuration > 0 ? static_cast<float>(std::clamp(fadeTime / fadeDuration, 0.0, 1.0)) : 1.0f;
        }
    };

    std::shared_ptr<const RuntimeAnimatorController> bound;
    const AnimatorController* machine = nullptr;
    // Tells "bound to no controller" from "not bound yet"; `bound` is null in both cases.
    bool hasBound = false;
    // There is one layer even without a controller, so index 0 passes CheckLayer then, although
    // layerCount reports 0.
    std::vector<Layer> layers = std::vector<Layer>(1);
    std::vector<Parameter> parameters;
    std::set<int> triggers;  // set, by hash
    // Hashes already warned about. Binding another controller does not empty it.
    std::set<int> warned;
    AnimationBindings bindings;
    std::unordered_map<std::string, Platform::Core::Ref<Platform::Core::Transform>> bones;
    std::vector<AnimationSampler::Group> groups;
    std::vector<PendingEvent> events;
};

Animator::Animator() : runtime_(std::make_unique<Runtime>()) { runtime_->bindings.SetBlendFromRest(true); }

// The copy takes over the settings but not the runtime: targets, bones and playing states belong
// to the other object's hierarchy, so the copy binds afresh on first use.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      runtimeAnimatorController(other.runtimeAnimatorController),
      updateMode(other.updateMode),
      speed(other.speed),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      runtime_(std::make_unique<Runtime>()) {
    runtime_->bindings.SetBlendFromRest(true);
}

// Runtime is complete only in this source file, and the unique_ptr needs the full type to delete
// it.
Animator::~Animator() = default;

// Hands out a mutable Runtime from const methods, because even a getter may have to bind first.
Animator::Runtime& Animator::Bound() const {
    Bind();
    return *runtime_;
}

int Animator::ExecutionOrder() const { return Platform::Core::ExecutionOrder::Animation; }

void Animator::Bind() const {
    auto& r = *runtime_;
    if (r.hasBound && r.bound == runtimeAnimatorController) return;
    const AnimatorController* machine = runtimeAnimatorController ? runtimeAnimatorController->stateMachine() : nullptr;
    // Must be worked out before hasBound is set below: OnEnable clears that flag to force the full
    // rebuild.
    const bool sameMachine = r.hasBound && machine && machine == r.machine;
    r.hasBound = true;
    r.bound = runtimeAnimatorController;
    // The rest pose stays the object's; which clip moves what is learnt again.
    r.bindings.ForgetClips();
    auto clipOf = [&](int layer, int index) -> std::shared_ptr<const AnimationClip> {
        if (!machine || index < 0) return nullptr;
        return runtimeAnimatorController->ResolveClip(machine->LayerStates(layer)[static_cast<std::size_t>(index)].clip);
    };
    if (sameMachine) {
        // Another override set of the same controller: the same states go on with its clips.
        for (int l = 0; l < static_cast<int>(r.layers.size()); ++l) {
            // Only the clips are exchanged. State index, time and fade stay, so the motion goes on
            // at the same second of the new clip.
            r.layers[static_cast<std::size_t>(l)].current.clip = clipOf(l, r.layers[static_cast<std::size_t>(l)].current.index);
            r.layers[static_cast<std::size_t>(l)].next.clip = clipOf(l, r.layers[static_cast<std::size_t>(l)].next.index);
        }
        return;
    }
    r.machine = machine;
    r.layers.assign(machine ? static_cast<std::size_t>(machine->layerCount()) : 1u, Runtime::Layer{});
    if (machine) {
        for (int l = 0; l < machine->layerCount(); ++l) {
            auto& layer = r.layers[static_cast<std::size_t>(l)];
            // The base layer has full weight whatever the controller says, and SetLayerWeight
            // leaves it alone as well.
            layer.weight = l == 0 ? 1.0f : std::clamp(machine->LayerDefaultWeight(l), 0.0f, 1.0f);
            const auto& states = machine->LayerStates(l);
            for (const auto& state : states) {
                layer.shortHashes.push_back(StringToHash(state.name));
                // The full path is the layer name, a dot and the state name, as in "Base.Run".
                layer.fullHashes.push_back(StringToHash(machine->LayerName(l) + "." + state.name));
            }
            if (!states.empty()) {
                const int first = machine->LayerDefaultState(l);
                // A default state out of range falls back to the first; a layer without states
                // keeps index -1 and plays nothing.
                layer.current.index = first >= 0 && first < static_cast<int>(states.size()) ? first : 0;
                layer.current.clip = clipOf(l, layer.current.index);
            }
        }
    }
    r.parameters.clear();
    if (machine) {
        // The first entry with a given hash wins. Null tells the caller that the name was there
        // before, so that defaults are not written twice.
        auto add = [&](int hash, Kind kind) -> Parameter* {
            for (auto& p : r.parameters)
                if (p.hash == hash) return nullptr;
            r.parameters.push_back({hash, kind});
            return &r.parameters.back();
        };
        for (const auto& declared : machine->parameters) {
            const Kind kind = declared.type == AnimatorControllerParameterType::Int     ? Kind::Int
                              : declared.type == AnimatorControllerParameterType::Bool  ? Kind::Bool
                              : declared.type == AnimatorControllerParameterType::Trigger ? Kind::Trigger
                                                                                          : Kind::Float;
            if (auto* p = add(StringToHash(declared.name), kind)) {
                p->f = declared.defaultFloat;
                p->i = declared.defaultInt;
                p->b = declared.defaultBool;
            }
        }
        // Triggers named only by a transition are added too, so setting one gives no warning.
        for (int l = 0; l < machine->layerCount(); ++l)
            for (const auto& transition : machine->LayerTransitions(l)) add(StringToHash(transition.trigger), Kind::Trigger);
    }
}

void Animator::OnEnable() {
    // Clearing the flag makes Bind start over with default states and parameter values. A changed
    // controller does so as well, even one that shares the state machine. Pending triggers are
    // kept and taken below.
    if (!keepAnimatorStateOnDisable || runtime_->bound != runtimeAnimatorController) runtime_->hasBound = false;
    Bind();
    TakeTriggers();
}

// To be called after the hierarchy or its components change. Targets and bones are looked up again
// on next use, and the values found then become the new rest pose. States, times and parameters
// are not touched.
void Animator::Rebind() {
    runtime_->bindings.Clear();
    runtime_->bones.clear();
}

// --- layers ---

int Animator::layerCount() const {
    Bind();
    return runtime_->machine ? runtime_->machine->layerCount() : 0;
}

// It binds before it compares, so callers may use runtime_ directly afterwards and the range is
// that of the present controller.
void Animator::CheckLayer(int layerIndex) const {
    Bind();
    if (layerIndex < 0 || layerIndex >= static_cast<int>(runtime_->layers.size()))
        throw std::out_of_range("Animator has no layer " + std::to_string(layerIndex));
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    const auto& r = Bound();
    if (!r.machine) return -1;
    for (int l = 0; l < r.machine->layerCount(); ++l)
        if (r.machine->LayerName(l) == layerName) return l;
    return -1;
}

std::string Animator::GetLayerName(int layerIndex) const {
    CheckLayer(layerIndex);
    return runtime_->machine ? runtime_->machine->LayerName(layerIndex) : std::string();
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    CheckLayer(layerIndex);
    if (layerIndex == 0) return;
    // clamp would let NaN through, and it would then spread into the blended values; it counts as
    // 0 here.
    runtime_->layers[static_cast<std::size_t>(layerIndex)].weight = std::isnan(weight) ? 0.0f : std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layerIndex) const {
    CheckLayer(layerIndex);
    return runtime_->layers[static_cast<std::size_t>(layerIndex)].weight;
}

// --- states ---

int Animator::LayerOf(int stateHash, int layer, int* stateIndex) const {
    // Layer -1 searches all layers from the base up and takes the first match; other values
    // outside the range throw. Without a controller the hash lists are empty, so the result is -1
    // and callers go no further.
    auto& r = Bound();
    if (layer >= static_cast<int>(r.layers.size()) || layer < -1) throw std::out_of_range("Animator has no layer " + std::to_string(layer));
    const int from = layer < 0 ? 0 : layer;
    const int to = layer < 0 ? static_cast<int>(r.layers.size()) : layer + 1;
    for (int l = from; l < to; ++l) {
        const auto& run = r.layers[static_cast<std::size_t>(l)];
        for (std::size_t i = 0; i < run.shortHashes.size(); ++i)
            if (run.shortHashes[i] == stateHash || run.fullHashes[i] == stateHash) {
                *stateIndex = static_cast<int>(i);
                return l;
            }
    }
    return -1;
}

// An unknown state gives false, but an unknown layer still throws.
bool Animator::HasState(int layerIndex, int stateHash) const {
    int index = -1;
    return LayerOf(stateHash, layerIndex, &index) >= 0;
}

namespace {
[[noreturn]] void NoState(const std::string& what) { throw std::invalid_argument("Animator has no state " + what); }
}  // namespace

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    int index = -1;
    const int at = LayerOf(StringToHash(stateName), layer, &index);
    if (at < 0) NoState(stateName);
    PlayAt(at, index, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    int index = -1;
    const int at = LayerOf(stateHash, layer, &index);
    if (at < 0) NoState("of hash " + std::to_string(stateHash));
    PlayAt(at, index, normalizedTime);
}

// Expects a layer and state that LayerOf has found, which also means that a machine is bound. A
// running fade ends at once.
void Animator::PlayAt(int layer, int stateIndex, float normalizedTime) {
    auto& r = *runtime_;
    auto& run = r.layers[static_cast<std::size_t>(layer)];
    const auto& state = r.machine->LayerStates(layer)[static_cast<std::size_t>(stateIndex)];
    auto clip = runtimeAnimatorController->ResolveClip(state.clip);
    const double length = clip ? clip->length : 0.0;
    // Starts at time 0 and fresh, which also stands for NaN and for a state that is not playing
    // yet when minus infinity is given.
    StatePlay play{stateIndex, clip, 0, true};
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        // Goes on where it is when it already plays.
        if (run.fading && run.next.index == stateIndex) play = run.next;
        else if (run.current.index == stateIndex) play = run.current;
    } else if (!std::isnan(normalizedTime)) {
        // The time is a fraction of the clip: 0.25 of a 2 s clip starts at 0.5 s. Without a clip
        // the length is 0, and so is the time.
        play.time = static_cast<double>(normalizedTime) * length;
    }
    run.current = std::move(play);
    run.next = {};
    run.fading = false;
}

// Starts a fade to a state; duration and offset are in seconds. Nothing is moved or written here,
// LateUpdate carries the fade on.
void Animator::StartTransition(int layer, int stateIndex, float duration, float timeOffset, float normalizedTransitionTime) {
    auto& r = *runtime_;
    auto& run = r.layers[static_cast<std::size_t>(layer)];
    // Written as a negation so that NaN counts as no duration. A layer that plays nothing has
    // nothing to fade from, so it too switches at once.
    if (!(duration > 0) || run.current.index < 0) {
        const auto& state = r.machine->LayerStates(layer)[static_cast<std::size_t>(stateIndex)];
        auto clip = runtimeAnimatorController->ResolveClip(state.clip);
        const float length = clip ? clip->length : 0.0f;
        // PlayAt wants a fraction, so the offset in seconds is divided by the length: 0.5 s into a
        // 2 s clip is 0.25.
        PlayAt(layer, stateIndex, length > 0 ? timeOffset / length : 0.0f);
        return;
    }
    // A layer holds two states at most, so interrupting a fade drops one of them. The heavier
    // stays: at progress 0.7 the incoming state becomes the one to fade from, at 0.3 the old one
    // remains.
    if (run.fading && run.Progress() >= 0.5f) run.current = std::move(run.next);
    const auto& state = r.machine->LayerStates(layer)[static_cast<std::size_t>(stateIndex)];
    run.next = StatePlay{stateIndex, runtimeAnimatorController->ResolveClip(state.clip), std::isfinite(timeOffset) ? timeOffset : 0.0, true};
    run.fading = true;
    run.fadeDuration = duration;
    // The fade may start part of the way in: 0.25 of a 0.4 s fade begins at 0.1 s.
    run.fadeTime = std::clamp(std::isnan(normalizedTransitionTime) ? 0.0f : normalizedTransitionTime, 0.0f, 1.0f) * duration;
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer, float fixedTimeOffset,
                                    float normalizedTransitionTime) {
    int index = -1;
    const int at = LayerOf(StringToHash(stateName), layer, &index);
    if (at < 0) NoState(stateName);
    StartTransition(at, index, fixedTransitionDuration, fixedTimeOffset, normalizedTransitionTime);
}

void Animator::CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer, float fixedTimeOffset,
                                    float normalizedTransitionTime) {
    int index = -1;
    const int at = LayerOf(stateHash, layer, &index);
    if (at < 0) NoState("of hash " + std::to_string(stateHash));
    StartTransition(at, index, fixedTransitionDuration, fixedTimeOffset, normalizedTransitionTime);
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer, float normalizedTimeOffset,
                         float normalizedTransitionTime) {
    CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset, normalizedTransitionTime);
}

// Duration is a fraction of the current clip's length, the offset one of the destination's. Fading
// for 0.25 from a 2 s clip takes 0.5 s; an offset of 0.5 into a 1 s clip also starts at 0.5 s.
void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset,
                         float normalizedTransitionTime) {
    int index = -1;
    const int at = LayerOf(stateHash, layer, &index);
    if (at < 0) NoState("of hash " + std::to_string(stateHash));
    const auto& run = runtime_->layers[static_cast<std::size_t>(at)];
    // Without a current clip the duration comes out as 0, so StartTransition switches at once.
    const float from = run.current.clip ? run.current.clip->length : 0.0f;
    const auto& state = runtime_->machine->LayerStates(at)[static_cast<std::size_t>(index)];
    auto clip = runtimeAnimatorController->ResolveClip(state.clip);
    const float to = clip ? clip->length : 0.0f;
    StartTransition(at, index, normalizedTransitionDuration * from, normalizedTimeOffset * to, normalizedTransitionTime);
}

namespace {

// GetFloat gives 0, with one warning, when the controller has no such Float parameter, and the
// state then stands still.
float Multiplier(const Animator& animator, const AnimatorController::State& state) {
    return state.speedParameter.empty() ? 1.0f : animator.GetFloat(state.speedParameter);
}

}  // namespace

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    CheckLayer(layerIndex);
    const auto& run = runtime_->layers[static_cast<std::size_t>(layerIndex)];
    AnimatorStateInfo info;
    const StatePlay& play = run.current;
    if (play.index < 0 || !runtime_->machine) return info;
    const auto& state = runtime_->machine->LayerStates(layerIndex)[static_cast<std::size_t>(play.index)];
    info.name = state.name;
    info.shortNameHash = run.shortHashes[static_cast<std::size_t>(play.index)];
    info.fullPathHash = run.fullHashes[static_cast<std::size_t>(play.index)];
    info.length = play.clip ? play.clip->length : 0.0f;
    // Not wrapped, so whole laps count: 5 s into a 2 s clip is 2.5. A state without a clip, or
    // with one of no length, reports 1, as if finished.
    info.normalizedTime = info.length > 0 ? static_cast<float>(play.time / info.length) : 1.0f;
    info.speed = state.speed;
    info.speedMultiplier = Multiplier(*this, state);
    info.loop = play.clip && play.clip->isLooping();
    return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    CheckLayer(layerIndex);
    const auto& run = runtime_->layers[static_cast<std::size_t>(layerIndex)];
    AnimatorStateInfo info;
    // Outside a fade `next` has index -1, so the lookup below must not be reached.
    if (!run.fading) return info;
    const StatePlay& play = run.next;
    const auto& state = runtime_->machine->LayerStates(layerIndex)[static_cast<std::size_t>(play.index)];
    info.name = state.name;
    info.shortNameHash = run.shortHashes[static_cast<std::size_t>(play.index)];
    info.fullPathHash = run.fullHashes[static_cast<std::size_t>(play.index)];
    info.length = play.clip ? play.clip->length : 0.0f;
    info.normalizedTime = info.length > 0 ? static_cast<float>(play.time / info.length) : 1.0f;
    info.speed = state.speed;
    info.speedMultiplier = Multiplier(*this, state);
    info.loop = play.clip && play.clip->isLooping();
    return info;
}

bool Animator::IsInTransition(int layerIndex) const {
    CheckLayer(layerIndex);
    return runtime_->layers[static_cast<std::size_t>(layerIndex)].fading;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layerIndex) const {
    CheckLayer(layerIndex);
    const auto& run = runtime_->layers[static_cast<std::size_t>(layerIndex)];
    if (!run.fading) return {};
    return {run.Progress(), static_cast<float>(run.fadeDuration)};
}

// Refills the caller's vector, so one polled every frame can keep its storage. A state without a
// clip leaves it empty.
void Animator::GetCurrentAnimatorClipInfo(int layerIndex, std::vector<AnimatorClipInfo>& clips) const {
    CheckLayer(layerIndex);
    clips.clear();
    const auto& run = runtime_->layers[static_cast<std::size_t>(layerIndex)];
    if (run.current.clip) clips.push_back({run.current.clip, 1.0f - run.Progress()});
}

void Animator::GetNextAnimatorClipInfo(int layerIndex, std::vector<AnimatorClipInfo>& clips) const {
    CheckLayer(layerIndex);
    clips.clear();
    const auto& run = runtime_->layers[static_cast<std::size_t>(layerIndex)];
    if (run.fading && run.next.clip) clips.push_back({run.next.clip, run.Progress()});
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    std::vector<AnimatorClipInfo> clips;
    GetCurrentAnimatorClipInfo(layerIndex, clips);
    return clips;
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layerIndex) const {
    std::vector<AnimatorClipInfo> clips;
    GetNextAnimatorClipInfo(layerIndex, clips);
    return clips;
}

// --- parameters ---

void Animator::Warn(int hash, std::string_view name, const char* what) const {
    // One warning per hash for the life of this runtime, since parameters tend to be read every
    // frame.
    if (!runtime_->warned.insert(hash).second) return;
    std::string text = "Animator on " + (gameObject() ? gameObject()->name() : std::string("?")) + ": no " + what + " parameter ";
    text += name.empty() ? "of hash " + std::to_string(hash) : "\"" + std::string(name) + "\"";
    Platform::Core::Debug::LogWarning(text, this);
}

// Name and kind must both match: reading a Bool as a Float warns and gives null, which the getters
// turn into 0 or false and the setters ignore.
Animator::Parameter* Animator::FindParameter(int hash, Kind kind, const char* what, std::string_view name) const {
    auto& r = Bound();
    for (auto& p : r.parameters)
        if (p.hash == hash && p.kind == kind) return &p;
    Warn(hash, name, what);
    return nullptr;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (auto* p = FindParameter(StringToHash(name), Kind::Float, "Float", name)) p->f = value;
}
void Animator::SetFloat(int id, float value) {
    if (auto* p = FindParameter(id, Kind::Float, "Float", {})) p->f = value;
}
float Animator::GetFloat(const std::string& name) const {
    auto* p = FindParameter(StringToHash(name), Kind::Float, "Float", name);
    return p ? p->f : 0.0f;
}
float Animator::GetFloat(int id) const {
    auto* p = FindParameter(id, Kind::Float, "Float", {});
    return p ? p->f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (auto* p = FindParameter(StringToHash(name), Kind::Int, "Int", name)) p->i = value;
}
void Animator::SetInteger(int id, int value) {
    if (auto* p = FindParameter(id, Kind::Int, "Int", {})) p->i = value;
}
int Animator::GetInteger(const std::string& name) const {
    auto* p = FindParameter(StringToHash(name), Kind::Int, "Int", name);
    return p ? p->i : 0;
}
int Animator::GetInteger(int id) const {
    auto* p = FindParameter(id, Kind::Int, "Int", {});
    return p ? p->i : 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = FindParameter(StringToHash(name), Kind::Bool, "Bool", name)) p->b = value;
}
void Animator::SetBool(int id, bool value) {
    if (auto* p = FindParameter(id, Kind::Bool, "Bool", {})) p->b = value;
}
bool Animator::GetBool(const std::string& name) const {
    auto* p = FindParameter(StringToHash(name), Kind::Bool, "Bool", name);
    return p && p->b;
}
bool Animator::GetBool(int id) const {
    auto* p = FindParameter(id, Kind::Bool, "Bool", {});
    return p && p->b;
}

void Animator::SetTrigger(const std::string& name) {
    const int hash = StringToHash(name);
    auto& r = Bound();
    // Kept even when the controller lacks it, so that a later controller may take it.
    if (r.machine) FindParameter(hash, Kind::Trigger, "Trigger", name);
    r.triggers.insert(hash);
    // Otherwise the trigger waits for the next LateUpdate or OnEnable.
    if (hasBoundPlayables()) TakeTriggers();
}

void Animator::SetTrigger(int id) {
    auto& r = Bound();
    // Looked up only for the warning; the trigger is stored either way.
    if (r.machine) FindParameter(id, Kind::Trigger, "Trigger", {});
    r.triggers.insert(id);
    if (hasBoundPlayables()) TakeTriggers();
}

// Withdraws a trigger that is still waiting. One already taken has switched its state and is not
// undone.
void Animator::ResetTrigger(const std::string& name) { runtime_->triggers.erase(StringToHash(name)); }
void Animator::ResetTrigger(int id) { runtime_->triggers.erase(id); }
bool Animator::IsTriggerSet(const std::string& name) const { return runtime_->triggers.count(StringToHash(name)) > 0; }

// Goes through the layers from the base up and plays at most one transition in each: the first in
// list order whose trigger is set. There is no fade, the destination starts at time 0.
void Animator::TakeTriggers() {
    auto& r = Bound();
    if (!r.machine || r.triggers.empty()) return;
    for (int l = 0; l < r.machine->layerCount(); ++l) {
        for (const auto& transition : r.machine->LayerTransitions(l)) {
            auto it = r.triggers.find(StringToHash(transition.trigger));
            if (it == r.triggers.end()) continue;
            int index = -1;
            // If the layer has no such destination, the trigger stays set for later transitions
            // and layers.
            if (LayerOf(StringToHash(transition.destination), l, &index) < 0) continue;
            // A taken trigger is used up, so a layer further up that listens for the same one does
            // not see it. Leaving the loop at once keeps a second trigger for the next pass.
            r.triggers.erase(it);
            PlayAt(l, index, 0);
            break;
        }
    }
}

// --- bones ---

namespace {

// Depth first: a child is compared before its descendants, and those before its next sibling. With
// equal names the first in that order is found.
Platform::Core::Transform* FindDeep(Platform::Core::Transform* t, const std::string& name) {
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = t->GetChild(i);
        if (child->gameObject() && child->gameObject()->name() == name) return child;
        if (auto* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Platform::Core::Transform* Animator::GetBoneTransform(const std::string& name) const {
    auto& bones = runtime_->bones;
    // The cached transform is returned as long as it exists, without comparing its name again;
    // Rebind makes a rename count. If it is gone, the search below replaces the entry.
    if (auto it = bones.find(name); it != bones.end())
        if (auto* bone = it->second.get()) return bone;
    auto* root = transform();
    if (!root) return nullptr;
    auto* found = root->gameObject()->name() == name ? root : FindDeep(root, name);
    // Failed searches are not kept, so a bone added later is found, but each miss walks the whole
    // hierarchy.
    if (found) bones[name] = found;
    return found;
}

// --- the frame ---

namespace {

// The events of `clip` whose time playing time passes going from `from` to `to` (`from` itself
// too when `inclusive`): once per pass, so once per lap of a looping clip.
void CollectEvents(const std::shared_ptr<const AnimationClip>& clip, double from, double to, bool inclusive,
                   std::vector<PendingEvent>& out) {
    // A step that does not move passes nothing, except the events at the starting time of a fresh
    // state.
    if (!clip || clip->events.empty() || (from == to && !inclusive)) return;
    const double length = clip->length;
    const bool forward = to >= from;
    auto passes = [&](double t) {
        if (forward) return (t > from || (inclusive && t == from)) && t <= to;
        return (t < from || (inclusive && t == from)) && t >= to;
    };
    // Time runs on past the end of a clip that does not loop, so its events are met once and not
    // again.
    if (!clip->isLooping() || length <= 0) {
        for (std::size_t i = 0; i < clip->events.size(); ++i)
            if (passes(clip->events[i].time)) out.push_back({clip, i});
        return;
    }
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    // Laps are counted from time 0, and floor keeps this right below it. With a length of 1, going
    // from 0.9 to 2.3 covers laps 0 to 2, and an event at 0.2 fires at 1.2 and 2.2.
    long long first = static_cast<long long>(std::floor(low / length));
    long long last = static_cast<long long>(std::floor(high / length));
    // Keeps the laps nearest to `to`: playing forward over laps 0 to 99 leaves 84 to 99, and
    // playing backward leaves the lowest 16.
    if (last - first >= kMaxEventLapsPerUpdate) {
        if (forward) first = last - kMaxEventLapsPerUpdate + 1;
        else last = first + kMaxEventLapsPerUpdate - 1;
    }
    // Backwards, laps and events are walked in reverse, so that they are delivered in the order in
    // which playing time meets them.
    for (long long k = forward ? first : last; forward ? k <= last : k >= first; k += forward ? 1 : -1) {
        const double lap = static_cast<double>(k) * length;
        if (forward) {
            for (std::size_t i = 0; i < clip->events.size(); ++i)
                if (passes(lap + clip->events[i].time)) out.push_back({clip, i});
        } else {
            for (std::size_t i = clip->events.size(); i-- > 0;)
                if (passes(lap + clip->events[i].time)) out.push_back({clip, i});
        }
    }
}

}  // namespace

void Animator::LateUpdate() {
    if (!runtimeAnimatorController) return;
    Bind();
    TakeTriggers();
    auto& r = *runtime_;
    if (!r.machine) return;
    const double delta = (updateMode == UpdateMode::UnscaledTime ? Platform::Core::Time::unscaledDeltaTime()
                                                                 : Platform::Core::Time::deltaTime()) *
                         static_cast<double>(speed);
    r.events.clear();
    for (int l = 0; l < static_cast<int>(r.layers.size()); ++l) {
        auto& run = r.layers[static_cast<std::size_t>(l)];
        const auto& states = r.machine->LayerStates(l);
        // Events go by the weights the frame ends with, so a state faded in fires from its start.
        if (run.fading) run.fadeTime += std::abs(delta);
        // Read after the fade has moved on. On its last frame this is 1, so the outgoing state
        // fires no more events.
        const float progress = run.Progress();
        // Time moves on even at weight 0, but events passed meanwhile are dropped. `fresh` stays
        // set until the state counts for the first time.
        auto advance = [&](StatePlay& play, float weight) {
            if (play.index < 0) return;
            const auto& state = states[static_cast<std::size_t>(play.index)];
            const double from = play.time;
            play.time += delta * state.speed * Multiplier(*this, state);
            if (weight > 0 && run.weight > 0) {
                CollectEvents(play.clip, from, play.time, play.fresh, r.events);
                play.fresh = false;
            }
        };
        advance(run.current, 1.0f - progress);
        if (run.fading) {
            advance(run.next, progress);
            // The tolerance absorbs rounding in the summed frame times, so that a fade does not
            // last a frame too long. Only now may `next` be moved, after both states have
            // advanced.
            if (run.fadeTime >= run.fadeDuration - 1e-6) {
                run.current = std::move(run.next);
                run.next = {};
                run.fading = false;
            }
        }
    }

    // With a graph in charge the states above still run and fire events; only the writing of the
    // pose is left out.
    if (!drivenByGraph_) {
        r.groups.resize(r.layers.size());
        std::size_t used = 0;
        for (const auto& run : r.layers) {
            if (run.weight <= 0 || run.current.index < 0) continue;
            // Taken even if the state has no clip: the empty group still brings Apply to run,
            // which puts properties animated earlier back to rest.
            auto& group = r.groups[used++];
            group.weight = run.weight;
            group.clips.clear();
            const float progress = run.Progress();
            // The bare clip pointers hold for this frame, as the layer's states own the clips. If
            // one side of a fade has no clip, the missing weight is filled from the layers below
            // or the rest value.
            if (run.current.clip && progress < 1.0f) group.clips.push_back({run.current.clip.get(), run.current.time, 1.0f - progress});
            if (run.fading && run.next.clip && progress > 0.0f) group.clips.push_back({run.next.clip.get(), run.next.time, progress});
        }
        r.groups.resize(used);
        if (used > 0) AnimationSampler::Apply(gameObject(), r.groups, r.bindings);
    }

    if (r.events.empty()) return;
    // The list is taken out of the runtime first, because a receiver may call back into this
    // animator or destroy it. Delivery comes after the pose is written, so receivers see this
    // frame's pose.
    auto events = std::move(r.events);
    r.events.clear();
    // Collected once as references that notice destruction: a receiver removed by an earlier event
    // is skipped, and one added meanwhile has to wait for a later frame.
    std::vector<Platform::Core::Ref<Platform::Core::Component>> receivers;
    for (auto* component : gameObject()->GetComponents<Platform::Core::Component>())
        if (dynamic_cast<IAnimationEventReceiver*>(component)) receivers.emplace_back(component);
    Platform::Core::Ref<Animator> self(this);
    for (const auto& pending : events)
        for (const auto& receiver : receivers) {
            // A receiver may destroy the animator itself; the remaining events are then dropped.
            if (!self) return;
            if (auto* component = receiver.get())
                dynamic_cast<IAnimationEventReceiver*>(component)->OnAnimationEvent(pending.clip->events[pending.index]);
        }
}

}  // namespace Platform::Animation
