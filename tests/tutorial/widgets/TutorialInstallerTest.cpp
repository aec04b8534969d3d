#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "src/tutorial/TutorialCharacterMessageAsyncFactory.h"
#include "src/tutorial/TutorialPanelAsyncFactory.h"
#include "src/tutorial/TutorialTaskMessageAsyncFactory.h"
#include "src/tutorial/outgame/OutGameTutorialContext.h"
#include "src/tutorial/widgets/TutorialCharacterMessage.h"
#include "src/tutorial/widgets/TutorialInstaller.h"
#include "src/tutorial/widgets/TutorialPanel.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"
#include "tests/tutorial/widgets/TutorialWidgetsFixture.h"

namespace Orvik::Tutorial::Testing {
namespace {

using TutorialInstallerTest = TutorialWidgetsFixture;

TEST_F(TutorialInstallerTest, TheApplicationContextHoldsOneInstallerOverTheShippedTemplates) {
    auto& container = InstallApplicationContext();
    std::vector<TutorialInstaller*> installers;
    for (const auto& installer : context->monoInstallers)
        if (auto* tutorial = dynamic_cast<TutorialInstaller*>(installer.get())) installers.push_back(tutorial);
    ASSERT_EQ(installers.size(), 1u);
    EXPECT_EQ(installers[0]->tutorialPanelTemplateAssetReference.AssetGUID(), TutorialWidgetTemplates::TutorialPanelAddress);
    EXPECT_EQ(installers[0]->tutorialTaskMessageAsset.AssetGUID(), TutorialWidgetTemplates::TutorialTaskMessageAddress);
    EXPECT_EQ(installers[0]->tutorialCharacterMessageAsset.AssetGUID(), TutorialWidgetTemplates::TutorialCharacterMessageAddress);
    // One factory of each, every Create a new widget.
    EXPECT_EQ(container.Resolve<TutorialTaskMessageAsyncFactory>(), container.Resolve<TutorialTaskMessageAsyncFactory>());
    auto* first = Await(container.Resolve<TutorialTaskMessageAsyncFactory>()->Create());
    auto* second = Await(container.Resolve<TutorialTaskMessageAsyncFactory>()->Create());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_NE(Await(container.Resolve<TutorialCharacterMessageAsyncFactory>()->Create()), nullptr);
    EXPECT_NE(Await(container.Resolve<TutorialPanelAsyncFactory>()->Create()), nullptr);
    // Every screen sees the one tutorial state, idle until a scenario plays.
    auto tutorialContext = container.Resolve<OutGameTutorialContext>();
    ASSERT_NE(tutorialContext, nullptr);
    EXPECT_EQ(tutorialContext, container.Resolve<OutGameTutorialContext>());
    EXPECT_FALSE(tutorialContext->Playing());
}

TEST_F(TutorialInstallerTest, AWidgetDestroyedByItsOwnerIsGivenBackAndTheFactoryMakesMore) {
    auto factory = InstallApplicationContext().Resolve<TutorialTaskMessageAsyncFactory>();
    auto* message = Await(factory->Create());
    Platform::Core::Ref<TutorialTaskMessage> watched(message);
    Platform::Core::Object::Destroy(message->gameObject());
    RunFrames(1);
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_NE(Await(factory->Create()), nullptr);
}

TEST_F(TutorialInstallerTest, DestroyingTheInstallerTakesEveryWidgetMadeThroughItsLoader) {
    auto& container = InstallApplicationContext();
    Platform::Core::Ref<TutorialTaskMessage> task(Await(container.Resolve<TutorialTaskMessageAsyncFactory>()->Create()));
    Platform::Core::Ref<TutorialCharacterMessage> speech(Await(container.Resolve<TutorialCharacterMessageAsyncFactory>()->Create()));
    ASSERT_TRUE(task.get() && speech.get());
    TutorialInstaller* installer = nullptr;
    for (const auto& live : context->monoInstallers)
        if (auto* tutorial = dynamic_cast<TutorialInstaller*>(live.get())) installer = tutorial;
    ASSERT_NE(installer, nullptr);
    Platform::Core::Object::Destroy(installer->gameObject());
    RunFrames(2);
    EXPECT_EQ(task.get(), nullptr);
    EXPECT_EQ(speech.get(), nullptr);
}

}  // namespace
}  // namespace Orvik::Tutorial::Testing
