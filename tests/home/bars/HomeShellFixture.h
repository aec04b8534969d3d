#pragma once
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/scenes/SceneReference.h"
#include "platform/ui/Button.h"
#include "src/home/bars/FooterView.h"
#include "src/home/bars/HeaderView.h"
#include "src/ui/UIRoot.h"
#include "tests/title/SignInAppFixture.h"

namespace Orvik::Home::Testing {

// The shell with the real bars, the menu and their stand-in screens, against the backend and
// identity provider in process. Scenes at the shipped addresses of home (header and footer in
// Home mode), shop (Shop, footer off) and gacha, character top and battle top (UIScene).
class HomeShellFixture : public Title::Testing::SignInAppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Boots, makes a player on this device (logged in) and goes home.
    void Start();
    void Go(const Platform::Scenes::SceneReference& scene);
    void Go(const std::string& address) { Go(Platform::Scenes::SceneReference(address)); }
    std::string PlayerId();

    HeaderView* Header();
    FooterView* Footer();
    // A tap on the button (nothing when it is missing or inactive).
    void Press(const Platform::Core::Ref<Platform::UI::Button>& button);
    // The overlay stack's roots, bottom first.
    std::vector<UI::UIRoot*> Stacked();
    UI::UIRoot* Top();
    // The name of the top overlay root's object, or "" when the stack is empty.
    std::string TopName();
    int OpenBarriers();
    static Platform::DI::DiContainer& AppContainer();

    static std::string ActiveName(const Platform::Core::Ref<Platform::Core::GameObject>& go);
    static bool IsShown(const Platform::Core::Ref<Platform::Core::GameObject>& go);

    std::string home, shop, gacha, characterTop, battleTop;
};

}  // namespace Orvik::Home::Testing
