#pragma once
#include <cstdint>
#include <map>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace Orvik::Tutorial {

// A full-screen cover with one cut-out per button that a tutorial lets the player press; only one
// cover is up at a time.
class TutorialPanel : public Platform::Core::Behaviour {
public:
    enum class MaskType : int32_t {
        GotoHomeButton = 0,
        GotoCharacterTopButton = 1,
        GotoGachaTopButton = 2,
        SelectCharacterButton = 3,
        OpenStoryListButton = 4,
        SelectStoryButton = 5,
        SelectPortableItemButton = 6,
        DrawGacha10Button = 7,
        SelectGachaCurrencyButton = 8,
    };
    // std::out_of_range for a number that names no type.
    static MaskType ToMaskType(int32_t value);

    // Authored on the template: the cover of each button.
    std::map<MaskType, Platform::Core::Ref<Platform::Core::GameObject>> maskMap;

    TutorialPanel() = default;
    TutorialPanel(const TutorialPanel& other) : Behaviour(other), maskMap(other.maskMap) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Show();
    void Hide();
    // Leaves up only the cover of `maskType` and answers the first button on it or below it; with
    // no such cover, or no button in it, every cover is down and the answer is null.
    Platform::UI::Button* MaskButton(MaskType maskType);
};

}  // namespace Orvik::Tutorial
