/*
 * Puts up one cover of a full-screen panel at a time and hands out the button in its cut-out;
 * showing or hiding the panel as a whole is a separate switch.
 */
#include "src/tutorial/widgets/TutorialPanel.h"

#include <stdexcept>
#include <string>

namespace Orvik::Tutorial {

TutorialPanel::MaskType TutorialPanel::ToMaskType(int32_t value) {
    // The check relies on the types running from 0 without gaps to the last one named here: 8
    // passes, 9 and -1 throw.
    if (value < 0 || value > static_cast<int32_t>(MaskType::SelectGachaCurrencyButton))
        throw std::out_of_range("No TutorialPanel.MaskType " + std::to_string(value));
    return static_cast<MaskType>(value);
}

void TutorialPanel::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& [type, cover] : maskMap) cover = map.Map(cover.get());
}

void TutorialPanel::Show() { gameObject()->SetActive(true); }

void TutorialPanel::Hide() { gameObject()->SetActive(false); }

Platform::UI::Button* TutorialPanel::MaskButton(MaskType maskType) {
    Platform::UI::Button* button = nullptr;
    // Goes on past the match, since the covers after it must still be taken down.
    for (auto& [type, cover] : maskMap) {
        auto* go = cover.get();
        if (!go) continue;
        go->SetActive(type == maskType);
        // Inactive ones too: the panel itself may not be up yet.
        if (type == maskType) button = go->GetComponentInChildren<Platform::UI::Button>(true);
    }
    return button;
}

}  // namespace Orvik::Tutorial
