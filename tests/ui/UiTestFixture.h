#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "src/ui/ActiveLoadingBarriers.h"
#include "src/ui/IPresenter.h"
#include "src/ui/IUIApp.h"
#include "src/ui/IUIAssetLoader.h"
#include "src/ui/LoadingBarrierHandle.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRoot.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// A presenter that records what the stack asks of it and, optionally, its destruction.
class RecordingPresenter : public Platform::Core::Behaviour, public UI::IPresenter {
public:
    Platform::Async::Task<> Show() override {
        ++shows;
        shown = true;
        return Platform::Async::CompletedTask();
    }
    Platform::Async::Task<> Hide() override {
        ++hides;
        shown = false;
        return Platform::Async::CompletedTask();
    }
    int shows = 0;
    int hides = 0;
    bool shown = true;
    std::vector<std::string>* destroyed = nullptr;

protected:
    void OnDestroy() override {
        if (destroyed) destroyed->push_back(gameObject()->name());
    }
};

// Instantiates templates by reference with builder functions, at once or some frames later; an
// unknown reference fails, a disposed loader answers null.
class TemplateLoader : public UI::IUIAssetLoader {
public:
    using Builder = std::function<Platform::Core::GameObject*()>;

    std::map<std::string, Builder> templates;
    int delayFrames = 0;
    bool disposed = false;

    Platform::Async::Task<Platform::Core::GameObject*> InstantiateAsync(const std::string& reference) override {
        if (delayFrames > 0) co_await Platform::Async::DelayFrame(delayFrames);
        if (disposed) co_return nullptr;
        auto it = templates.find(reference);
        if (it == templates.end()) throw std::runtime_error("Unknown template " + reference);
        co_return it->second();
    }
};

// The application object's part in the loading overlay.
class TestUIApp : public UI::IUIApp {
public:
    explicit TestUIApp(UI::LoadingBarrier* barrier) : barriers(barrier) {}
    std::shared_ptr<UI::LoadingBarrierHandle> EnableLoadingBarrier(const std::string& text) override {
        return barriers.Enable(text);
    }
    void DisableLoadingBarrier(const std::shared_ptr<UI::LoadingBarrierHandle>& handle) override {
        barriers.Disable(handle);
    }
    UI::ActiveLoadingBarriers barriers;
};

// An engine (2400 x 1080 screen) with the UI manager and an event system.
class UiTestFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = Platform::Core::GameObject::Create("UIManager")->AddComponent<UI::UIManager>();
        events = Platform::Core::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    }

    // A root with a canvas and a recording presenter.
    static UI::UIRoot* MakeView(const std::string& name, UI::UIRootMode mode = UI::UIRootMode::None,
                                std::shared_ptr<UI::UILayer> layer = nullptr) {
        auto* go = Platform::Core::GameObject::Create(name);
        go->AddComponent<Platform::UI::RectTransform>();
        go->AddComponent<Platform::UI::Canvas>();
        go->AddComponent<RecordingPresenter>();
        auto* root = go->AddComponent<UI::UIRoot>();
        root->mode = mode;
        if (layer) root->SetLayer(std::move(layer));
        return root;
    }
    static RecordingPresenter* PresenterOf(UI::UIRoot* root) { return root->GetComponent<RecordingPresenter>(); }

    // The screen position of a control's centre.
    static Platform::Math::Vector2 CenterOf(Platform::Core::Component* control) {
        auto* rect = control->GetComponent<Platform::UI::RectTransform>();
        return rect->TransformPoint(rect->rect().center());
    }
    void TapOn(Platform::Core::Component* control) { events->Tap(CenterOf(control)); }

    template <class T>
    bool RunUntilDone(const Platform::Async::Task<T>& task, int maxFrames = 600) {
        return RunUntil([&] { return task.IsCompleted(); }, maxFrames);
    }

    UI::UIManager* manager = nullptr;
    Platform::UI::EventSystem* events = nullptr;
};

}  // namespace Orvik::Testing
