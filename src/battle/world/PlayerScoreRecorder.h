#pragma once
#include "src/network/PlayerScoreRecorder.h"

namespace Orvik::Battle {

// The host's server keeps one per player, so the counters are the network's.
using IntScore = Network::IntScore;
using FloatScore = Network::FloatScore;
using PlayerScoreRecorder = Network::PlayerScoreRecorder;

}  // namespace Orvik::Battle
