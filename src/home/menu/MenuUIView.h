/*
 * Declares the visible side of the menu: authored references in, click streams and awaitable fades
 * out. A subscriber listens to the streams and decides what each click does, then uses the fades
 * to show the menu or take it away. Cloning goes through RemapReferences, which has to cover the
 * same references that the streams and fades read.
 */
#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Home {

// The menu's ten buttons and its fade.
class MenuUIView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    // Each button has a stream below and an entry in RemapReferences, so adding one means changing
    // all three places.
    Platform::Core::Ref<Platform::UI::Button> menuCloseButton;
    Platform::Core::Ref<Platform::UI::Button> rankingButton;
    Platform::Core::Ref<Platform::UI::Button> infoButton;
    Platform::Core::Ref<Platform::UI::Button> belongingsButton;
    Platform::Core::Ref<Platform::UI::Button> historyButton;
    Platform::Core::Ref<Platform::UI::Button> helpButton;
    Platform::Core::Ref<Platform::UI::Button> settingButton;
    Platform::Core::Ref<Platform::UI::Button> backupButton;
    Platform::Core::Ref<Platform::UI::Button> supportButton;
    Platform::Core::Ref<Platform::UI::Button> titleBackButton;

    // Replaces the fader and the button references with their counterparts from the clone map.
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> Show();
    // Only fades; the object stays, so Show can bring the menu back, unlike after HideAndDestroy.
    Platform::Async::Task<> Hide();
    // Fades out, then destroys the object of the menu's own UI root.
    Platform::Async::Task<> HideAndDestroy();

    // The streams carry Unit: they tell that a click happened and nothing more.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnMenuCloseButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnRankingButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnInfoButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnBelongingsButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnHistoryButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnHelpButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSettingButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnBackupButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSupportButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnTitleBackButtonClicked() const;
};

}  // namespace Orvik::Home
