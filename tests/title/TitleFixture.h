#pragma once
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "tests/ui/UiTestFixture.h"

namespace Orvik {
class App;
}

namespace Orvik::Testing {

// The UI fixture, and on demand a bare application object that can stack its confirmation dialog.
class TitleFixture : public UiTestFixture {
protected:
    App* MakeApp();

    // Live components of a type.
    template <class T>
    static std::vector<T*> Live() {
        std::vector<T*> out;
        for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
            for (auto* c : go->GetComponents<T>()) out.push_back(c);
        return out;
    }
    template <class T>
    static T* Only() {
        auto live = Live<T>();
        return live.size() == 1 ? live.front() : nullptr;
    }
    // Seconds of frames on the manual clock.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

}  // namespace Orvik::Testing
