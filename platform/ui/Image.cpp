#include "platform/ui/Image.h"

#include <algorithm>

namespace Platform::UI {

void Image::SetSprite(std::shared_ptr<const Sprite> value) {
    sprite = value ? value->name() : std::string();
    loadedSprite_ = std::move(value);
}

std::shared_ptr<const Sprite> Image::loadedSprite() const {
    if (!loadedSprite_ || loadedSprite_->name() != sprite) return nullptr;
    return loadedSprite_;
}

void Image::SetFillAmount(float value) { fillAmount_ = std::clamp(value, 0.0f, 1.0f); }

}  // namespace Platform::UI
