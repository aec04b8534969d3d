#pragma once
#include "src/battle/hud/ButtonActionType.h"

namespace Orvik::Battle {

// A set of pressed buttons. Shared by reference: an input record keeps one for its life and only
// its bits change.
class ButtonActionBits {
public:
    ButtonActionType Bits = ButtonActionType::None;

    // True ORs in every bit of the action type, false clears every bit of it.
    void SetFlag(ButtonActionType actionType, bool value) { Bits = value ? Bits | actionType : Bits & ~actionType; }
    // Every bit of the action type is set; None is always set.
    bool GetFlag(ButtonActionType actionType) const { return (Bits & actionType) == actionType; }
    void Clear() { Bits = ButtonActionType::None; }

#define ORVIK_BUTTON_ACTION_PROPERTY(Name)                                            \
    bool Name##Pressed() const { return GetFlag(ButtonActionType::Name); }           \
    void Set##Name##Pressed(bool value) { SetFlag(ButtonActionType::Name, value); }

    // One pressed flag per action; Offensive, None and All have none.
    ORVIK_BUTTON_ACTION_PROPERTY(Jump)
    ORVIK_BUTTON_ACTION_PROPERTY(Attack)
    ORVIK_BUTTON_ACTION_PROPERTY(Rise)
    ORVIK_BUTTON_ACTION_PROPERTY(Fall)
    ORVIK_BUTTON_ACTION_PROPERTY(Possess)
    ORVIK_BUTTON_ACTION_PROPERTY(Skill)
    ORVIK_BUTTON_ACTION_PROPERTY(Movement)
    ORVIK_BUTTON_ACTION_PROPERTY(Inventory)
    ORVIK_BUTTON_ACTION_PROPERTY(Contextual)
    ORVIK_BUTTON_ACTION_PROPERTY(Close)
    ORVIK_BUTTON_ACTION_PROPERTY(LeftCursorMove)
    ORVIK_BUTTON_ACTION_PROPERTY(UpCursorMove)
    ORVIK_BUTTON_ACTION_PROPERTY(DownCursorMove)
    ORVIK_BUTTON_ACTION_PROPERTY(RightCursorMove)
    ORVIK_BUTTON_ACTION_PROPERTY(Focus)
    ORVIK_BUTTON_ACTION_PROPERTY(DropItem)
    ORVIK_BUTTON_ACTION_PROPERTY(Sensing)
    ORVIK_BUTTON_ACTION_PROPERTY(Immortal)
    ORVIK_BUTTON_ACTION_PROPERTY(ReleaseImmortal)
    ORVIK_BUTTON_ACTION_PROPERTY(Mimic)
    ORVIK_BUTTON_ACTION_PROPERTY(ReleaseMimic)
    ORVIK_BUTTON_ACTION_PROPERTY(ReleasePossession)
    ORVIK_BUTTON_ACTION_PROPERTY(BehindLook)
    ORVIK_BUTTON_ACTION_PROPERTY(Call)

#undef ORVIK_BUTTON_ACTION_PROPERTY
};

}  // namespace Orvik::Battle
