#pragma once

namespace Orvik::PhotoBooth {

// The x at which a screen places its booth, so that booths alive at once never share a view.
// The shop, the gacha and the character detail keep theirs where the template puts it.
struct PhotoBoothAdjustPosition {
    static constexpr float CharacterSkinSelect = 100.0f;
    static constexpr float OtherPlayerProfile = 200.0f;
    static constexpr float BattlePass = 300.0f;
    static constexpr float BattlePassRewardList = 400.0f;
    static constexpr float PlayerProfile = 500.0f;
};

}  // namespace Orvik::PhotoBooth
