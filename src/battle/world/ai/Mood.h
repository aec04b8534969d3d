#pragma once
#include <algorithm>

#include "src/battle/world/ai/MoodScore.h"

namespace Orvik::Battle {

// A brain's mood: 0 is full ease, 1 full caution; always kept in 0..1.
class Mood {
public:
    Mood() = default;
    explicit Mood(float easeOrCaution) : EaseOrCaution(std::clamp(easeOrCaution, 0.0f, 1.0f)) {}

    float EaseOrCaution = 0.0f;
};

inline Mood operator+(const Mood& mood, const MoodScore& score) { return Mood(mood.EaseOrCaution + score.Caution - score.Ease); }

}  // namespace Orvik::Battle
