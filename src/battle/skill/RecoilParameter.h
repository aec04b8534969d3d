#pragma once

namespace Orvik::Battle {

// A gun's kick per shot, in degrees, applied to the aim by the input record.
struct RecoilParameter {
    float upRecoilMovement = 0.0f;
    float horizontalRecoilMovement = 0.0f;
};

}  // namespace Orvik::Battle
