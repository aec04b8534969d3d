#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/animation/IAnimatable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Platform::Animation {

void AnimationClip::SetCurve(std::string path, std::string propertyName, AnimationCurve curve) {
    for (auto& binding : curves)
        if (binding.path == path && binding.propertyName == propertyName) {
            binding.curve = std::move(curve);
            return;
        }
    curves.push_back({std::move(path), std::move(propertyName), std::move(curve)});
}

float AnimationClip::SampleTime(double time) const {
    if (length <= 0) return 0;
    const double span = length;
    if (wrapMode == WrapMode::PingPong) {
        double phase = std::fmod(std::max(time, 0.0), 2 * span);
        return static_cast<float>(phase <= span ? phase : 2 * span - phase);
    }
    if (isLooping()) {
        double phase = std::fmod(std::max(time, 0.0), span);
        // The exact end of a lap shows the end, not the start again.
        if (phase == 0 && time > 0) phase = span;
        return static_cast<float>(phase);
    }
    return static_cast<float>(std::clamp(time, 0.0, span));
}

namespace {

IAnimatable* FindProperty(Platform::Core::GameObject* go, std::string_view property) {
    for (auto* component : go->GetComponents<Platform::Core::Component>())
        if (auto* animatable = dynamic_cast<IAnimatable*>(component); animatable && animatable->GetAnimatedFloat(property))
            return animatable;
    return nullptr;
}

}  // namespace

void AnimationSampler::Apply(Platform::Core::GameObject* root, const std::vector<Layer>& layers) {
    if (!root) return;
    struct Mix {
        IAnimatable* target = nullptr;
        float sum = 0;
        float weight = 0;
    };
    std::map<std::pair<std::string, std::string>, Mix> mixes;
    std::vector<std::pair<std::string, std::string>> order;
    for (const auto& layer : layers) {
        if (!layer.clip || layer.weight <= 0) continue;
        const float t = layer.clip->SampleTime(layer.time);
        for (const auto& binding : layer.clip->curves) {
            auto key = std::make_pair(binding.path, binding.propertyName);
            auto [it, added] = mixes.try_emplace(key);
            if (added) {
                order.push_back(key);
                auto* go = root;
                if (!binding.path.empty()) {
                    auto* found = root->transform()->Find(binding.path);
                    go = found ? found->gameObject() : nullptr;
                }
                it->second.target = go ? FindProperty(go, binding.propertyName) : nullptr;
            }
            it->second.sum += layer.weight * binding.curve.Evaluate(t);
            it->second.weight += layer.weight;
        }
    }
    for (const auto& key : order) {
        const auto& mix = mixes[key];
        if (!mix.target) continue;
        float value = mix.sum;
        if (mix.weight < 1.0f) value += (1.0f - mix.weight) * mix.target->GetAnimatedFloat(key.second).value_or(0.0f);
        mix.target->SetAnimatedFloat(key.second, value);
    }
}

}  // namespace Platform::Animation
