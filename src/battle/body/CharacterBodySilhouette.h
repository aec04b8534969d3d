#pragma once
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "src/utils/SimpleTimer.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// One timed coloured outline of a body: drawn at full strength while its timer runs, then faded out
// over FadeOutTime. It is drawn only on the peer of the character it comes from, or everywhere when
// it comes from no one.
class CharacterBodySilhouette {
public:
    static constexpr float FadeOutTime = 1.0f;
    using Color = Platform::Math::Color;

    // Starts the timer with `duration` seconds (positive infinity: until completed).
    CharacterBodySilhouette(const CharacterBehaviour* from, const Color& color, float duration);

    // Ends the timer now, which starts the fade-out.
    void Complete();

    Color CurrentColor() const;
    bool IsCompleted() const;
    // The source is gone or none, or it is this peer's own character.
    bool IsEnabled() const;

    const Utils::SimpleTimer& SimpleTimer() const { return simpleTimer_; }
    // None when the silhouette has no source or its source is destroyed.
    CharacterBehaviour* From() const;

private:
    float Transparency() const;

    Utils::SimpleTimer simpleTimer_;
    Color color_;
    Platform::Core::Ref<CharacterBehaviour> from_;
};

}  // namespace Orvik::Battle
