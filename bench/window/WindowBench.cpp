// What drawing a busy screen costs: 300 graphics (plain and textured images, some in faded groups)
// and 50 texts over a battle's top-down view (a stage-sized ground and walls, characters, mobs and
// the stage's things, followed about the local character) in a 1280 x 576 window with the software
// renderer on a virtual display. The frame budget holds a frame's drawing to 4 ms. A second run draws 1,000 frames and counts the heap
// allocations of each, which must not grow from the first frames to the last.
#include <benchmark/benchmark.h>

#include "bench/common/BenchSmoke.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/window/CanvasRenderer.h"
#include "platform/render/window/GameWindow.h"
#include "platform/render/window/IWorldViewSource.h"
#include "platform/render/window/WorldView.h"
#include "platform/render/window/WorldViewPalette.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture2D.h"
#include "tests/testing/XvfbDisplay.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;
using namespace Platform::UI;

constexpr int kImages = 300;
constexpr int kTexts = 50;
// A smoke run draws 120 frames: both windows of 100 that it compares fit (overlapping).
const int kAllocationFrames = static_cast<int>(Orvik::Bench::BenchCount(1000, 120));

GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    auto* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

// The busy screen: a grid of images over two canvases, every third one textured, and a column of
// texts, half Japanese.
struct BusyScreen {
    std::shared_ptr<Texture2D> texture;
    std::vector<std::shared_ptr<const Sprite>> sprites;

    BusyScreen() {
        texture = std::make_shared<Texture2D>(64, 64, TextureFormat::RGBA32, false);
        std::vector<std::uint8_t> pixels(64 * 64 * 4);
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = static_cast<std::uint8_t>(i % 251);
            pixels[i + 1] = static_cast<std::uint8_t>(i / 64 % 253);
            pixels[i + 2] = 128;
            pixels[i + 3] = 255;
        }
        texture->LoadRawTextureData(pixels);
        for (int i = 0; i < 4; ++i)
            sprites.push_back(Sprite::Create(texture, Platform::Math::Rect(static_cast<float>(i % 2) * 32, static_cast<float>(i / 2) * 32, 32, 32), {0.5f, 0.5f}));

        GameObject* canvases[2];
        for (int c = 0; c < 2; ++c) {
            canvases[c] = Node("Canvas" + std::to_string(c), nullptr, {100, 100}, {});
            canvases[c]->AddComponent<Canvas>()->SetSortingOrder(c);
        }
        auto* faded = Node("Faded", canvases[1], {2400, 1080}, {});
        faded->AddComponent<CanvasGroup>()->SetAlpha(0.6f);
        for (int i = 0; i < kImages; ++i) {
            GameObject* parent = i % 2 ? canvases[0] : faded;
            float x = -1100.0f + static_cast<float>(i % 20) * 115.0f, y = -480.0f + static_cast<float>(i / 20) * 64.0f;
            auto* image = Node("Image", parent, {110, 60}, {x, y})->AddComponent<Image>();
            image->color = Color(static_cast<float>(i % 7) / 7, static_cast<float>(i % 5) / 5, 0.8f, 0.9f);
            if (i % 3 == 0) image->SetSprite(sprites[static_cast<std::size_t>(i) % sprites.size()]);
            if (i % 10 == 0) {
                image->type = Image::Type::Filled;
                image->SetFillAmount(0.7f);
            }
        }
        for (int i = 0; i < kTexts; ++i) {
            float x = -900.0f + static_cast<float>(i % 5) * 450.0f, y = -500.0f + static_cast<float>(i / 5) * 105.0f;
            auto* text = Node("Text", canvases[1], {420, 90}, {x, y})->AddComponent<Text>();
            text->fontSize = 28 + (i % 3) * 6;
            text->SetText(i % 2 ? "対戦の準備ができました。" : "Ready for the next round " + std::to_string(i));
        }
    }
};

