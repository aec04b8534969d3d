#pragma once
#include <memory>

#include "platform/reactive/ReactiveProperty.h"
#include "src/data/PlayerModel.h"

namespace Orvik::Home {

// The header's current player: empty at first, a new subscriber gets the current value, and each
// assignment of another object publishes (compared by identity: every read makes a new one).
class PlayerModelObserver : public Platform::Reactive::ReactiveProperty<std::shared_ptr<const PlayerModel>> {
public:
    PlayerModelObserver() : ReactiveProperty(std::shared_ptr<const PlayerModel>()) {}
};

}  // namespace Orvik::Home
