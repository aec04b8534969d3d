/*
 * Keeps colour and alpha as two separate key lists. SetKeys passes new lists through
 * GradientPrepare before storing them, because GradientSample needs at least one key and ascending
 * times. Evaluate samples both lists at the same time and joins the results.
 */
#include "platform/effects/Gradient.h"

#include <algorithm>
#include <cmath>

namespace Platform::Effects {

namespace {

template <class Key, class Value, class Read>
Value GradientSample(const std::vector<Key>& keys, GradientMode mode, float time, Read read) {
    if (time <= keys.front().time) return read(keys.front());
    if (time >= keys.back().time) return read(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        if (mode == GradientMode::Fixed) return read(keys[i]);
        const float span = keys[i].time - keys[i - 1].time;
        // With keys at 0.2 and 0.6, time 0.3 gives t = 0.25, a quarter of the way to the later
        // key.
        const float t = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
        return read(keys[i - 1]) + (read(keys[i]) - read(keys[i - 1])) * t;
    }
    return read(keys.back());
}

template <class Key>
void GradientPrepare(std::vector<Key>& keys, Key fallback) {
    // A NaN would break the ordering the sort relies on, so non-finite times become 0.
    for (auto& key : keys) key.time = std::isfinite(key.time) ? std::clamp(key.time, 0.0f, 1.0f) : 0.0f;
    // Stable, so keys sharing a time keep the caller's order. The cut comes after it and so drops
    // the latest keys.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    if (keys.size() > Gradient::MaxKeys) keys.resize(Gradient::MaxKeys);
    if (keys.empty()) keys = {fallback};
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Platform::Math::Color::white(), 0.0f}, {Platform::Math::Color::white(), 1.0f}},
      alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    GradientPrepare(colorKeys, GradientColorKey{});
    GradientPrepare(alphaKeys, GradientAlphaKey{});
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Platform::Math::Color Gradient::Evaluate(float time) const {
    if (!std::isfinite(time)) time = 0;
    auto color = GradientSample<GradientColorKey, Platform::Math::Color>(
        colorKeys_, mode, time, [](const GradientColorKey& key) { return key.color; });
    // Alpha comes only from the alpha keys; the one stored in a colour key is overwritten.
    color.a = GradientSample<GradientAlphaKey, float>(alphaKeys_, mode, time, [](const GradientAlphaKey& key) { return key.alpha; });
    return color;
}

}  // namespace Platform::Effects
