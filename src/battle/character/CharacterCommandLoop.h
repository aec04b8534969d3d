#pragma once
#include <deque>
#include <functional>
#include <memory>

#include "platform/async/Task.h"
#include "src/battle/character/ICharacterBehaviourCommand.h"

namespace Orvik::Battle {

// The command loop of one character: its queued commands, one at a time in arrival order.
class CharacterCommandLoop {
public:
    using Queue = std::deque<std::shared_ptr<ICharacterBehaviourCommand>>;

    // Runs while `alive` holds; `queue` is touched only then. Commands that complete at once run
    // back to back in one frame; an empty queue is looked at again next frame. A failing command is
    // logged and the next one runs: each cause at most once a second of game time, its text cut short.
    static Platform::Async::Task<> Run(std::function<bool()> alive, Queue& queue);
};

}  // namespace Orvik::Battle
