/*
 * Tests the web page dialogs and the loader of pictures from a URL, from creation to destruction.
 * The dialogs come from factories in a container that SetUp wires to fake title data, and a
 * replaced launcher records what would go to the system browser. The daily dialog decides from the
 * clock, the reset time and a stored time whether it stays open, so those tests prepare all three
 * before opening it. The picture tests fetch from an HTTP server that runs inside the test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/SystemClock.h"
#include "platform/core/TimeZone.h"
#include "platform/device/UrlOpener.h"
#include "platform/di/DiContainer.h"
#include "platform/sprites/ImageConversion.h"
#include "services/http/HttpServer.h"
#include "src/ui/CommonWebView.h"
#include "src/ui/DailyInformationWebViewDialogFactory.h"
#include "src/ui/DailyWebView.h"
#include "src/ui/IBack.h"
#include "src/ui/ImageFromUrl.h"
#include "src/ui/UIRoot.h"
#include "src/ui/UITemplates.h"
#include "src/ui/WebViewDialogFactory.h"
#include "src/ui/WebViewInstaller.h"
#include "tests/ui/WidgetFixture.h"

namespace {

using namespace Orvik;
using namespace Orvik::UI;
using namespace Orvik::UI::Webview;
using namespace std::chrono;
using Platform::Core::GameObject;
using Platform::Core::LogCapture;
using Platform::Core::PlayerPrefs;
using Platform::Core::Ref;

// The daily template is built with this key and the tests read and write the same preference
// directly.
constexpr const char* kKey = "DailyInformationStopRemindTime";

class WebViewDialogTest : public Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The references must exist before the installer runs, since it gets them as fields and
        // the factories load the dialogs through them.
        auto common = AddTemplate(UITemplates::WebViewDialogAddress, [] { return UITemplates::WebViewDialogTemplate(); });
        auto daily = AddTemplate(UITemplates::DailyInformationWebViewDialogAddress,
                                 [] { return UITemplates::DailyInformationWebViewDialogTemplate(kKey); });
        container = std::make_unique<Platform::DI::DiContainer>();
        // The daily dialog's reset time therefore comes from repositories->titleData, which a test
        // can change before it opens a dialog.
        container->Bind<ITitleDataReader>().FromInstance(repositories).AsSingle();
        auto* installer = GameObject::Create("Installers")->AddComponent<WebViewInstaller>();
        installer->webViewDialogAssetReference = common;
        installer->dailyInformationWebViewDialogAssetReference = daily;
        container->Install(*installer);
        container->ResolveRoots();
        // Returning true reports the link as opened, though it is only recorded.
        Platform::Device::UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // Hour 5 puts the daily reset at 05:00 UTC, the boundary the daily tests step across.
        repositories->titleData["ResetTime"] = R"({"Hour": 5, "Day": 1, "DayOfWeek": 1, "TimeSpanHour": 0})";
    }
    void TearDown() override {
        // The launcher is static and its lambda holds this fixture's address, so it is cleared
        // before the fixture goes away. The container is disposed of while the engine still runs.
        Platform::Device::UrlOpener::SetLauncher({});
        if (container) container->Dispose();
        WidgetFixture::TearDown();
    }

    template <class TFactory, class TDialog>
    TDialog* Create(const std::string& url) {
        // The factory finishes over several frames, so Create steps the engine until the task is
        // done. A timeout is reported with EXPECT because the fatal ASSERT macros need a function
        // that returns void.
        auto create = container->Resolve<TFactory>()->Create(WebViewArg{url});
        EXPECT_TRUE(RunUntilDone(create));
        auto* root = create.GetResult();
        // The result is null when the factory yields no root. The word template is needed because
        // the type of root depends on TFactory.
        return root ? root->template GetComponent<TDialog>() : nullptr;
    }
    // The daily dialog, run until it either shows its page or is gone.
    Ref<DailyWebView> OpenDaily() {
        // The dialog may destroy itself while frames run. A Ref then tests false, where a raw
        // pointer would dangle.
        Ref<DailyWebView> dialog(Create<DailyInformationWebViewDialogFactory, DailyWebView>("https://example.com/info"));
        // Both outcomes end the wait: an empty Ref means the dialog closed itself, a current web
        // view means it shows the page.
        EXPECT_TRUE(RunUntil([&] { return !dialog || dialog->CurrentWebView(); }, 300));
        return dialog;
    }
    static Platform::Core::SystemClock::TimePoint Utc(int day, int hour, int minute = 0) {
        // Year and month are fixed, so Utc(10, 4, 59) is 2024-06-10 04:59 UTC.
        return sys_days{2024y / June / day} + hours(hour) + minutes(minute);
    }

    std::unique_ptr<Platform::DI::DiContainer> container;
    std::vector<std::string> opened;
};

TEST_F(WebViewDialogTest, ATargetBlankLinkGoesToTheSystemBrowserAndThePageStays) {
    auto* dialog = Create<WebViewDialogFactory, CommonWebView>("https://example.com/help");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(RunUntil([&] { return dialog->CurrentWebView() != nullptr; }, 300));
    auto* view = dialog->CurrentWebView();
    EXPECT_EQ(view->CurrentUrl(), "https://example.com/help");
    EXPECT_TRUE(view->IsShowing());
    EXPECT_EQ(view->Frame().width, dialog->contentRect->rect().width);

    LogCapture log;
    view->FollowLink("https://example.com/terms?target=_blank");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/terms?target=_blank"});
    EXPECT_TRUE(log.Contains("Open link with external browser https://example.com/terms?target=_blank"));
    EXPECT_EQ(view->CurrentUrl(), "https://example.com/help");
    // A link without the target parameter is followed inside the view, and the list of opened URLs
    // keeps its single entry.
    view->FollowLink("https://example.com/faq");
    EXPECT_EQ(view->CurrentUrl(), "https://example.com/faq");
    EXPECT_EQ(opened.size(), 1u);

    // The back key closes the dialog through its close button.
    Ref<CommonWebView> alive(dialog);
    int clicks = 0;
    // Counting clicks shows that OnBack goes through the button's stream and does not close the
    // dialog by some other way.
    auto counting = dialog->OnCloseButtonClicked().Subscribe([&](const Platform::Reactive::Unit&) { ++clicks; });
    bool withSceneTransition = true;
    auto back = static_cast<IBack*>(dialog)->OnBack(withSceneTransition);
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_EQ(clicks, 1);
    // The task of OnBack is complete at once, but the dialog disappears some frames later.
    ASSERT_TRUE(RunUntil([&] { return !alive; }, 120));
    counting->Dispose();
}

TEST_F(WebViewDialogTest, TheDailyPageShowsAgainFromTheFirstResetAfterTheStoredTime) {
    // At UTC+9 a mix-up of local time and UTC would move the result by nine hours. The reset at
    // 05:00 UTC is 14:00 on this local clock.
    Platform::Core::ScopedTimeZone tokyo(hours(9));
    struct Case {
        const char* stored;  // ISO 8601, nullptr for nothing stored
        Platform::Core::SystemClock::TimePoint now;
        bool shows;
    };
    // With 04:00 UTC stored, the next reset is 05:00 the same day, so the page is hidden at 04:59
    // and shown at 05:00. With exactly 05:00 stored, that reset does not count as later and the
    // page stays hidden until 05:00 on the 11th.
    const std::vector<Case> cases = {
        {nullptr, Utc(10, 12), true},
        {"2024-06-10T04:00:00Z", Utc(10, 4, 59), false},
        {"2024-06-10T04:00:00Z", Utc(10, 5), true},
        {"2024-06-10T05:00:00Z", Utc(11, 4, 59), false},
        {"2024-06-10T05:00:00Z", Utc(11, 5), true},
        {"2024-06-10T15:00:00+09:00", Utc(11, 4, 59), false},  // 06:00 UTC, read back with its offset
        {"2024-06-10T15:00:00+09:00", Utc(11, 5), true},
        {"2024/06/10 15:00:00", Utc(10, 7), true},  // an older culture-dependent form counts as none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "nothing") + " shows " + (c.shows ? "yes" : "no"));
        Platform::Core::ScopedFixedClock clock(c.now);
        // Having nothing stored means deleting the key, or the value from the case before would
        // still be there.
        c.stored ? PlayerPrefs::SetString(kKey, c.stored) : PlayerPrefs::DeleteKey(kKey);
        auto dialog = OpenDaily();
        EXPECT_EQ(static_cast<bool>(dialog), c.shows);
        if (dialog) {
            EXPECT_EQ(dialog->CurrentWebView()->CurrentUrl(), "https://example.com/info");
            // A dialog that stayed open is removed, and one frame is run for the destruction to
            // take effect, so that the next case starts without it.
            Platform::Core::Object::Destroy(dialog->gameObject());
            RunFrames(1);
        }
    }
}

TEST_F(WebViewDialogTest, AnUnreadableResetTimeIsLoggedAndClosesTheDialogInsteadOfLeavingItWaiting) {
    // The cases are text that is not JSON, valid JSON that is not an object, and a missing entry,
    // for which the empty string serves as the marker.
    for (const std::string& resetTime : {std::string("not json"), std::string("[1, 2]"), std::string()}) {
        SCOPED_TRACE(resetTime);
        if (resetTime.empty())
            repositories->titleData.erase("ResetTime");
        else
            repositories->titleData["ResetTime"] = resetTime;
        // A new capture for each pass keeps an error logged in an earlier case from satisfying
        // this one's check.
        LogCapture log;
        auto dialog = OpenDaily();
        EXPECT_FALSE(dialog);
        EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "[DailyWebView]"));
    }
}

TEST_F(WebViewDialogTest, ClosingWithTheToggleOnStoresTheTimeOfClosingAsIsoTextAndOffStoresNothing) {
    Platform::Core::ScopedTimeZone tokyo(hours(9));
    Platform::Core::ScopedFixedClock clock(Utc(10, 6, 30));
    // With nothing stored the dialog is sure to show, which the first half needs.
    PlayerPrefs::DeleteKey(kKey);
    auto off = OpenDaily();
    ASSERT_TRUE(off);
    off->closeButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !off; }, 120));
    EXPECT_FALSE(PlayerPrefs::HasKey(kKey));

    auto on = OpenDaily();
    ASSERT_TRUE(on);
    on->stopRemindToggle->SetIsOn(true);
    // The clock moves on while the dialog is open, so the stored value tells the time of closing
    // (06:45) from the time of opening (06:30).
    clock.Set(Utc(10, 6, 45));
    on->closeButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !on; }, 120));
    // 06:45 UTC is 15:45 at UTC+9. The text keeps seven fractional digits and the offset, so it
    // can be read back as the same instant in another zone.
    EXPECT_EQ(PlayerPrefs::GetString(kKey), "2024-06-10T15:45:00.0000000+09:00");

    // The next offer the same day does not show; the next day after the reset it does.
    EXPECT_FALSE(OpenDaily());
    // The stored time is 06:45 UTC on the 10th, after that day's reset, so 05:00 on the 11th is
    // the first moment the page may return.
    clock.Set(Utc(11, 5));
    EXPECT_TRUE(OpenDaily());
}

// Puts a loader and an image on one object and serves their pictures over loopback. The two good
// pictures differ in width, 3 and 5 pixels, which is how the test tells which one is shown.
class ImageFromUrlTest : public Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        server = std::make_unique<Services::Http::HttpServer>(Services::Http::HttpServerOptions{}, [this](const Services::Http::HttpRequest& request) {
            // The handler reads members of the fixture and holds the lock until its answer is
            // built, so requests are answered one at a time.
            std::lock_guard lock(mutex);
            const std::string path(request.Path());
            if (path == "/first.png" || path == "/second.png") {
                Services::Http::HttpResponse response;
                response.contentType = "image/png";
                response.body = path == "/first.png" ? first : second;
                return response;
            }
            // This answers with status 200, so the request succeeds and the failure comes from
            // decoding the body, unlike the 404 below.
            if (path == "/broken.png") return Services::Http::HttpResponse::Text(200, "not a picture");
            return Services::Http::HttpResponse::Text(404, "Not Found");
        });
        server->Start();
        auto* go = GameObject::Create("Banner");
        image = go->AddComponent<Platform::UI::Image>();
        image->sprite = "Placeholder";
        loader = go->AddComponent<ImageFromUrl>();
        loader->imageComponent = image;
    }
    void TearDown() override {
        // The server goes first because its handler uses this fixture's members.
        server.reset();
        WidgetFixture::TearDown();
    }
    // The port is asked of the server, so a URL can be built only while the server exists.
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(server->Port()) + path; }
    static std::string Png(int width) {
        Platform::UI::Texture2D texture(width, 2, Platform::UI::TextureFormat::RGBA32, false);
        // RGBA32 takes four bytes per pixel and the height is 2, so a width of 3 needs 3 * 2 * 4 =
        // 24 bytes.
        texture.LoadRawTextureData(std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 2 * 4, 200));
        return Platform::Sprites::ImageConversion::EncodeToPNG(texture);
    }

    std::mutex mutex;
    std::string first = Png(3);
    std::string second = Png(5);
    std::unique_ptr<Services::Http::HttpServer> server;
    Platform::UI::Image* image = nullptr;
    ImageFromUrl* loader = nullptr;
};

TEST_F(ImageFromUrlTest, APictureFromALoopbackAddressAppearsAndABrokenOneLeavesThePlaceholder) {
    LogCapture log;
    for (const char* path : {"/missing.png", "/broken.png"}) {
        auto load = loader->Load(Url(path));
        // The answer comes over a real socket and not on a known frame, hence the generous limit.
        ASSERT_TRUE(RunUntilDone(load, 3000));
        EXPECT_EQ(image->sprite, "Placeholder") << path;
    }
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "HTTP/1.1 404 Not Found"));
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "not a picture"));

    auto load = loader->Load(Url("/first.png"));
    ASSERT_TRUE(RunUntilDone(load, 3000));
    // This handle is kept to check later that replacing the picture destroys its texture.
    auto shown = image->loadedSprite();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->texture()->width(), 3);
    EXPECT_EQ(shown->rect().width, 3.0f);
    EXPECT_EQ(shown->normalizedPivot().x, 0.5f);

    // Of two loads in a row only the second picture shows; the first picture shown is destroyed.
    auto older = loader->Load(Url("/first.png"));
    // The second load starts before any frame has run for the first. The older task must still
    // complete, or its caller would wait forever.
    auto newer = loader->Load(Url("/second.png"));
    ASSERT_TRUE(RunUntilDone(older, 3000));
    ASSERT_TRUE(RunUntilDone(newer, 3000));
    EXPECT_EQ(image->loadedSprite()->texture()->width(), 5);
    EXPECT_TRUE(shown->texture()->IsDestroyed());

    // Only the loader is destroyed, not the image. The texture must still go, so the loader is
    // what owns the picture it fetched.
    Platform::Core::Object::Destroy(loader);
    RunFrames(1);
    EXPECT_TRUE(image->loadedSprite()->texture()->IsDestroyed());
}

}  // namespace
