#pragma once
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Tutorial {

// A speech panel: an optional character picture beside a text, faded in and out as a whole.
class TutorialCharacterMessage : public Platform::Core::Behaviour {
public:
    // Authored on the template.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::Core::GameObject> imageRoot;
    Platform::Core::Ref<UI::AsyncSprite> image;
    Platform::Core::Ref<Platform::UI::Text> messageText;

    TutorialCharacterMessage() = default;
    TutorialCharacterMessage(const TutorialCharacterMessage& other)
        : Behaviour(other), fader(other.fader), imageRoot(other.imageRoot), image(other.image), messageText(other.messageText) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Shows the picture (only when the reference names an asset, after it has loaded), then the
    // text, then fades in. A picture that fails to load fails the show.
    Platform::Async::Task<> Show(Platform::Assets::AssetReference characterImage, std::string message);
    Platform::Async::Task<> Hide();
};

}  // namespace Orvik::Tutorial
