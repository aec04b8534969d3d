/*
 * Samples clips and writes the result into the properties of an object hierarchy. A blend runs in
 * three steps: Resolve turns a clip's curves into target indexes, the groups are mixed one after
 * another into a value per target, and the values are written out, with rotations gathered per
 * transform. AnimationBindings carries the state between calls: the targets with their rest
 * values, the lookup caches, and scratch arrays indexed like the targets. The touched flags must
 * be back at 0 when a blend ends, because the next one starts from that.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/animation/IAnimatable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Platform::Animation {

using Platform::Core::Component;
using Platform::Core::GameObject;
using Platform::Core::Transform;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// Setting a pair again swaps its curve in place, so the other curves keep their indexes, by which
// AnimationBindings lines up targets with curves.
void AnimationClip::SetCurve(std::string path, std::string propertyName, AnimationCurve curve) {
    for (auto& binding : curves)
        if (binding.path == path && binding.propertyName == propertyName) {
            binding.curve = std::move(curve);
            return;
        }
    curves.push_back({std::move(path), std::move(propertyName), std::move(curve)});
}

// The upper bound puts an event behind those of the same time, so events at one moment keep the
// order in which they were added.
void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

float AnimationClip::SampleTime(double time) const {
    // A clip without length has just its start to show, and fmod below would give NaN for a span
    // of 0.
    if (length <= 0) return 0;
    const double span = length;
    // Ping-pong has to be tested first, since isLooping is true for it as well. Its period is
    // there and back: with a length of 2, time 3 lies past the span and shows 4 - 3 = 1; time -1
    // becomes phase 3 and also shows 1.
    if (wrapMode == WrapMode::PingPong) {
        double phase = std::fmod(time, 2 * span);
        if (phase < 0) phase += 2 * span;
        return static_cast<float>(phase <= span ? phase : 2 * span - phase);
    }
    if (isLooping()) {
        // fmod keeps the sign of the time, so playing backwards needs the extra span: with a
        // length of 2, time -0.5 becomes 1.5. Time 4 has phase 0 and shows 2, while time 0 shows
        // 0.
        double phase = std::fmod(time, span);
        if (phase < 0) phase += span;
        // The exact end of a lap shows the end, not the start again.
        if (phase == 0 && time > 0) phase = span;
        return static_cast<float>(phase);
    }
    return static_cast<float>(std::clamp(time, 0.0, span));
}

// --- bindings ---

struct AnimationBindings::Target {
    // The values 1 to 4 must match the numbers TransformChannel returns, as TargetOf casts them
    // straight to this type.
    enum class Kind { Float, Position, Rotation, Euler, Scale };
    Kind kind = Kind::Float;
    int axis = 0;
    Platform::Core::Ref<Transform> transform;
    Platform::Core::Ref<Component> component;
    // Points into the object that `component` refers to, so it is used only after that reference
    // has been checked.
    IAnimatable* animatable = nullptr;
    std::string property;
    float rest = 0;
    float restWhole[4] = {0, 0, 0, 1};  // the whole rotation at rest, for the channels not animated

    // Gives the present value, or nothing when the component or transform is gone; Apply also uses
    // it to test whether a target still exists.
    std::optional<float> Read() const {
        if (kind == Kind::Float) {
            if (!component) return std::nullopt;
            return animatable->GetAnimatedFloat(property);
        }
        auto* t = transform.get();
        if (!t) return std::nullopt;
        switch (kind) {
            case Kind::Position: return t->localPosition()[axis];
            case Kind::Scale: return t->localScale()[axis];
            case Kind::Euler: return t->localEulerAngles()[axis];
            default: return t->localRotation()[axis];
        }
    }
};

// Defined here, where Target is complete: the header only declares it, and a vector of targets
// needs the full type to be built and destroyed.
AnimationBindings::AnimationBindings() = default;
AnimationBindings::~AnimationBindings() = default;

// This drops the rest values too, so the next blend takes whatever the properties hold by then as
// their rest. blendFromRest_ stays as set.
void AnimationBindings::Clear() {
    root_ = nullptr;
    clips_.clear();
    keys_.clear();
    targets_.clear();
}

namespace {

// Takes the first component, in the order GetComponents gives, that answers for the property. The
// component is handed back as well, because the target watches its lifetime but calls through the
// interface.
IAnimatable* FindProperty(GameObject* go, std::string_view property, Component** owner) {
    for (auto* component : go->GetComponents<Component>())
        if (auto* animatable = dynamic_cast<IAnimatable*>(component); animatable && animatable->GetAnimatedFloat(property)) {
            *owner = component;
            return animatable;
        }
    return nullptr;
}

// "localPosition.y" → (Position, 1); Float for anything else.
std::pair<int, int> TransformChannel(const std::string& property) {
    static const std::pair<const char*, int> prefixes[] = {
        {"localPosition.", 1}, {"localRotation.", 2}, {"localEulerAngles.", 3}, {"localScale.", 4}};
    for (const auto& [prefix, kind] : prefixes) {
        const std::string_view p(prefix);
        // Exactly one character may follow the prefix, so "localPosition.xy" is no channel. 'w'
        // gives index 3, which the limit admits for localRotation and refuses for the others.
        if (property.size() != p.size() + 1 || property.compare(0, p.size(), p) != 0) continue;
        const char axis = property.back();
        const int limit = kind == 2 ? 4 : 3;
        const int index = axis == 'w' ? 3 : axis - 'x';
        if (index >= 0 && index < limit) return {kind, index};
    }
    return {0, 0};
}

}  // namespace

// Clips that animate the same path and property get the same index, which is what lets their
// values blend with each other.
int AnimationBindings::TargetOf(GameObject* root, const std::string& path, const std::string& property) {
    std::string key = path + '\n' + property;
    if (auto it = keys_.find(key); it != keys_.end()) return it->second;
    int index = -1;
    GameObject* go = root;
    if (!path.empty()) {
        auto* found = root->transform()->Find(path);
        go = found ? found->gameObject() : nullptr;
    }
    if (go) {
        Target target;
        const auto [kind, axis] = TransformChannel(property);
        if (kind != 0) {
            target.kind = static_cast<Target::Kind>(kind);
            target.axis = axis;
            target.transform = go->transform();
        } else {
            Component* owner = nullptr;
            target.animatable = FindProperty(go, property, &owner);
            target.component = owner;
            target.property = property;
        }
        if (target.transform || target.animatable) {
            // The rest is read at this first binding, before the blend that asked for the target
            // has written anything.
            target.rest = target.Read().value_or(0.0f);
            if (target.kind == Target::Kind::Rotation) {
                const Quaternion q = go->transform()->localRotation();
                target.restWhole[0] = q.x, target.restWhole[1] = q.y, target.restWhole[2] = q.z, target.restWhole[3] = q.w;
            } else if (target.kind == Target::Kind::Euler) {
                const Vector3 e = go->transform()->localEulerAngles();
                target.restWhole[0] = e.x, target.restWhole[1] = e.y, target.restWhole[2] = e.z;
            }
            index = static_cast<int>(targets_.size());
            targets_.push_back(std::move(target));
        }
    }
    // Misses are stored as -1 too, so a path that leads nowhere is searched for once and not every
    // frame.
    keys_.emplace(std::move(key), index);
    return index;
}

const std::vector<int>& AnimationBindings::Resolve(GameObject* root, const AnimationClip& clip) {
    // Targets found under another root do not apply here, so a change of root drops them all, with
    // their rest values.
    if (root != root_) {
        Clear();
        root_ = root;
    }
    // Clips are told apart by address and resolved once, so a curve added to a clip already seen
    // gets no target until ForgetClips or Clear.
    auto [it, added] = clips_.try_emplace(&clip);
    if (added) {
        it->second.reserve(clip.curves.size());
        for (const auto& binding : clip.curves) it->second.push_back(TargetOf(root, binding.path, binding.propertyName));
    }
    return it->second;
}

// --- sampling ---

void AnimationSampler::Apply(GameObject* root, const std::vector<Layer>& layers) {
    AnimationBindings bindings;
    Apply(root, {Group{layers, 1.0f}}, bindings);
}

void AnimationSampler::Apply(GameObject* root, const std::vector<Group>& groups, AnimationBindings& b) {
    if (!root) return;
    using Target = AnimationBindings::Target;
    b.touched_.clear();
    for (const auto& group : groups) {
        if (group.weight <= 0) continue;
        for (const auto& layer : group.clips) {
            if (!layer.clip || layer.weight <= 0) continue;
            const auto& targets = b.Resolve(root, *layer.clip);
            if (b.values_.size() < b.targets_.size()) {
                const std::size_t n = b.targets_.size();
                b.values_.resize(n);
                b.groupSum_.resize(n);
                b.groupWeight_.resize(n);
                b.isTouched_.resize(n, 0);
                b.isGroupTouched_.resize(n, 0);
            }
            const float t = layer.clip->SampleTime(layer.time);
            // The clip may have gained or lost curves since it was resolved, so the loop stays
            // within both lists.
            const std::size_t count = std::min(targets.size(), layer.clip->curves.size());
            for (std::size_t i = 0; i < count; ++i) {
                const int target = targets[i];
                if (target < 0) continue;
                if (!b.isTouched_[target]) {
                    auto own = b.targets_[target].Read();
                    if (!own) continue;  // its object or component is gone
                    b.isTouched_[target] = 1;
                    b.values_[target] = b.blendFromRest_ ? b.targets_[target].rest : *own;
                    b.touched_.push_back(target);
                }
                // Sums are reset on a group's first contact with a target; targets the group does
                // not reach keep the value from the groups below.
                if (!b.isGroupTouched_[target]) {
                    b.isGroupTouched_[target] = 1;
                    b.groupSum_[target] = 0;
                    b.groupWeight_[target] = 0;
                    b.groupTouched_.push_back(target);
                }
                b.groupSum_[target] += layer.weight * layer.clip->curves[i].curve.Evaluate(t);
                b.groupWeight_[target] += layer.weight;
            }
        }
        const float overrideWeight = std::min(group.weight, 1.0f);
        for (int target : b.groupTouched_) {
            const float below = b.values_[target];
            const float weight = b.groupWeight_[target];
            // With 10 below and one layer of weight 0.25 showing 20, the sum is 5 and the mix 5 +
            // 0.75 * 10 = 12.5; a group weight of 0.5 then gives 11.25. Weights that add up to 1
            // or more are averaged instead: a sum of 60 over weight 2 gives 30.
            const float mixed = weight < 1.0f ? b.groupSum_[target] + (1.0f - weight) * below : b.groupSum_[target] / weight;
            b.values_[target] = below + overrideWeight * (mixed - below);
            b.isGroupTouched_[target] = 0;
        }
        b.groupTouched_.clear();
    }

    // What has been animated and is no longer goes back to its rest value.
    if (b.blendFromRest_)
        for (std::size_t i = 0; i < b.targets_.size() && i < b.isTouched_.size(); ++i)
            if (!b.isTouched_[i] && b.targets_[i].Read()) {
                // Marked as touched so that the write loop below treats it like an animated value
                // and clears the flag again.
                b.isTouched_[i] = 1;
                b.values_[i] = b.targets_[i].rest;
                b.touched_.push_back(static_cast<int>(i));
            }

    // Rotations are written whole, once per transform, so that their channels are read and
    // normalised together.
    struct Pending {
        Transform* transform;
        Target::Kind kind;
        float value[4];
    };
    std::vector<Pending> pending;
    for (int index : b.touched_) {
        // Cleared before the checks that may skip a target, so that no flag survives into the next
        // blend.
        b.isTouched_[index] = 0;
        const Target& target = b.targets_[index];
        const float value = b.values_[index];
        if (target.kind == Target::Kind::Float) {
            if (target.component) target.animatable->SetAnimatedFloat(target.property, value);
            continue;
        }
        Transform* t = target.transform.get();
        if (!t) continue;
        if (target.kind == Target::Kind::Position || target.kind == Target::Kind::Scale) {
            Vector3 v = target.kind == Target::Kind::Position ? t->localPosition() : t->localScale();
            v[target.axis] = value;
            target.kind == Target::Kind::Position ? t->SetLocalPosition(v) : t->SetLocalScale(v);
            continue;
        }
        auto it = std::find_if(pending.begin(), pending.end(),
                               [&](const Pending& p) { return p.transform == t && p.kind == target.kind; });
        if (it == pending.end()) {
            Pending p{t, target.kind, {}};
            if (b.blendFromRest_) {
                // Channels no clip animates keep their rest value, not last frame's normalised one.
                std::copy(std::begin(target.restWhole), std::end(target.restWhole), p.value);
            } else if (target.kind == Target::Kind::Euler) {
                const Vector3 e = t->localEulerAngles();
                p.value[0] = e.x, p.value[1] = e.y, p.value[2] = e.z;
            } else {
                const Quaternion q = t->localRotation();
                p.value[0] = q.x, p.value[1] = q.y, p.value[2] = q.z, p.value[3] = q.w;
            }
            pending.push_back(p);
            it = pending.end() - 1;
        }
        it->value[target.axis] = value;
    }
    // Channels are blended one by one, which does not keep a quaternion at unit length: (0, 0,
    // 0.5, 0.5) is normalised to about (0, 0, 0.707, 0.707).
    for (const auto& p : pending) {
        if (p.kind == Target::Kind::Euler)
            p.transform->SetLocalEulerAngles({p.value[0], p.value[1], p.value[2]});
        else
            p.transform->SetLocalRotation(Quaternion::Normalize({p.value[0], p.value[1], p.value[2], p.value[3]}));
    }
    b.touched_.clear();
}

}  // namespace Platform::Animation
