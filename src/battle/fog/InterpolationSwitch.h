#pragma once

namespace Orvik::Battle {

// A value that glides between an off and an on value over `period` seconds of game time.
// Reading Value advances it by the frame's delta time, so read it once a frame.
struct InterpolationSwitch {
    bool isOn = false;
    float period = 0;
    float onValue = 0;
    float offValue = 0;
    float currentRate = 0;  // 0 off .. 1 on

    float Period() const { return period; }
    // A zero period glides over one second.
    float SafePeriod() const { return period == 0 ? 1.0f : period; }
    float Value();

    void In() { isOn = true; }
    void CutIn() {
        isOn = true;
        currentRate = 1;
    }
    void Out() { isOn = false; }
    void CutOut() {
        isOn = false;
        currentRate = 0;
    }
};

}  // namespace Orvik::Battle
