/*
 * Holds the identity and status of a player, fixed at construction since there are no setters. The
 * getters return references into the object, so a caller that outlives the model must copy what it
 * needs.
 */
#pragma once
#include <string>
#include <utility>

#include "src/data/PlayerStatus.h"

namespace Orvik {

// The logged-in player as the screens see it.
class PlayerModel {
public:
    PlayerModel(std::string id, std::string displayName, SharedModels::PlayerStatus status)
        : id_(std::move(id)), displayName_(std::move(displayName)), status_(status) {}

    const std::string& ID() const { return id_; }
    const std::string& DisplayName() const { return displayName_; }
    const SharedModels::PlayerStatus& Status() const { return status_; }

private:
    std::string id_;
    std::string displayName_;
    SharedModels::PlayerStatus status_;
};

}  // namespace Orvik
