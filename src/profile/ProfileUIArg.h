#pragma once

namespace Orvik::Profile {

// What the own profile screen opens on.
class ProfileUIArg {
public:
    // The battle record tab instead of the profile.
    bool OpenBattleRecord = false;
};

}  // namespace Orvik::Profile
