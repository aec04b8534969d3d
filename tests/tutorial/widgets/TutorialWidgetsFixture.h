#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/scenes/SceneContext.h"
#include "platform/ui/CanvasGroup.h"
#include "src/tutorial/widgets/TutorialWidgetTemplates.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/UIManager.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/TemplateCatalog.h"

namespace Orvik::Tutorial::Testing {

// The shipped catalog and the tutorial's registrations, with an application context built the way
// the client builds it (its placers only), so the widgets come from their shipped templates through
// the factories TutorialInstaller binds.
class TutorialWidgetsFixture : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        catalog = std::make_unique<Orvik::Testing::TemplateCatalog>();
        TutorialWidgetTemplates::Register();
        Platform::Core::GameObject::Create("UIManager")->AddComponent<UI::UIManager>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        TutorialWidgetTemplates::Unregister();
        catalog.reset();
    }

    // The application context with what the client places on it; answers its container.
    Platform::DI::DiContainer& InstallApplicationContext();

    template <class TFactory>
    auto Create() {
        auto factory = InstallApplicationContext().Resolve<TFactory>();
        return Await(factory->Create());
    }

    static float Alpha(UI::FadeBehaviour* fader) { return fader->GetComponent<Platform::UI::CanvasGroup>()->alpha(); }

    std::unique_ptr<Orvik::Testing::TemplateCatalog> catalog;
    Platform::Scenes::SceneContext* context = nullptr;
};

}  // namespace Orvik::Tutorial::Testing