// A battle as the top-down view gets it: 120 x 120 m of opaque ground in 2 m cells and 400 walls (static),
// 5 players and 20 mobs with their facing, the stage's things, and the local character's ring and
// focus, which moves `step` metres a frame (about a run at 30 fps when not 0).
class BattleViewStage : public Platform::Render::IWorldViewSource {
public:
    explicit BattleViewStage(float step = 0.0f) : step_(step) {
        std::vector<Platform::Render::WorldViewShape>* into = &static_;
        using Kind = Platform::Render::WorldViewShape::Kind;
        const Platform::Render::WorldViewPalette palette;
        auto add = [&](Kind kind, Vector2 a, Vector2 b, Vector2 c, float radius, Color color, float minPixels = 0.0f) {
            Platform::Render::WorldViewShape s;
            s.kind = kind;
            s.a = a;
            s.b = b;
            s.c = c;
            s.radius = radius;
            s.color = color;
            s.minPixels = minPixels;
            into->push_back(s);
        };
        for (int x = -30; x < 30; ++x)
            for (int z = -30; z < 30; ++z) {
                Vector2 p{2.0f * static_cast<float>(x), 2.0f * static_cast<float>(z)};
                add(Kind::Fill, p, p + Vector2{2, 0}, p + Vector2{2, 2}, 0, palette.floor);
                add(Kind::Fill, p, p + Vector2{2, 2}, p + Vector2{0, 2}, 0, palette.floor);
            }
        for (int i = 0; i < 400; ++i) {
            Vector2 p{static_cast<float>(i % 20) * 6.0f - 57.0f, static_cast<float>(i / 20) * 6.0f - 57.0f};
            add(Kind::Outline, p, p + Vector2{3, 0}, p + Vector2{3, 0.3f}, 0, palette.wall);
            add(Kind::Outline, p, p + Vector2{3, 0.3f}, p + Vector2{0, 0.3f}, 0, palette.wall);
        }
        into = &shapes_;
        for (int i = 0; i < 5; ++i) add(Kind::Square, {static_cast<float>(i) * 9 - 18, 6}, {}, {}, 0.7f, palette.towerLocked, 14);
        for (int i = 0; i < 3; ++i) add(Kind::Square, {static_cast<float>(i) * 7 - 7, -8}, {}, {}, 0.45f, palette.itemBox, 11);
        add(Kind::Square, {20, 0}, {}, {}, 1.2f, palette.exitShut, 21);
        add(Kind::Marker, {3, 3}, {}, {}, 0, palette.pickable);
        add(Kind::Circle, {-4, 2}, {}, {}, 3.0f, palette.killerReach);
        for (int i = 0; i < 25; ++i) {
            Vector2 p{static_cast<float>(i % 5) * 4 - 8, static_cast<float>(i / 5) * 4 - 8};
            add(Kind::Circle, p, {}, {}, 0.4f, i == 0 ? palette.killer : i < 5 ? palette.survivor : palette.mob, 12);
            add(Kind::Pointer, p, {0.6f, 0.8f}, {}, 0.4f, palette.facing, 12);
        }
        add(Kind::Ring, {0, 0}, {}, {}, 0.68f, palette.local, 20.4f);
        add(Kind::Focus, {0, 0}, {}, {}, 12.0f, palette.local);
    }
    bool Collect(std::vector<Platform::Render::WorldViewShape>& shapes) override {
        // The local character (ring and focus, last) walks to and fro along x.
        travelled_ += step_;
        if (std::abs(travelled_) > 20.0f) step_ = -step_;
        shapes_[shapes_.size() - 2].a.x = travelled_;
        shapes_.back().a.x = travelled_;
        shapes.insert(shapes.end(), shapes_.begin(), shapes_.end());
        return true;
    }
    std::uint64_t staticVersion() const override { return 1; }
    void CollectStatic(std::vector<Platform::Render::WorldViewShape>& shapes) override {
        shapes.insert(shapes.end(), static_.begin(), static_.end());
    }

private:
    std::vector<Platform::Render::WorldViewShape> static_, shapes_;
    float step_ = 0.0f, travelled_ = 0.0f;
};

struct WindowBenchRig {
    Orvik::Testing::XvfbDisplay display{1920, 1080};
    std::unique_ptr<Platform::Core::Engine> engine;
    std::unique_ptr<Platform::Render::GameWindow> window;
    std::unique_ptr<BusyScreen> screen;

    bool Start(benchmark::State& state, bool battleView = true, float step = 0.0f) {
        if (!display.started()) {
            state.SkipWithError(("no virtual display: " + display.error()).c_str());
            return false;
        }
        ::setenv("DISPLAY", display.display().c_str(), 1);
        engine = std::make_unique<Platform::Core::Engine>();
        Platform::Render::GameWindowOptions options;
        options.width = 1280;
        options.height = 576;
        options.software = true;
        window = std::make_unique<Platform::Render::GameWindow>(options);
        screen = std::make_unique<BusyScreen>();
        if (battleView) window->worldView().AddSource(std::make_shared<BattleViewStage>(step));
        engine->RunFrame();
        return true;
    }
    void Frame() {
        window->PumpEvents();
        window->Draw();
        window->Present();
    }
    ~WindowBenchRig() {
        window.reset();
        if (engine) engine->Shutdown();
    }
};

void DrawScreen(benchmark::State& state, bool battleView, float step = 0.0f) {
    WindowBenchRig rig;
    if (!rig.Start(state, battleView, step)) return;
    for (int i = 0; i < 10; ++i) rig.Frame();
    for (auto _ : state) rig.Frame();
    // The time column is the frame's drawing and presenting.
    state.counters["graphics"] = rig.window->canvases().drawnGraphics();
    state.counters["world_shapes"] = rig.window->worldView().drawnShapes();
    state.counters["ground_redraws"] = rig.window->worldView().staticRedraws();
}
// The canvases alone, as in the shell, and over a battle's view.
void BM_DrawBusyScreen(benchmark::State& state) { DrawScreen(state, false); }
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMillisecond);
void BM_DrawBattleScreen(benchmark::State& state) { DrawScreen(state, true); }
BENCHMARK(BM_DrawBattleScreen)->Unit(benchmark::kMillisecond);
// The local character running (0.2 m a frame): the ground's picture is drawn again each time the
// view passes its margin.
void BM_DrawBattleScreenMoving(benchmark::State& state) { DrawScreen(state, true, 0.2f); }
BENCHMARK(BM_DrawBattleScreenMoving)->Unit(benchmark::kMillisecond);

void BM_DrawAllocations(benchmark::State& state) {
    WindowBenchRig rig;
    if (!rig.Start(state)) return;
    long long first = 0, last = 0, total = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kAllocationFrames; ++frame) {
            long long before = allocations.load(std::memory_order_relaxed);
            rig.Frame();
            long long used = allocations.load(std::memory_order_relaxed) - before;
            total += used;
            if (frame >= 10 && frame < 110) first += used;
            if (frame >= kAllocationFrames - 100) last += used;
        }
    }
    state.counters["allocs_per_frame"] = static_cast<double>(total) / kAllocationFrames;
    state.counters["allocs_first_100"] = static_cast<double>(first);
    state.counters["allocs_last_100"] = static_cast<double>(last);
    state.counters["growth"] = static_cast<double>(last - first);
}
BENCHMARK(BM_DrawAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
