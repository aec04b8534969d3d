#pragma once

namespace Orvik::Battle {

// An increment of a brain's mood: caution raises it, ease lowers it.
struct MoodScore {
    float Ease = 0.0f;
    float Caution = 0.0f;
};

inline MoodScore operator*(const MoodScore& score, float factor) { return {score.Ease * factor, score.Caution * factor}; }
inline MoodScore operator*(float factor, const MoodScore& score) { return score * factor; }

}  // namespace Orvik::Battle
