/*
 * Keeps finished layouts in a list ordered by last use, with a map from request to list node. Get
 * moves a hit to the front, or builds a miss, adds it and drops the back entry once over capacity;
 * list and map have to change together.
 */
#include "platform/render/text/TextLayoutCache.h"

#include <cmath>
#include <functional>
#include <string_view>

namespace Platform::Render {

std::size_t TextLayoutCache::Hash::operator()(const TextLayout::Request& r) const {
    std::size_t h = std::hash<std::string_view>{}(r.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<int>{}(r.fontSize));
    mix(std::hash<float>{}(r.pixelsPerUnit));
    mix(std::hash<float>{}(r.width));
    mix(std::hash<float>{}(r.height));
    mix(std::hash<float>{}(r.lineSpacing));
    // The factor 4 leaves the two low bits for the flags.
    mix(static_cast<std::size_t>(r.alignment) * 4 + (r.wrap ? 2 : 0) + (r.richText ? 1 : 0));
    return h;
}

// The key does not include the font library, so one cache should serve one library. An evicted
// layout lives on while a caller holds it.
std::shared_ptr<const TextLayout> TextLayoutCache::Get(FontLibrary& fonts, const TextLayout::Request& request) {
    // A NaN never equals itself: such a request could never be found again, nor evicted.
    if (!std::isfinite(request.pixelsPerUnit) || !std::isfinite(request.width) || !std::isfinite(request.height) ||
        !std::isfinite(request.lineSpacing)) {
        ++builds_;
        return std::make_shared<const TextLayout>(TextLayout::Build(fonts, request));
    }
    if (auto it = entries_.find(request); it != entries_.end()) {
        // Splicing keeps iterators valid, so the map needs no update.
        if (it->second != order_.begin()) order_.splice(order_.begin(), order_, it->second);
        return it->second->layout;
    }
    ++builds_;
    auto layout = std::make_shared<const TextLayout>(TextLayout::Build(fonts, request));
    order_.push_front({request, layout});
    entries_.emplace(request, order_.begin());
    if (order_.size() > capacity_) {
        // The map goes first, as its key is read from the list node.
        entries_.erase(order_.back().request);
        order_.pop_back();
    }
    return layout;
}

void TextLayoutCache::Clear() {
    entries_.clear();
    order_.clear();
}

}  // namespace Platform::Render
