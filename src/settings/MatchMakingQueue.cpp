#include "src/settings/MatchMakingQueue.h"

#include "src/settings/SettingsAssetReader.h"
#include "src/strings/LocalizedObjectExtensions.h"
#include "src/strings/LocalizedStringJson.h"

namespace Orvik {

std::shared_ptr<const MatchMakingQueue> MatchMakingQueue::Load(const std::string& resourcePath) {
    return FromJson(SettingsAssetReader::LoadText(resourcePath), resourcePath);
}

std::shared_ptr<const MatchMakingQueue> MatchMakingQueue::FromJson(std::string_view json,
                                                                   const std::string& resourcePath) {
    auto queue = std::make_shared<MatchMakingQueue>();
    SettingsAssetReader::Read(resourcePath, json, *queue);
    return queue;
}

std::string MatchMakingQueue::DisplayName() const {
    return LocalizedObjectExtensions::GetSafeLocalizedString(displayName_);
}

void ReadJson(const Json::Reader& in, MatchMakingQueue& value) {
    Json::ReadMembers(in, value, [](auto& v, auto& r) {
        v("queueName", r.queueName_);
        v("isRankMatch", r.isRankMatch_);
        v("minUsers", r.minUsers_);
        v("maxUsers", r.maxUsers_);
        v("maxTeamMembers", r.maxTeamMembers_);
        v("timeOutInSeconds", r.timeOutInSeconds_);
        v("displayName", r.displayName_);
    });
}

}  // namespace Orvik
