#pragma once
#include <exception>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/di/DiContainer.h"
#include "platform/scenes/SceneContext.h"
#include "src/ui/UIRoot.h"
#include "tests/app/AppFixture.h"

namespace Orvik::Testing {

// The booted shell with the backend in process (its pub/sub addresses name no socket), where a
// test opens a menu screen from its template through its factory, as the menu does.
class HomeScreenFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lists a screen template in the catalog; before Boot.
    void AddScreen(const std::string& address) { AddCatalogAsset(address, "GameObject"); }

    // Creates the screen as the menu does: through the factory of type F that the screen's
    // installer, placed as on the header, binds in the header-like scope. Then stacks it modally
    // and lets it fade in; null when it was not made.
    template <class F>
    UI::UIRoot* Open() {
        PlaceInstallers();
        auto factory = HeaderScope().Resolve<F>();
        auto creation = factory->Create();
        if (!RunUntilDone(creation)) return nullptr;
        if (creation.IsFaulted()) {
            try {
                creation.GetResult();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the screen was not made: " << e.what();
            }
            return nullptr;
        }
        auto* root = creation.GetResult();
        if (root) App::DoModal(root, true);
        Settle(30);
        return root;
    }

    // A scope under the application context that binds what the header's installer binds for the
    // screens the menu opens (the player repository).
    Platform::DI::DiContainer& HeaderScope();
    // A new account logged in on the application's authentication.
    void LogIn();
    // The logged-in player's backend id.
    std::string PlayerId() const;

private:
    // Once: the registered screens' installers on a stand-in header, bound into the scope.
    void PlaceInstallers();

    Platform::Core::Ref<Platform::Core::GameObject> header;
    std::unique_ptr<Platform::DI::DiContainer> headerScope;
};

}  // namespace Orvik::Testing
