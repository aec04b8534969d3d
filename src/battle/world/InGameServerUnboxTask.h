#pragma once
#include <cstdint>
#include <map>

#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class ItemBoxBehaviour;

// The host's opening of item boxes, one step per server fixed step: one character per box.
class InGameServerUnboxTask {
public:
    // Starts when the character's contextual target is a box nobody else is opening.
    void Start(CharacterBehaviour* character);
    void End(CharacterBehaviour* character);
    void Update();

    Platform::Reactive::Observable<ItemBoxBehaviour*> OnUnboxed() const { return onUnboxed; }

    ItemBoxBehaviour* BoxOf(const CharacterBehaviour* character) const;

private:
    struct UnboxingInfo {
        // Compared only, never called: it may be gone.
        CharacterBehaviour* CharacterRaw = nullptr;
        Platform::Core::Ref<CharacterBehaviour> Character;
        Platform::Core::Ref<ItemBoxBehaviour> Box;
    };

    // Keyed by the character's instance id.
    std::map<std::int32_t, UnboxingInfo> unboxingMap;
    Platform::Reactive::Subject<ItemBoxBehaviour*> onUnboxed;
};

}  // namespace Orvik::Battle
