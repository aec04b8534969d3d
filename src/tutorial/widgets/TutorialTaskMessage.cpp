#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

void TutorialTaskMessage::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    messageText = map.Map(messageText.get());
    achievementFader = map.Map(achievementFader.get());
}

void TutorialTaskMessage::SetMessage(const std::string&) {}

Platform::Async::Task<> TutorialTaskMessage::Achieve(Platform::Async::CancellationToken) { co_return; }

Platform::Async::Task<> TutorialTaskMessage::Hide(Platform::Async::CancellationToken) { co_return; }

}  // namespace Orvik::Tutorial
