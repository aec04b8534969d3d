/*
 * Announces each requested feed message, waits for its template from the scene's repository and
 * passes it to the scene's feed view. The overload without a feed id looks up the type's default
 * and continues in the other.
 */
#include "src/battle/hud/FeedMessageOrganizer.h"

#include <stdexcept>

#include "src/battle/hud/FeedMessageRepository.h"
#include "src/battle/hud/IFeedMessageView.h"
#include "src/battle/hud/SceneSearch.h"
#include "src/data/Enum.h"

namespace Orvik::Battle {

Platform::Async::Task<> FeedMessageOrganizer::Show(CharacterBehaviour* from, MasterData::FeedMessageType type) {
    auto it = defaultFeedMessageMap.find(type);
    if (it == defaultFeedMessageMap.end()) {
        // This path never reaches the other overload, so it announces the message itself.
        onShow_.OnNext(Entry{from, type});
        throw std::out_of_range("No default feed message for " + std::string(EnumName(type)));
    }
    co_await Show(from, type, it->second);
}

Platform::Async::Task<> FeedMessageOrganizer::Show(CharacterBehaviour* from, MasterData::FeedMessageType type, std::string feedId) {
    onShow_.OnNext(Entry{from, type});
    // Taken before the wait, because the raw pointer could not tell afterwards whether the
    // character still exists.
    Platform::Core::Ref<CharacterBehaviour> character(from);
    auto* repository = FeedMessageRepository::Instance();
    if (!repository) throw std::runtime_error("No feed message repository in the scene");
    auto feedTemplate = co_await repository->Get(std::move(feedId));
    // The character may have gone while the template loaded: then there is no item to show it on.
    if (!character) co_return;
    // The view is looked up after the load; with none in the scene the message ends quietly.
    if (auto* view = SceneSearch::FindFirst<IFeedMessageView>()) view->ShowFeed(character.get(), type, std::move(feedTemplate));
}

}  // namespace Orvik::Battle
