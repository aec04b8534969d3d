#pragma once

namespace Orvik::Battle {

// A mob body that changes its look while the killer possesses it.
class IPossessionableBody {
public:
    virtual ~IPossessionableBody() = default;
    virtual void SetPossessionLook() = 0;
    virtual void ResetPossessionLook() = 0;
};

}  // namespace Orvik::Battle
