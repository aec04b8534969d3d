#pragma once
#include <optional>
#include <string>
#include <vector>

#include "src/home/banner/LobbyBanner.h"
#include "tests/home/bars/HomeShellFixture.h"

namespace Orvik::Home::Testing {

// The shell at home, with the widgets of the home screen placed on the home scene by hand and the
// browser recording what it is asked to open.
class HomeWidgetsFixture : public HomeShellFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Title data on the backend; none removes the key.
    void SetTitleData(const std::string& key, const std::optional<std::string>& value);
    // A banner strip built from its template on the current main scene and injected from the
    // application context, as the home screen's template would carry it.
    LobbyBanner* PlaceBanner();
    // Seconds of frames at the manual clock's 60 a second.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    std::vector<std::string> opened;
};

}  // namespace Orvik::Home::Testing
