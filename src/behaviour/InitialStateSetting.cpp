/*
 * Switches its own object off on waking if the flag is set.
 */
#include "src/behaviour/InitialStateSetting.h"

#include "platform/core/GameObject.h"

namespace Orvik {

void InitialStateSetting::Awake() {
    if (inactivateWhenCreated) gameObject()->SetActive(false);
}

}  // namespace Orvik
