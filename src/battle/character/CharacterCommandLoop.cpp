#include "src/battle/character/CharacterCommandLoop.h"

#include <exception>
#include <map>
#include <string>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace Orvik::Battle {

namespace {

// A peer can make commands fail as fast as it sends them (a trigger for a weapon no record names,
// say), and the failure text may carry what it sent: each cause is written at most once a second,
// at most a few lines a second for the character, and cut short.
constexpr double FailureLogInterval = 1.0;
constexpr int MaxFailureLinesPerInterval = 4;
constexpr std::size_t MaxFailureText = 160;
// Causes are told apart by the head of their text.
constexpr std::size_t FailureCauseLength = 48;
constexpr std::size_t MaxRememberedCauses = 64;

struct FailureLogState {
    std::map<std::string, double> lastWritten;
    double windowStart = 0.0;
    int linesInWindow = 0;
    int suppressed = 0;
};

// Within the interval after `since`; a clock that went back (a new game) counts as past it.
bool Within(double now, double since) { return now >= since && now - since < FailureLogInterval; }

void LogCommandFailure(FailureLogState& log, std::exception_ptr failure) {
    std::string what = "unknown failure";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const double now = Platform::Core::Time::timeAsDouble();
    if (!Within(now, log.windowStart)) {
        log.windowStart = now;
        log.linesInWindow = 0;
    }
    const std::string cause = what.substr(0, FailureCauseLength);
    auto last = log.lastWritten.find(cause);
    if ((last != log.lastWritten.end() && Within(now, last->second)) || log.linesInWindow >= MaxFailureLinesPerInterval) {
        ++log.suppressed;
        return;
    }
    if (log.lastWritten.size() >= MaxRememberedCauses) std::erase_if(log.lastWritten, [&](const auto& entry) {
            return !Within(now, entry.second);
        });
    if (log.lastWritten.size() < MaxRememberedCauses) log.lastWritten[cause] = now;
    ++log.linesInWindow;
    if (what.size() > MaxFailureText) what = what.substr(0, MaxFailureText) + "...";
    if (log.suppressed > 0) what += " (" + std::to_string(log.suppressed) + " more failures not written)";
    log.suppressed = 0;
    Platform::Core::Debug::LogError("[CharacterBehaviour] Command failed: " + what);
}

}  // namespace

Platform::Async::Task<> CharacterCommandLoop::Run(std::function<bool()> alive, Queue& queue) {
    FailureLogState failureLog;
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
            LogCommandFailure(failureLog, std::current_exception());
        }
    }
}

}  // namespace Orvik::Battle
