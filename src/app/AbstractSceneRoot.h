#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/di/DiContainer.h"
#include "platform/di/GameObjectInjection.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/app/ISceneLoadToken.h"
#include "src/behaviour/SceneObjectUtils.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

// The entry point of a main scene. Once injected it waits for its token, then, a frame apart each,
// runs Preload and SceneReady and reports ready; the application object waits for that report.
class AbstractSceneRoot : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    AbstractSceneRoot() = default;
    AbstractSceneRoot(const AbstractSceneRoot&) = delete;

    // Whether the scene belongs in the back history.
    virtual bool HistoryBackEnabled() const { return true; }

    void Inject(Platform::DI::DiContainer& container) override;
    // None is allowed.
    void SetToken(std::shared_ptr<ISceneLoadToken> token);

    Orvik::UI::UIRoot* MainUI() const { return mainUI.get(); }
    // One value once ready, replayed to later subscribers.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSceneReady() const { return onSceneReady; }
    bool IsReady() const { return ready; }

protected:
    virtual Platform::Async::Task<> Preload() = 0;
    virtual void SceneReady() = 0;

    const std::shared_ptr<ISceneLoadToken>& Token() const { return token; }
    void SetMainUI(Orvik::UI::UIRoot* ui) { mainUI = ui; }
    Platform::DI::DiContainer* Container() const { return container; }

    // A new object with a new T, under this root, injected from the scene's container.
    template <class T>
    T* InstantiateAndInject() {
        auto* component = SceneObjectUtils::Instantiate<T>();
        component->transform()->SetParent(transform(), false);
        if (container) Platform::DI::InjectGameObject(*container, component->gameObject());
        return component;
    }

private:
    Platform::Async::Task<> Initialize();
    std::string LogName() const;

    Platform::DI::DiContainer* container = nullptr;
    std::shared_ptr<ISceneLoadToken> token;
    Platform::Core::Ref<Orvik::UI::UIRoot> mainUI;
    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onSceneReady{1};
    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onTokenSet{1};
    bool tokenSet = false;
    bool ready = false;
};

}  // namespace Orvik
