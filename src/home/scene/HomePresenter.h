#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/data/LobbyBadgeUpdateModel.h"
#include "src/home/events/NavigationEventId.h"
#include "src/home/scene/HomeView.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik::UI {
class FadeBehaviour;
}

namespace Orvik::Home {

// The home screen's flow: fades in behind an overlay without caption, runs the lobby sequence and
// then brings up the lobby chat; its buttons open the achievements, the present box and the
// streaming dialog and ask the lobby character to speak; back offers the way to the title.
class HomePresenter : public Platform::Core::Behaviour,
                      public Platform::DI::IInjectable,
                      public UI::IPresenter,
                      public UI::IBack {
public:
    static constexpr const char* BackTitle = "終了";
    static constexpr const char* BackMessage = "タイトル画面にもどりますか？";

    // Authored.
    Platform::Core::Ref<HomeView> mainView;
    std::vector<Platform::Core::Ref<UI::FadeBehaviour>> fadeBehaviours;

    HomePresenter();
    HomePresenter(const HomePresenter& other);
    ~HomePresenter() override;

    void RemapReferences(const Platform::Core::CloneMap& map) override;
    // Resolves its services (the lobby sequence, the three screen factories, the chat lazy and its
    // argument, the title data and the lobby streams), then completes the injected signal.
    void Inject(Platform::DI::DiContainer& container) override;

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    Platform::Async::Task<> OpenAchievementUI();
    Platform::Async::Task<> OpenPresentBoxUI();
    Platform::Async::Task<> OpenMirattivUI();
    Platform::Async::Task<> BroadcastOnMirattiv();
    Platform::Async::Task<> WatchOnMirattiv();
    Platform::Async::Task<> BackToTitle();

protected:
    void OnEnable() override;

private:
    struct Services;
    Platform::Async::Task<> StartInternal();
    void OnBadgeUpdate(const LobbyBadgeUpdateModel& model);

    std::shared_ptr<Services> services;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    bool started = false;
};

}  // namespace Orvik::Home
