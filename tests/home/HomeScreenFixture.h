#pragma once
#include <memory>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/scenes/SceneContext.h"
#include "src/addressable/AssetLoader.h"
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

    // Creates the screen through a factory of type F injected from the application context,
    // stacks it modally and lets it fade in; null when it was not made.
    template <class F>
    UI::UIRoot* Open(const std::string& address) {
        auto factory = std::make_shared<F>(loader, Platform::Assets::AssetReference(address));
        factory->Inject(*Platform::Scenes::SceneContext::ApplicationContainer());
        keep = factory;
        auto creation = factory->Create();
        if (!RunUntilDone(creation) || creation.IsFaulted()) return nullptr;
        auto* root = creation.GetResult();
        if (root) App::DoModal(root, true);
        Settle(30);
        return root;
    }

    // A new account logged in on the application's authentication.
    void LogIn();
    // The logged-in player's backend id.
    std::string PlayerId() const;

    std::shared_ptr<AssetLoader> loader = std::make_shared<AssetLoader>();

private:
    std::shared_ptr<void> keep;
};

}  // namespace Orvik::Testing
