#pragma once
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Cinematics {

// The letter-box bars around the cinematics; the bars are its content.
class LetterBox : public Orvik::UI::FadeBehaviour {
public:
    LetterBox() = default;
    LetterBox(const LetterBox& other) = default;
};

}  // namespace Orvik::Cinematics
