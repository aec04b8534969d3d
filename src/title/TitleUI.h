#pragma once
#include <functional>
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/ui/IBack.h"

namespace Orvik::Title {

class ITitleView;
class TitleView;

// The visual side of the title screen: the attention notice, then the title view, whose four
// buttons it turns into streams; the back key goes to whichever view is on screen.
class TitleUI : public Platform::Core::Behaviour, public UI::IBack {
public:
    using Template = std::shared_ptr<Platform::Core::GameObject>;
    // The scene's background music, wired by the scene to its music component.
    struct Music {
        std::function<void()> play;
        std::function<void()> stop;
    };

    TitleUI() = default;
    // A copy takes the authored fields and subjects of its own.
    TitleUI(const TitleUI& other)
        : Behaviour(other),
          titleUITemplate(other.titleUITemplate),
          attentionUITemplate(other.attentionUITemplate),
          appTrackingTransparencyDialogTemplate(other.appTrackingTransparencyDialogTemplate),
          bgm(other.bgm) {}

    // Authored: the screens' templates (a UI root with the view somewhere below) and the music.
    Template titleUITemplate;
    Template attentionUITemplate;
    Template appTrackingTransparencyDialogTemplate;
    Music bgm;

    // Starts the title sequence and ends at once; the sequence's failures are only logged.
    Platform::Async::Task<> Show();
    // Shows the tracking-permission dialog; ends once it has closed and gone.
    Platform::Async::Task<> ShowAppTrackingTransparency();
    // Hands the key to the view on screen (without waiting); never a scene transition.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    // One unit per click of the title view's buttons; nothing is replayed.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnStartButtonClicked() const { return onStartButtonClicked; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnTwitterButtonClicked() const { return onTwitterButtonClicked; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnAccountLinkButtonClicked() const {
        return onAccountLinkButtonClicked;
    }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnTitleMenuButtonClicked() const { return onTitleMenuButtonClicked; }

    // The view on screen, or null before the sequence.
    ITitleView* CurrentView() const;

private:
    static Platform::Async::Task<> Sequence(Platform::Core::Ref<TitleUI> self);
    Platform::Async::Task<> TransitToAttention();
    Platform::Async::Task<> TransitToTitle();
    void SetCurrentView(ITitleView* view);

    Platform::Reactive::Subject<Platform::Reactive::Unit> onStartButtonClicked;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onTwitterButtonClicked;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onAccountLinkButtonClicked;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onTitleMenuButtonClicked;
    // The view's component, watched so that a destroyed view is never called.
    Platform::Core::Ref<Platform::Core::Component> currentView_;
};

}  // namespace Orvik::Title
