#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

#include "platform/render/text/TextLayout.h"

namespace Platform::Render {

// Layouts by everything they depend on (string, size, scale, rectangle, alignment, tags, spacing),
// so a text that does not change is laid out once; the least recently used go past `capacity`.
class TextLayoutCache {
public:
    explicit TextLayoutCache(std::size_t capacity = 512) : capacity_(capacity ? capacity : 1) {}

    std::shared_ptr<const TextLayout> Get(FontLibrary& fonts, const TextLayout::Request& request);
    void Clear();

    std::size_t size() const { return entries_.size(); }
    // Layouts built since the cache was made.
    std::size_t builds() const { return builds_; }

private:
    struct Hash {
        std::size_t operator()(const TextLayout::Request& r) const;
    };
    struct Entry {
        TextLayout::Request request;
        std::shared_ptr<const TextLayout> layout;
    };

    std::size_t capacity_;
    std::size_t builds_ = 0;
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<TextLayout::Request, std::list<Entry>::iterator, Hash> entries_;
};

}  // namespace Platform::Render
