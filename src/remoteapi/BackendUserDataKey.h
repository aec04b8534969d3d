/*
 * Names the entries BackendUserDataAPI may read and write, with AllKeys as the table its cache is
 * built from.
 */
#pragma once
#include <array>
#include <string_view>

namespace Orvik::RemoteAPI {

// The user-data keys the client writes itself.
struct BackendUserDataKey {
    static constexpr std::string_view AgeLimitation = "AgeLimitation";
    static constexpr std::string_view UserAgreement = "UserAgreement";
    static constexpr std::string_view LobbyCharacterSetting = "LobbyCharacterSetting";
    static constexpr std::string_view TutorialProgression = "TutorialProgression";
    static constexpr std::string_view LazyResultCheckedAt = "LazyResultCheckedAt";
    static constexpr std::string_view ReviewStatus = "ReviewStatus";

    // A new key must be listed here too, or Set refuses it and Fill does not ask for it. The size
    // must grow with the list: a larger size alone would add an empty key to the table.
    static constexpr std::array<std::string_view, 6> AllKeys{
        AgeLimitation, UserAgreement, LobbyCharacterSetting, TutorialProgression, LazyResultCheckedAt, ReviewStatus};
};

}  // namespace Orvik::RemoteAPI
