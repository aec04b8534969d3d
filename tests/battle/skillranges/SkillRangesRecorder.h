/*
 * Turns the enter and exit events of a range or volume into text entries: Listen subscribes to
 * both streams, and Take hands over what has gathered and empties the log.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillRange.h"

namespace Orvik::Testing {

// Writes what a range or volume reports as "+Name" and "-Name", in order.
struct SkillRangesRecorder {
    std::vector<std::string> log;
    Platform::Reactive::CompositeDisposable subscriptions;

    // The callbacks capture this, so a recorder must stay at its address while it listens.
    template <class Source>
    void Listen(Source& source) {
        subscriptions.Add(source.OnEnter().Subscribe([this](Battle::CharacterBehaviour* c) {
            log.push_back("+" + c->gameObject()->name());
        }));
        subscriptions.Add(source.OnExit().Subscribe([this](Battle::CharacterBehaviour* c) {
            log.push_back("-" + c->gameObject()->name());
        }));
    }
    std::vector<std::string> Take() {
        auto taken = log;
        log.clear();
        return taken;
    }
};

}  // namespace Orvik::Testing
