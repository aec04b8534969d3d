/*
 * Builds a rotating strip of tappable pages from a JSON list. OnEnable starts Build, which waits
 * for Inject, fetches and parses the list, makes one item and one dot per page, opens the shutter
 * and then starts Rotate. Taps from the pages meet in one subject, onClickBanner, which Awake
 * connects to DoBannerAction. The items vector ties it together: its size places the next page,
 * and Rotate and ShowBanner index into it.
 */
#include "src/home/banner/LobbyBanner.h"

#include <algorithm>
#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/device/UrlOpener.h"
#include "platform/ui/RectTransform.h"
#include "src/app/App.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/data/Json.h"
#include "src/repositories/TitleDataRepository.h"
#include "src/shop/ShopSceneToken.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WebViewArg.h"
#include "src/ui/WebViewDialogFactory.h"

namespace Orvik::Home {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;

namespace {

// Pairs each JSON key with its field; a new field of LobbyBannerData needs a line here to be read.
constexpr auto kMembers = [](auto& v, auto& r) {
    v("ImageUrl", r.ImageUrl);
    v("Function", r.Function);
    v("Argument", r.Argument);
};

// Pages are objects in a list; anything nested deeper is not a page list.
constexpr int MaxDepth = 8;

// Scans the raw text for open brackets before the parser sees it. Brackets inside strings don't
// count: [{"Argument":"[["}] reaches depth 2, not 4. With a limit of 8 the ninth open bracket
// returns true.
bool NestsDeeperThan(const std::string& json, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : json) {
        if (inString) {
            // The character after a backslash is skipped, so \" does not end the string, while in
            // \\" the second backslash is the skipped one and the quote does end it.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

void ReadJson(const Json::Reader& in, LobbyBanner::LobbyBannerData& value) { Json::ReadMembers(in, value, kMembers); }

// Dependencies, items, the injection signal and the started flag are not copied, so a copy needs
// its own Inject and builds its own pages.
LobbyBanner::LobbyBanner(const LobbyBanner& other)
    : Behaviour(other), shutter(other.shutter), bannerItemTemplate(other.bannerItemTemplate),
      indicatorDotTemplate(other.indicatorDotTemplate), contentRoot(other.contentRoot), indicatorGroup(other.indicatorGroup),
      rotateTime(other.rotateTime) {}

void LobbyBanner::RemapReferences(const Platform::Core::CloneMap& map) {
    shutter = map.Map(shutter.get());
    bannerItemTemplate = map.Map(bannerItemTemplate.get());
    indicatorDotTemplate = map.Map(indicatorDotTemplate.get());
    contentRoot = map.Map(contentRoot.get());
    indicatorGroup = map.Map(indicatorGroup.get());
}

void LobbyBanner::Inject(Platform::DI::DiContainer& container) {
    Inject(container.Resolve<Repository::TitleDataRepository>(), container.Resolve<UI::WebViewDialogFactory>(),
           container.Resolve<Platform::Scenes::SceneReference>(SceneCollectionInstaller::ShopSceneAssetReferenceId));
}

void LobbyBanner::Inject(std::shared_ptr<Repository::TitleDataRepository> titleDataRepository_,
                         std::shared_ptr<UI::WebViewDialogFactory> webViewDialogFactory_,
                         std::shared_ptr<Platform::Scenes::SceneReference> shopSceneAssetReference_) {
    // The members are stored before the signal, because Build reads the repository as soon as it
    // resumes. The replay subject keeps the signal, so Inject may come before or after OnEnable.
    titleDataRepository = std::move(titleDataRepository_);
    webViewDialogFactory = std::move(webViewDialogFactory_);
    shopSceneAssetReference = std::move(shopSceneAssetReference_);
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

std::vector<LobbyBanner::LobbyBannerData> LobbyBanner::Parse(const std::string& json) {
    // Size and depth are checked first so that text over either limit never reaches the parser.
    // Exactly 262144 bytes still pass; one more throws.
    if (json.size() > MaxTitleDataBytes) throw std::invalid_argument("LobbyBanner is longer than " + std::to_string(MaxTitleDataBytes) + " bytes");
    if (NestsDeeperThan(json, MaxDepth)) throw std::invalid_argument("LobbyBanner nests too deep");
    auto pages = Json::Parse<std::vector<LobbyBannerData>>(json);
    if (pages.size() > MaxPages) throw std::invalid_argument("LobbyBanner lists more than " + std::to_string(MaxPages) + " pages");
    return pages;
}

void LobbyBanner::Awake() {
    for (auto* go : {bannerItemTemplate ? bannerItemTemplate->gameObject() : nullptr,
                     indicatorDotTemplate ? indicatorDotTemplate->gameObject() : nullptr})
        if (go) go->SetActive(false);
    Ref<LobbyBanner> self(this);
    Platform::Reactive::AddTo(onClickBanner.Subscribe([self](const LobbyBannerData& data) {
        if (auto* banner = self.get()) banner->DoBannerAction(data);
    }), this);
}

// May run again each time the object is enabled; the flag keeps a second Build from adding every
// page twice.
void LobbyBanner::OnEnable() {
    if (started) return;
    started = true;
    Build(Ref<LobbyBanner>(this)).Forget();
}

Task<> LobbyBanner::Build(Ref<LobbyBanner> self) {
    auto token = Platform::Async::GetCancellationTokenOnDestroy(self.get());
    co_await self->onInjected.FirstAsTask(token);
    // A local share keeps the repository alive during the await, even if the banner is destroyed
    // meanwhile.
    auto repository = self->titleDataRepository;
    auto value = co_await repository->Get(TitleDataKey);
    if (!self) co_return;
    // A missing or empty value counts as an empty list: no pages are made, but the shutter still
    // opens.
    const std::string json = value && !value->empty() ? *value : std::string("[]");
    // If Parse throws, the task ends here, before any page exists and before the shutter opens.
    const auto pages = Parse(json);
    auto* banner = self.get();
    for (const auto& page : pages) {
        // The number of items already made sets the place: with a width of 640, the third page
        // sees a size of 2 and lands at x = 1280.
        auto* itemObject = Platform::Core::Instantiate(banner->bannerItemTemplate->gameObject(), banner->contentRoot.get());
        itemObject->SetActive(true);
        // The strip's layout: pages one template width apart.
        if (auto* rect = itemObject->GetComponent<Platform::UI::RectTransform>())
            rect->SetAnchoredPosition({rect->rect().width * static_cast<float>(banner->items.size()), rect->anchoredPosition().y});
        auto* item = itemObject->GetComponent<LobbyBannerItem>();
        // Not awaited, so a slow picture holds up neither the other pages nor the shutter.
        item->Load(page.ImageUrl).Forget();
        // The page is captured by value because the parsed list ends with Build, while taps come
        // later.
        Platform::Reactive::AddTo(item->OnClick().Subscribe([self, page](const Unit&) {
            if (auto* live = self.get()) live->onClickBanner.OnNext(page);
        }), banner);
        auto* group = banner->indicatorGroup.get();
        auto* dotObject = Platform::Core::Instantiate(banner->indicatorDotTemplate->gameObject(), group->transform());
        dotObject->SetActive(true);
        auto* dot = dotObject->GetComponent<Platform::UI::Toggle>();
        // ShowBanner only ever turns a dot on; it relies on the group to turn the previous one
        // off.
        dot->SetGroup(group);
        banner->items.push_back(Item{item, dot});
    }
    if (auto* fader = banner->shutter.get()) co_await fader->FadeIn();
    if (!self) co_return;
    self->Rotate().Forget();
}

Task<> LobbyBanner::Rotate() {
    Ref<LobbyBanner> self(this);
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    int index = 0;
    while (!token.IsCancellationRequested()) {
        ShowBanner(index);
        co_await Platform::Async::Delay(rotateTime, false, Platform::Core::PlayerLoopTiming::Update, token);
        // The banner may be gone after the wait, so this check has to come before members are
        // touched again.
        if (!self) co_return;
        ++index;
        // Three pages run 0, 1, 2, 0. With no pages the index falls back to 0 each round and
        // ShowBanner returns at once.
        if (index >= static_cast<int>(items.size())) index = 0;
    }
}

void LobbyBanner::ShowBanner(int index) {
    if (items.empty()) return;
    const int count = static_cast<int>(items.size());
    if (auto* dot = items[static_cast<std::size_t>(std::clamp(index, 0, count - 1))].Indicator.get()) dot->SetIsOn(true);
    auto* content = contentRoot ? contentRoot->gameObject()->GetComponent<Platform::UI::RectTransform>() : nullptr;
    auto* page = bannerItemTemplate ? bannerItemTemplate->gameObject()->GetComponent<Platform::UI::RectTransform>() : nullptr;
    if (!content || !page) return;
    auto position = content->anchoredPosition();
    // Moves the row left by whole pages: index 2 at width 640 gives x = -1280, which brings the
    // page placed at 1280 to 0. The y position is kept.
    position.x = -(page->rect().width * static_cast<float>(index));
    content->SetAnchoredPosition(position);
}

// Function is compared exactly, case included, and an unknown value does nothing. WebView and
// Browser use Argument as the address; Shop ignores it.
void LobbyBanner::DoBannerAction(const LobbyBannerData& lobbyBannerData) {
    if (lobbyBannerData.Function == "WebView") {
        OpenWebView(webViewDialogFactory, lobbyBannerData.Argument).Forget();
    } else if (lobbyBannerData.Function == "Browser") {
        Platform::Device::UrlOpener::OpenURL(lobbyBannerData.Argument);
    } else if (lobbyBannerData.Function == "Shop") {
        if (shopSceneAssetReference)
            App::LoadMainScene(*shopSceneAssetReference, TransitionType::Dissolve, std::make_shared<Shop::ShopSceneToken>()).Forget();
    }
}

// Static and given its own share of the factory, so it never touches the banner and can finish
// after the banner is gone.
Task<> LobbyBanner::OpenWebView(std::shared_ptr<UI::WebViewDialogFactory> factory, std::string url) {
    if (!factory) co_return;
    UI::WebViewArg arg;
    arg.Url = std::move(url);
    auto* root = co_await factory->Create(arg);
    // Stacked like every other web view, so it sits over the home screen and takes the back key.
    if (root) App::DoModal(root, true);
}

}  // namespace Orvik::Home
