#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/render/window/PhysicsWorldViewSource.h"
#include "platform/render/window/WorldView.h"
#include "platform/scenes/SceneManager.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/BattleWorldViewSource.h"
#include "src/battle/world/ExitBehaviour.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/network/BattleSession.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/StageNavigation.h"
#include "tests/match/BattleScriptFixture.h"
#include "tests/platform/window/CanvasSurface.h"

namespace Orvik::Testing {
namespace {

using Platform::Math::Color;
using Platform::Render::WorldViewShape;
using Kind = WorldViewShape::Kind;

// A battle on a shipped stage as the window shows it from above.
class BattleWorldViewShippedTest : public BattleScriptFixture {
protected:
    void BeforeBoot() override {
        BattleScriptFixture::BeforeBoot();
        RegisterBattleSword();
    }
    void TearDown() override {
        BattleScriptFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(BattleSwordAddress);
    }
    void BuildStage() override {
        Platform::Math::Random::InitState(70);
        // The battle's hub, which the stage's exit follows.
        hub = Platform::Core::GameObject::Create("BattleSession")->AddComponent<Network::BattleSession>();
        LoadStageScene("Assets/Orvik/Scenes/Stages/OldSchool", 600);
        RegisterPlacedObjects(*peers[0].network, 600);
    }

    std::vector<WorldViewShape> Collect() {
        std::vector<WorldViewShape> shapes;
        EXPECT_TRUE(source.Collect(shapes)) << "the stage is up";
        return shapes;
    }
    static std::size_t Count(const std::vector<WorldViewShape>& shapes, Kind kind, const Color& color) {
        return static_cast<std::size_t>(
            std::count_if(shapes.begin(), shapes.end(), [&](const auto& s) { return s.kind == kind && s.color == color; }));
    }

