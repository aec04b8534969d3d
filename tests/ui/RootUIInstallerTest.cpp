/*
 * Checks that an installer's asset loader can instantiate a template and that destroying the
 * installer also destroys what its loader made.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/di/DiContainer.h"
#include "src/ui/AbstractRootUIInstaller.h"
#include "src/ui/ConfirmationDialog.h"
#include "tests/ui/UiTestFixture.h"

using namespace Orvik::UI;
using Platform::Core::GameObject;

namespace {

class ScreenInstaller : public AbstractRootUIInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer&) override {}
};

using RootUIInstallerTest = Orvik::Testing::UiTestFixture;

TEST_F(RootUIInstallerTest, TheInstallersLoaderLivesAsLongAsItsObject) {
    auto reference = AddTemplate("UI/ConfirmationDialog.prefab", UITemplates::ConfirmationDialogTemplate);
    auto* installer = GameObject::Create("Installer")->AddComponent<ScreenInstaller>();
    auto& loader = installer->GetAssetLoader();
    auto made = loader.InstantiateAsync(reference, nullptr, false);
    ASSERT_TRUE(RunUntilDone(made, 60));
    // A Ref turns false once its object is destroyed, which a raw pointer can not tell. Checking
    // first that it is set rules out a load that gave nothing.
    Platform::Core::Ref<GameObject> dialog(made.GetResult());
    ASSERT_TRUE(dialog);
    EXPECT_NE(dialog->GetComponent<ConfirmationDialog>(), nullptr);

    Platform::Core::Object::Destroy(installer->gameObject());
    // Destruction is deferred, so frames have to pass before it can be seen.
    RunFrames(2);
    EXPECT_FALSE(dialog);  // the disposed loader took its instances with it
}

}  // namespace
