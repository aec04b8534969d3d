/*
 * Checks which addresses the opener hands to its launcher, and how an in-app web view reports
 * loads, goes back and follows a rectangle. The opener tests swap in a launcher or remove the
 * display variables, so no browser is started. The web view tests collect the page callbacks as
 * strings in one list and run frames by hand to let a load end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/device/UrlOpener.h"
#include "platform/ui/RectTransform.h"
#include "platform/webview/InAppWebView.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Platform::Core::LogCapture;
using Platform::Device::UrlOpener;
using Platform::WebView::InAppWebView;

// Sets an environment variable (or removes it) for the test's duration.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied, because a later setenv or unsetenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable was not set before, so it is removed again rather than
    // left as an empty string.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Kept as a pointer, so the name must outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UrlOpenerTest, OnlyPlainHttpAndHttpsAddressesAreHandedOn) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.com/help?target=_blank", true},
        {"http://127.0.0.1:8080/", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"--help https://example.com", false},
        {"", false},
        {"https://example.com/" + std::string(UrlOpener::MaxLength, 'a'), false},
    };
    // The last address is a prefix of 20 characters plus MaxLength more, so it is too long
    // whatever the limit is.
    for (const auto& [url, openable] : cases) EXPECT_EQ(UrlOpener::IsOpenable(url), openable) << url;

    std::vector<std::string> opened;
    UrlOpener::SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    LogCapture log;
    EXPECT_TRUE(UrlOpener::OpenURL("https://example.com/terms"));
    EXPECT_FALSE(UrlOpener::OpenURL("file:///etc/passwd"));
    // The launcher is shared by the whole process and refers to the local `opened`, so it is
    // cleared before that vector goes away.
    UrlOpener::SetLauncher({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/terms"});
    EXPECT_TRUE(log.Contains("[OpenURL] https://example.com/terms"));
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "[OpenURL] Refused"));
}

TEST(UrlOpenerTest, WithoutADesktopNothingIsStarted) {
    // With both variables gone, neither an X11 nor a Wayland session is announced.
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_FALSE(UrlOpener::DesktopPresent());
    LogCapture log;
    EXPECT_FALSE(UrlOpener::OpenURL("https://example.com/"));
    EXPECT_TRUE(log.Contains("No desktop"));
}

class InAppWebViewTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        view = Platform::Core::GameObject::Create("WebView")->AddComponent<InAppWebView>();
        view->AddPageStarted([this](InAppWebView*, const std::string& url) { events.push_back("started " + url); });
        view->AddPageFinished([this](InAppWebView*, const std::string& url) { events.push_back("finished " + url); });
    }
    InAppWebView* view = nullptr;
    std::vector<std::string> events;
};

TEST_F(InAppWebViewTest, LoadsReportTheirStartAtOnceAndTheirEndOnALaterFrameUnlessStopped) {
    view->Load("https://example.com/news", true);
    EXPECT_TRUE(view->LastLoadSkippedCache());
    EXPECT_EQ(events, std::vector<std::string>{"started https://example.com/news"});
    RunFrames(2);
    EXPECT_EQ(events.back(), "finished https://example.com/news");

    // Stops the load from inside its own start report. Two frames later the last event is still
    // that start, with no finish after it, yet the stopped address is the current one and can be
    // gone back from.
    int stopper = view->AddPageStarted([](InAppWebView* v, const std::string&) { v->Stop(); });
    view->FollowLink("https://example.com/other");
    RunFrames(2);
    EXPECT_EQ(events.back(), "started https://example.com/other");
    EXPECT_EQ(view->CurrentUrl(), "https://example.com/other");
    view->GoBack();
    EXPECT_EQ(view->CurrentUrl(), "https://example.com/news");
    EXPECT_FALSE(view->CanGoBack());
    view->RemovePageStarted(stopper);

    auto* rect = Platform::Core::GameObject::Create("Content")->AddComponent<Platform::UI::RectTransform>();
    rect->SetSizeDelta({200, 100});
    view->SetFrame(rect);
    EXPECT_EQ(view->Frame().width, 200.0f);
    rect->SetSizeDelta({300, 100});
    // Reads the rectangle again after its size changed, so the width goes from 200 to 300.
    view->UpdateFrame();
    EXPECT_EQ(view->Frame().width, 300.0f);
    EXPECT_FALSE(view->IsShowing());
    view->Show();
    EXPECT_TRUE(view->IsShowing());
}

}  // namespace
