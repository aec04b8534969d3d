/*
 * Implements the float helpers that need more than a one-line constexpr: stepping, smoothing,
 * wrapping, angle differences, rounding and thin wrappers over the standard maths functions. The
 * angle functions reduce their problem to the linear ones by first taking DeltaAngle, which itself
 * rests on Repeat. The functions keep no state; SmoothDamp leaves its velocity with the caller.
 */
#include "platform/math/Mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Platform::Math {

namespace {

// A whole number in float (or NaN/infinity) to int; INT_MIN when it does not fit, as x86 does.
int ToIntOrMin(double whole) {
    // Written as a negated range test so that NaN, which fails both comparisons, also takes this
    // branch. The upper bound is exclusive because 2147483648 is one past the largest int.
    if (!(whole >= -2147483648.0 && whole < 2147483648.0)) return INT_MIN;
    return static_cast<int>(whole);
}

double RoundHalfToEven(double d) {
    double floor = std::floor(d);
    double diff = d - floor;  // exact: a float's fraction fits a double
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1.0;
    // Only exact halves of finite values matter here: 2.5 has the even floor 2 and stays there,
    // 3.5 goes from 3 to 4, and -2.5 goes from -3 to -2. An infinity also arrives here, since its
    // diff is NaN, and comes out unchanged.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself avoids stepping past it. A negative maxDelta never passes this
    // test and moves away instead: from 0 towards 10 with -2 gives -2.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Within reach the caller's own target comes back, not the equivalent angle next to current:
    // 350 towards 10 with 30 gives 10. With 5 it gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t^2 - 2t^3 is flat at both ends; t = 0.25 becomes 0.1875 - 0.03125 = 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

bool Mathf::Approximately(float a, float b) {
    // The tiny second term keeps the strict comparison true for two zeros, where the relative
    // tolerance is 0.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// Flooring makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp
// catches rounding that would land just outside the range.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
    // One full bounce is two lengths long: PingPong(5, 3) wraps to 5 within 6, then gives 3 - |5 -
    // 3| = 1.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 the raw 340 becomes -20 below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The lower bound keeps omega finite when smoothTime is zero or negative. The caller must pass
    // the same currentVelocity variable on each step, since it carries the motion from one call to
    // the next.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of e^-x; at x = 1 it gives 1 / 2.715, about 0.3683 against 0.3679.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed. The target is then moved to match the shortened
    // distance, which is why the real one was saved in originalTo.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the original target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        // Reached when a rising value has passed the target, or when a value that was not below
        // the target has come down to it or beyond.
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Replaces the target by its equivalent nearest to current, so the result may leave 0..360:
    // from 350 towards 10 the spring chases 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Round(float f) { return static_cast<float>(RoundHalfToEven(f)); }
int Mathf::RoundToInt(float f) { return ToIntOrMin(RoundHalfToEven(f)); }
int Mathf::FloorToInt(float f) { return ToIntOrMin(std::floor(static_cast<double>(f))); }
int Mathf::CeilToInt(float f) { return ToIntOrMin(std::ceil(static_cast<double>(f))); }
float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }

// std::min/std::max keep the first of equals, like the engine's loops; an empty list gives 0 as there.
float Mathf::Min(std::initializer_list<float> values) { return values.size() == 0 ? 0.0f : std::min(values); }
int Mathf::Min(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::min(values); }
float Mathf::Max(std::initializer_list<float> values) { return values.size() == 0 ? 0.0f : std::max(values); }
int Mathf::Max(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::max(values); }

float Mathf::Sin(float f) { return std::sin(f); }
float Mathf::Cos(float f) { return std::cos(f); }
float Mathf::Tan(float f) { return std::tan(f); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }
float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Exp(float power) { return std::exp(power); }
float Mathf::Log(float f) { return std::log(f); }
// Changes the base by dividing two logarithms, in double so that rounding to float happens once.
float Mathf::Log(float f, float p) { return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(p))); }
float Mathf::Log10(float f) { return std::log10(f); }

}  // namespace Platform::Math
