#pragma once

namespace Orvik::Profile {

// The player operations of the own profile screen; the header's scope binds one for the screens
// it opens. The operations come with the profile screens.
class PlayerUseCase {};

}  // namespace Orvik::Profile
