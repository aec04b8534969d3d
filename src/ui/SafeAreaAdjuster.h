#pragma once
#include "platform/core/Component.h"

namespace Orvik::UI {

// Fits a rectangle to the screen's safe area once, when created: its own rectangle (adjustSelf),
// or a "SafeArea" container it inserts in its place (or, at the top level, between itself and its
// active children). An adjuster inside an active one does nothing. Later changes of the safe area
// are not followed.
class SafeAreaAdjuster : public Platform::Core::Behaviour {
public:
    // Authored.
    bool adjustSelf = false;

protected:
    void Awake() override;
};

}  // namespace Orvik::UI
