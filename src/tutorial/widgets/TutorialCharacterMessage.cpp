/*
 * Fills a speech panel and fades it in, and fades it out again on Hide. Show finishes the picture
 * load before it sets the text and starts the fade, so the parts appear together.
 */
#include "src/tutorial/widgets/TutorialCharacterMessage.h"

#include "platform/core/Debug.h"

namespace Orvik::Tutorial {

using Platform::Async::Task;
using Platform::Core::Ref;

// The copy constructor takes over the source's references, so a clone must map them to its own
// parts or it would drive the source's panel.
void TutorialCharacterMessage::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    imageRoot = map.Map(imageRoot.get());
    image = map.Map(image.get());
    messageText = map.Map(messageText.get());
}

Task<> TutorialCharacterMessage::Show(Platform::Assets::AssetReference characterImage, std::string message) {
    Ref<TutorialCharacterMessage> self(this);
    // Cleared first, so the previous message does not stand there while the picture loads.
    if (auto* text = messageText.get()) text->SetText("");
    const bool withPicture = characterImage.RuntimeKeyIsValid();
    if (auto* holder = imageRoot.get()) holder->SetActive(withPicture);
    if (auto* picture = withPicture ? image.get() : nullptr) {
        // A picture that cannot be had costs the picture, not the message: a tutorial that stopped
        // here would leave the player in the battle with nothing to do.
        bool failed = false;
        try {
            auto load = picture->Show(characterImage);
            co_await load;
        } catch (const Platform::Async::OperationCanceledException&) {
            // A cancellation ends the show with the text still empty and no fade started.
            throw;
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogWarning(std::string("TutorialCharacterMessage: ") + e.what());
            failed = true;
        }
        // The component may be destroyed during the load, so members are reached through self from
        // here on.
        if (!self.get()) co_return;
        if (failed)
            if (auto* holder = self->imageRoot.get()) holder->SetActive(false);
    }
    if (!self.get()) co_return;
    if (auto* text = self->messageText.get()) text->SetText(std::move(message));
    if (auto* panel = self->fader.get()) {
        auto fadeIn = panel->FadeIn();
        co_await fadeIn;
    }
}

Task<> TutorialCharacterMessage::Hide() {
    if (auto* panel = fader.get()) {
        auto fadeOut = panel->FadeOut();
        co_await fadeOut;
    }
}

}  // namespace Orvik::Tutorial