    Network::BattleSession* hub = nullptr;
    Battle::BattleWorldViewSource source;
};

// Every kind of thing a player acts on is reported, each in its state's colour.
TEST_F(BattleWorldViewShippedTest, ReportsEveryKindOfThingOnTheStageInItsState) {
    const auto& palette = source.palette;
    auto shapes = Collect();
    auto* situation = gameServer->Situation();
    ASSERT_NE(situation, nullptr);
    auto towers = situation->Towers();
    ASSERT_EQ(towers.size(), 5u);

    // Every peer here holds a copy of each character; one is this peer's own, a survivor, from
    // whom the killer is hidden as its body is.
    EXPECT_EQ(Count(shapes, Kind::Circle, palette.killer), 0u);
    EXPECT_GE(Count(shapes, Kind::Circle, palette.survivor), 4u);
    EXPECT_TRUE(RunUntil([&] { return Count(Collect(), Kind::Circle, palette.mob) >= 1u; }, 1200)) << "the territories' mobs";
    shapes = Collect();
    EXPECT_EQ(Count(shapes, Kind::Pointer, palette.facing),
              Count(shapes, Kind::Circle, palette.killer) + Count(shapes, Kind::Circle, palette.survivor) +
                  Count(shapes, Kind::Circle, palette.mob) + Count(shapes, Kind::Circle, palette.down));
    EXPECT_EQ(Count(shapes, Kind::Ring, palette.local), 1u);
    EXPECT_EQ(Count(shapes, Kind::Focus, palette.local), 1u);
    EXPECT_EQ(Count(shapes, Kind::Square, palette.towerLocked), 5u);
    EXPECT_EQ(Count(shapes, Kind::Sector, palette.towerProgress), 0u) << "no tower worked yet";
    EXPECT_EQ(Count(shapes, Kind::Square, palette.itemBox), 3u);
    EXPECT_EQ(Count(shapes, Kind::Square, palette.exitShut), 1u);
    EXPECT_EQ(Count(shapes, Kind::Fill, palette.hazard), 2u) << "the broken wires' ground";
    EXPECT_EQ(Count(shapes, Kind::Circle, palette.killerReach), 0u) << "the killer is not attacking";
    EXPECT_EQ(Count(shapes, Kind::Marker, palette.pickable), 0u);

    // A tower half worked shows its dial half full; an item laid down shows; the killer's swing
    // shows how far it reaches.
    towers[1]->ReplicateProgression(towers[1]->MaxProgress() / 2);
    Lay(ActionElixirId, PositionOf(survivor) + Platform::Math::Vector3(1.5f, 0, 0));
    SwingOnHost(killer);
    // Shown (as to its own player), the killer's swing shows how far it reaches.
    for (auto* go : engine->AllGameObjects())
        if (auto* character = go->GetComponent<Battle::CharacterBehaviour>(); character && character->IsKiller() && character->Body())
            character->Body()->Visibility.SetValue(Battle::CharacterVisibility::Visible);
    shapes = Collect();
    EXPECT_GE(Count(shapes, Kind::Circle, palette.killer), 1u);
    auto dial = std::find_if(shapes.begin(), shapes.end(), [&](const auto& s) { return s.kind == Kind::Sector; });
    ASSERT_NE(dial, shapes.end());
    EXPECT_FLOAT_EQ(dial->b.x, 0.5f);
    EXPECT_EQ(dial->color, palette.towerProgress);
    EXPECT_GE(Count(shapes, Kind::Marker, palette.pickable), 1u);
    auto reach = std::find_if(shapes.begin(), shapes.end(), [&](const auto& s) { return s.color == palette.killerReach; });
    ASSERT_NE(reach, shapes.end());
    EXPECT_FLOAT_EQ(reach->radius, killer->CharacterBehaviour()->Weapon()->Reach());

    // The rule's towers unlocked: they turn, and the exit opens.
    for (int i = 0; i < situation->MinimumTowerCountToUnlock(); ++i) {
        towers[static_cast<std::size_t>(i)]->Unlock();
        situation->NotifyTowerUnlocked(nullptr, towers[static_cast<std::size_t>(i)]);
    }
    ASSERT_TRUE(RunUntil(
        [&] {
            for (auto* go : engine->AllGameObjects())
                if (auto* exit = go->GetComponent<Battle::ExitBehaviour>()) return exit->IsOpen();
            return false;
        },
        300));
    shapes = Collect();
    EXPECT_EQ(Count(shapes, Kind::Square, palette.exitOpen), 1u);
    EXPECT_EQ(Count(shapes, Kind::Square, palette.exitShut), 0u);
    EXPECT_EQ(Count(shapes, Kind::Square, palette.towerUnlocked), static_cast<std::size_t>(situation->MinimumTowerCountToUnlock()));
}

// Drawn by the window's software renderer, the local character sits at the middle of the Screen,
// ringed, and spans at least the least size however small the window.
TEST_F(BattleWorldViewShippedTest, TheLocalCharacterIsDrawnCentredAndRinged) {
    auto shapes = Collect();
    auto local = std::find_if(shapes.begin(), shapes.end(), [](const auto& s) { return s.kind == Kind::Ring; });
    ASSERT_NE(local, shapes.end());
    auto disc = std::find_if(shapes.begin(), shapes.end(), [&](const auto& s) { return s.kind == Kind::Circle && s.a == local->a; });
    ASSERT_NE(disc, shapes.end());
    const Color side = disc->color;
    // Here every peer's copy of a character shares this engine: only the local one stays to be drawn.
    for (auto* go : engine->AllGameObjects())
        if (auto* character = go->GetComponent<Battle::CharacterBehaviour>(); character && !character->ControlEnabled()) go->SetActive(false);
    auto close = [](SDL_Color pixel, const Color& c) {
        auto near = [](Uint8 v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255.0f + 0.5f)) <= 3; };
        return near(pixel.r, c.r) && near(pixel.g, c.g) && near(pixel.b, c.b);
    };
    struct WindowCase {
        int width, height;
    };
    for (const WindowCase window : {WindowCase{1200, 540}, WindowCase{320, 144}}) {
        SCOPED_TRACE(std::to_string(window.width) + " x " + std::to_string(window.height));
        CanvasSurface surface(window.width, window.height);
        Platform::Render::WorldView view(surface.renderer());
        view.AddSource(std::make_shared<Platform::Render::PhysicsWorldViewSource>());
        view.AddSource(std::shared_ptr<Battle::BattleWorldViewSource>(&source, [](auto*) {}));
        auto viewport = Platform::Render::ScreenViewport::Fit(2400, 1080, window.width, window.height);
        SDL_SetRenderDrawColor(surface.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(surface.renderer());
        view.Draw(viewport);
        SDL_RenderFlush(surface.renderer());
        ASSERT_GT(view.drawnShapes(), 0);
        const int cx = window.width / 2, cy = window.height / 2;
        EXPECT_TRUE(close(surface.Pixel(cx, cy), side)) << "the local character at the middle";
        // Its disc (or its nose over it) spans at least 12 pixels across the middle row, less one
        // for the rasteriser's rounding.
        auto onCharacter = [&](int x, int y) {
            auto p = surface.Pixel(x, y);
            return close(p, side) || close(p, source.palette.facing);
        };
        int left = cx, right = cx;
        while (left > 0 && onCharacter(left - 1, cy)) --left;
        while (right < window.width - 1 && onCharacter(right + 1, cy)) ++right;
        EXPECT_GE(right - left + 1, 11);
        // Ringed: going out from the middle each way meets the ring (its nose may cover one way).
        const float perMetre = viewport.scale * 1080.0f / (2 * Battle::BattleWorldViewSource::ViewHalfHeight);
        const int ring = static_cast<int>(std::max(local->radius * perMetre, local->minPixels / 2)) + 2;
        int ringSeen = 0;
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
            for (int d = 1; d <= ring; ++d)
                if (close(surface.Pixel(cx + dx * d, cy + dy * d), source.palette.local)) {
                    ++ringSeen;
                    break;
                }
        EXPECT_GE(ringSeen, 3);
    }
}

}  // namespace
}  // namespace Orvik::Testing
