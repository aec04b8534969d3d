#pragma once
#include <string>

#include "platform/core/Object.h"

namespace Platform::Assets {

// A text or binary file loaded as an asset.
class TextAsset : public Platform::Core::Object {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace Platform::Assets
