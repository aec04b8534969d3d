#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "src/ui/ActiveLoadingBarriers.h"
#include "src/ui/IPresenter.h"
#include "src/ui/IUIApp.h"
#include "src/ui/LoadingBarrierHandle.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRoot.h"
#include "src/ui/UITemplates.h"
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
    // Records what was stacked as a modal view and shows it.
    void ShowModal(UI::UIRoot* root, bool destroyOnSceneChange) override {
        modals.push_back({Platform::Core::Ref<UI::UIRoot>(root), destroyOnSceneChange});
        if (root) root->Show();
    }
    UI::ActiveLoadingBarriers barriers;
    struct Modal {
        Platform::Core::Ref<UI::UIRoot> root;
        bool destroyOnSceneChange = false;
    };
    std::vector<Modal> modals;
};

// An engine (2400 x 1080 screen) with the UI manager and an event system, and a catalog of the
// test's own templates for asset loaders.
class UiTestFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers a template builder under `address` and lists it in the catalog; the reference
    // names it for an asset loader.
    Platform::Assets::AssetReference AddTemplate(const std::string& address,
                                                 std::function<UI::UITemplates::Template()> builder);
    // Writes `content` as a file under the assets folder and lists it in the catalog as an asset of
    // `type` under `address`.
    void AddAsset(const std::string& address, const std::string& type, const std::string& content);
    // A reference to nothing the catalog lists.
    static Platform::Assets::AssetReference UnknownReference();

    // A live copy of a template.
    static Platform::Core::GameObject* Spawn(const UI::UITemplates::Template& original);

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
    // The status of a task: "waiting", "ok", "canceled" or the failure's message.
    template <class T>
    static std::string Outcome(const Platform::Async::Task<T>& task) {
        if (!task.IsCompleted()) return "waiting";
        if (task.IsCanceled()) return "canceled";
        try {
            task.GetResult();
            return "ok";
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    UI::UIManager* manager = nullptr;
    Platform::UI::EventSystem* events = nullptr;

private:
    void WriteCatalog();
    std::unique_ptr<TempDir> assetsDir_;
    void Reconfigure();
    std::vector<std::pair<std::string, std::string>> templates_;  // address, GUID
    std::vector<std::pair<std::string, std::string>> assets_;     // address, type
};

}  // namespace Orvik::Testing
