#pragma once

namespace Orvik::Tutorial {

// The one state the out-of-battle tutorials share with the screens they lead through; the
// application context holds a single instance so every screen sees the scenario that plays.
class OutGameTutorialContext {
public:
    virtual ~OutGameTutorialContext() = default;

    // True while an out-of-battle scenario plays. None ships yet, so only a tutorial (or a test) sets it.
    bool Playing() const { return playing; }
    void SetPlaying(bool value) { playing = value; }

private:
    bool playing = false;
};

}  // namespace Orvik::Tutorial
