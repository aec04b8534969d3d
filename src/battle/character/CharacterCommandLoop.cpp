#include "src/battle/character/CharacterCommandLoop.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"

namespace Orvik::Battle {

namespace {

void LogCommandFailure(std::exception_ptr failure) {
    std::string what = "unknown failure";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Platform::Core::Debug::LogError("[CharacterBehaviour] Command failed: " + what);
}

}  // namespace

Platform::Async::Task<> CharacterCommandLoop::Run(std::function<bool()> alive, Queue& queue) {
    while (alive()) {
        if (queue.empty()) {
            co_await Platform::Async::NextFrame();
            continue;
        }
        std::shared_ptr<ICharacterBehaviourCommand> command = std::move(queue.front());
        queue.pop_front();
        if (!command) continue;
        // One failing command must not stop the character's later ones.
        try {
            Platform::Async::Task<> running = command->Execute();
            co_await running;
        } catch (const Platform::Async::OperationCanceledException&) {
            // A command cancelled with its character; the check above ends the loop.
        } catch (...) {
            LogCommandFailure(std::current_exception());
        }
    }
}

}  // namespace Orvik::Battle
