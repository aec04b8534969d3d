#include "src/tutorial/widgets/TutorialPanel.h"

#include <stdexcept>

namespace Orvik::Tutorial {

TutorialPanel::MaskType TutorialPanel::ToMaskType(int32_t value) {
    if (value < 0 || value > static_cast<int32_t>(MaskType::SelectGachaCurrencyButton))
        throw std::out_of_range("No TutorialPanel.MaskType " + std::to_string(value));
    return static_cast<MaskType>(value);
}

void TutorialPanel::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& [type, cover] : maskMap) cover = map.Map(cover.get());
}

void TutorialPanel::Show() {}

void TutorialPanel::Hide() {}

Platform::UI::Button* TutorialPanel::MaskButton(MaskType) { return nullptr; }

}  // namespace Orvik::Tutorial
