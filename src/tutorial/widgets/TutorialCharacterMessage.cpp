#include "src/tutorial/widgets/TutorialCharacterMessage.h"

namespace Orvik::Tutorial {

void TutorialCharacterMessage::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    imageRoot = map.Map(imageRoot.get());
    image = map.Map(image.get());
    messageText = map.Map(messageText.get());
}

Platform::Async::Task<> TutorialCharacterMessage::Show(Platform::Assets::AssetReference, std::string) { co_return; }

Platform::Async::Task<> TutorialCharacterMessage::Hide() { co_return; }

}  // namespace Orvik::Tutorial
