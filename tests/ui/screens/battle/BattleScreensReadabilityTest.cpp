#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/window/IWorldViewSource.h"
#include "platform/render/window/WorldView.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/result/views/BattleResultRateChangeView.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/input/VirtualPadTemplates.h"
#include "src/battle/hud/presenter/InGameHudBuilder.h"
#include "src/battle/hud/survivors/InGameOptionView.h"
#include "src/battle/hud/widgets/TimeLeft.h"
#include "src/battle/world/BattleWorldViewSource.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/network/BattleSession.h"
#include "src/ui/ScreenCanvas.h"
#include "src/ui/ThemeWorldView.h"
#include "src/ui/UIRoot.h"
#include "tests/battle/result/ResultSceneFixture.h"
#include "tests/testing/EngineFixture.h"
#include "tests/ui/screens/ScreenReader.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Render::WorldViewShape;

// A stage under the HUD as the window shows it: the ground in the theme's floor colour, walls,
// a survivor and the local killer at the middle.
class HudStageStandIn : public Platform::Render::IWorldViewSource {
public:
    HudStageStandIn() {
        const auto palette = UI::ThemeWorldView::Palette();
        auto add = [&](WorldViewShape::Kind kind, Platform::Math::Vector2 a, Platform::Math::Vector2 b, Platform::Math::Vector2 c,
                       float radius, const Platform::Math::Color& color, float minPixels = 0.0f) {
            WorldViewShape s;
            s.kind = kind;
            s.a = a;
            s.b = b;
            s.c = c;
            s.radius = radius;
            s.color = color;
            s.minPixels = minPixels;
            (kind == WorldViewShape::Kind::Fill || kind == WorldViewShape::Kind::Outline ? ground_ : shapes_).push_back(s);
        };
        add(WorldViewShape::Kind::Fill, {-40, -40}, {40, -40}, {40, 40}, 0, palette.floor);
        add(WorldViewShape::Kind::Fill, {-40, -40}, {40, 40}, {-40, 40}, 0, palette.floor);
        for (int i = 0; i < 10; ++i) {
            const float x = static_cast<float>(i) * 6.0f - 27.0f;
            add(WorldViewShape::Kind::Outline, {x, -8}, {x + 3, -8}, {x + 3, -7.6f}, 0, palette.wall);
        }
        add(WorldViewShape::Kind::Circle, {4, 2}, {}, {}, 0.4f, palette.survivor, Battle::BattleWorldViewSource::CharacterMinPixels);
        add(WorldViewShape::Kind::Circle, {0, 0}, {}, {}, 0.4f, palette.killer, Battle::BattleWorldViewSource::CharacterMinPixels);
        add(WorldViewShape::Kind::Focus, {0, 0}, {}, {}, Battle::BattleWorldViewSource::ViewHalfHeight, palette.local);
    }
    bool Collect(std::vector<WorldViewShape>& shapes) override {
        shapes.insert(shapes.end(), shapes_.begin(), shapes_.end());
        return true;
    }
    std::uint64_t staticVersion() const override { return 1; }
    void CollectStatic(std::vector<WorldViewShape>& shapes) override { shapes.insert(shapes.end(), ground_.begin(), ground_.end()); }

private:
    std::vector<WorldViewShape> ground_, shapes_;
};

class BattleScreensReadabilityTest : public ResultSceneFixture {
protected:
    void SetUp() override {
        ResultSceneFixture::SetUp();
        if (HasFatalFailure()) return;
        reader = std::make_unique<ScreenReader>([this](int frames) { RunFrames(frames); });
        if (!reader->skipReason().empty()) GTEST_SKIP() << reader->skipReason();
    }
    void TearDown() override {
        reader.reset();
        ResultSceneFixture::TearDown();
    }

    std::unique_ptr<ScreenReader> reader;
};

// The result's first panel, then its end screen with its buttons.
TEST_F(BattleScreensReadabilityTest, TheResult) {
    StoreResult(FixtureResult());
    ASSERT_TRUE(LoadResult("room-result"));
    ASSERT_TRUE(RunUntil([&] { return !Shown<Battle::BattleResultRateChangeView>().empty(); }, 600));
    RunFrames(60);
    // The panel covers the rows with its backdrop: only the panel is to be read (at the lowest and
    // highest quality, to keep the test short).
    reader->ExpectReadable("result panel", [] {
        auto panels = Shown<Battle::BattleResultRateChangeView>();
        return panels.empty() ? std::vector<GameObject*>{} : std::vector<GameObject*>{panels.front()->gameObject()};
    }, {ScreenReader::QualityHeights[0], ScreenReader::QualityHeights[std::size(ScreenReader::QualityHeights) - 1]});
    ASSERT_TRUE(TapUntilButtons());
    RunFrames(60);
    reader->ExpectReadable("result");
}

// The HUD alone in an engine of its own, as the battle scene builds it.
class HudReadabilityTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        reader = std::make_unique<ScreenReader>([this](int frames) { RunFrames(frames); });
        if (!reader->skipReason().empty()) GTEST_SKIP() << reader->skipReason();
    }
    void TearDown() override {
        reader.reset();
        EngineFixture::TearDown();
    }

    std::unique_ptr<ScreenReader> reader;
};

// The HUD (its menu shut, then open, as a player leaving looks at it) over the stage seen from above.
TEST_F(HudReadabilityTest, TheBattle) {
    GameObject::Create("Hub")->AddComponent<Network::BattleSession>();
    GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
    GameObject::Create("Cameras")->AddComponent<Battle::CameraOrganizer>();
    auto* root = GameObject::Create("Root");
    auto* canvas = GameObject::Create("Canvas", root->transform());
    canvas->AddComponent<Platform::UI::RectTransform>();
    UI::ScreenCanvas::AddTo(canvas);
    // The scene's main UI, as the battle scene makes it: its root puts the theme on the HUD.
    canvas->AddComponent<UI::UIRoot>();
    auto* presenter = Battle::InGameHudBuilder::Build(root->transform(), canvas->transform());
    ASSERT_NE(presenter, nullptr);
    reader->window().worldView().AddSource(std::make_shared<HudStageStandIn>());
    // The survivor's buttons in the lower right, as the input view puts its layout there.
    auto pad = Battle::VirtualPadTemplates::BuildLayout(Battle::VirtualPadTemplates::Survivor);
    ASSERT_NE(pad, nullptr);
    Platform::Core::Instantiate(pad.get(), canvas->transform())->SetActive(true);
    RunFrames(5);
    // The menu's panel is not drawn while shut.
    auto* panel = presenter->optionView->panelCanvasGroup.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ScreenReader::GroupAlpha(panel->gameObject()), 0.0f);
    reader->ExpectReadable("battle");
    presenter->optionView->Open();
    RunFrames(30);
    EXPECT_EQ(ScreenReader::GroupAlpha(panel->gameObject()), 1.0f);
    reader->ExpectReadable("battle menu");
}

}  // namespace
}  // namespace Orvik::Testing
