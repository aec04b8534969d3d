/*
 * Brings a test from any state to an open menu: it starts the shell only when the app or its
 * header is missing, presses the header's menu button and returns null if the menu does not come.
 */
#include "tests/home/menu/MenuFixture.h"

#include "src/app/App.h"

namespace Orvik::Home::Testing {

MenuUIView* MenuFixture::OpenMenu() {
    if (!App::Instance() || !Header()) Start();
    if (!Header()) return nullptr;
    Press(Header()->menuButton);
    if (!TopIs("MenuUI")) return nullptr;
    Settle(30);
    return Top()->GetComponent<MenuUIView>();
}

bool MenuFixture::TopIs(const std::string& name, int maxFrames) {
    return RunUntil([&] { return TopName().rfind(name, 0) == 0; }, maxFrames);
}

MenuUIPresenter* MenuFixture::Menu() {
    auto live = Live<MenuUIPresenter>();
    return live.empty() ? nullptr : live.front();
}

}  // namespace Orvik::Home::Testing
