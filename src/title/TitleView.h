#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/title/ITitleView.h"
#include "src/title/TitleTexts.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Title {

// The title screen proper: version label, background and the four title buttons. It stays until
// the scene goes; the back key asks whether to quit.
class TitleView : public Platform::Core::Behaviour, public ITitleView {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> startButton;
    Platform::Core::Ref<Platform::UI::Button> twitterButton;
    Platform::Core::Ref<Platform::UI::Button> accountLinkButton;
    Platform::Core::Ref<Platform::UI::Button> titleMenuButton;
    Platform::Core::Ref<Platform::UI::Text> accountLinkText;
    std::string importText = TitleTexts::ImportCaption;
    std::shared_ptr<Platform::Core::GameObject> titleBGTemplate;
    Platform::Core::Ref<Platform::UI::Text> versionText;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Captions, background and version, then the fade-in.
    Platform::Async::Task<> Show();
    // Starts Quit and ends at once.
    Platform::Async::Task<> OnBack() override;
    // Nothing: the view stays until the scene is unloaded.
    Platform::Async::Task<> HideAndDestroy() override;
    // Asks whether to quit and quits on yes.
    Platform::Async::Task<> Quit();

    // A new stream of the button's clicks on every read.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnStartButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnTwitterButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnAccountLinkButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnTitleMenuButtonClicked() const;

    // The background made by the last Show, while it lives.
    Platform::Core::GameObject* Background() const { return background_.get(); }

private:
    Platform::Core::Ref<Platform::Core::GameObject> background_;
};

}  // namespace Orvik::Title
