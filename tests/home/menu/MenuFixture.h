#pragma once
#include <string>

#include "src/home/menu/MenuUIPresenter.h"
#include "src/home/menu/MenuUIView.h"
#include "tests/home/bars/HomeShellFixture.h"

namespace Orvik::Home::Testing {

// The shell at home with the menu opened from the header.
class MenuFixture : public HomeShellFixture {
protected:
    // Starts (unless started) and opens the menu; null when it does not come.
    MenuUIView* OpenMenu();
    // Waits until the top of the overlay stack is a screen of that name.
    bool TopIs(const std::string& name, int maxFrames = 600);
    // The live menu's presenter, or null.
    MenuUIPresenter* Menu();
};

}  // namespace Orvik::Home::Testing
