/*
 * Turns an index into a record of the authored list and hands it to the one shared BGMPlayer.
 */
#include "src/sound/BGMSwitcher.h"

#include <algorithm>

#include "src/sound/BGMPlayer.h"

namespace Orvik::Sound {

void BGMSwitcher::Play(int index) {
    // With an empty list last would be -1, and std::clamp is undefined when its low bound is above
    // its high one.
    if (soundMasterDataCollection.empty()) return;
    const int last = static_cast<int>(soundMasterDataCollection.size()) - 1;
    BGMPlayer::Instance()->Play(soundMasterDataCollection[static_cast<size_t>(std::clamp(index, 0, last))]);
}

void BGMSwitcher::Stop() { BGMPlayer::Instance()->Stop(); }

}  // namespace Orvik::Sound
