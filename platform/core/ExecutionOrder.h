#pragma once

namespace Platform::Core {

// Execution orders of the late-phase chain, lowest first, so each step reads what the one before
// it wrote this frame: the camera moves, characters aim from it, animation poses the bones, the
// controllers and IK adjust that pose, and materials apply what the frame decided.
namespace ExecutionOrder {
inline constexpr int Camera = -400;
inline constexpr int Aiming = -300;
inline constexpr int Animation = -200;
inline constexpr int ControllerIK = -100;
inline constexpr int Material = 100;
}  // namespace ExecutionOrder

}  // namespace Platform::Core
