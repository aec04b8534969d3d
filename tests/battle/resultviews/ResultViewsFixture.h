/*
 * Supplies the building blocks the result view tests share: a level resolver over a plain table
 * and a fixture that creates widgets on objects below one root. The Make helpers add a child
 * object, put the component on it and return a raw pointer, which a test then assigns to a field
 * of its view. MakeFader differs in that it adds its components to an object the caller already
 * has. SetUp must have run before any of them, since a missing parent means the root.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/result/views/BattleResultGrowthLogItemView.h"
#include "src/battle/hud/result/views/BattleResultGrowthLogView.h"
#include "src/ui/FadeBehaviour.h"
#include "src/data/CharacterExpTable.h"
#include "src/repositories/ILevelResolver.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// Levels over a table of base experience (level 1 at the first entry), already initialised.
class ResultViewsResolver : public ILevelResolver {
public:
    // Entry i becomes level i + 1. The skill point list may be shorter than the experience list,
    // and levels without an entry grant 0: {0, 100, 200} alone gives levels 1 to 3 without points.
    explicit ResultViewsResolver(std::vector<int> baseExps, std::vector<int> skillPoints = {}) {
        for (size_t i = 0; i < baseExps.size(); ++i) {
            table.Table.push_back({static_cast<int>(i) + 1, baseExps[i], i < skillPoints.size() ? skillPoints[i] : 0, ""});
        }
    }
    bool Initialized() const override { return true; }
    Platform::Async::Task<> Initialize() override { co_return; }
    std::int32_t LevelFromExp(std::int32_t exp) const override { return table.GetLevelFromExp(exp); }
    std::int32_t BaseExpFromLevel(std::int32_t lv) const override { return table.GetBaseExpFromLevel(lv); }

    // Public because the summary tests pass the table itself to the view next to the resolver, so
    // that both work from the same numbers.
    SharedModels::CharacterExpTable table;
};

// Widgets on objects of their own under a root, as a scene would author them.
class ResultViewsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = Platform::Core::GameObject::Create("Root");
    }

    Platform::Core::GameObject* Child(const std::string& name, Platform::Core::GameObject* parent = nullptr) {
        return Platform::Core::GameObject::Create(name, (parent ? parent : root)->transform());
    }
    Platform::UI::Text* MakeText(const std::string& name, Platform::Core::GameObject* parent = nullptr) {
        return Child(name, parent)->AddComponent<Platform::UI::Text>();
    }
    Platform::UI::Image* MakeImage(const std::string& name, Platform::Core::GameObject* parent = nullptr) {
        return Child(name, parent)->AddComponent<Platform::UI::Image>();
    }
    Platform::UI::Button* MakeButton(const std::string& name, Platform::Core::GameObject* parent = nullptr) {
        return Child(name, parent)->AddComponent<Platform::UI::Button>();
    }
    // An animation whose "Default" state lasts `seconds`.
    Platform::UI::SimpleAnimation* MakeAnimation(const std::string& name, float seconds = 0.5f,
                                                 Platform::Core::GameObject* parent = nullptr) {
        auto* animation = Child(name, parent)->AddComponent<Platform::UI::SimpleAnimation>();
        // Without this the animation could start on its own, and a test could not tell whether the
        // view had played it.
        animation->playAutomatically = false;
        animation->AddState("Default", seconds);
        return animation;
    }
    // The placeholder keeps an unwired text apart from one that is empty, so a test for emptiness
    // fails on a missing widget instead of passing.
    static std::string TextOf(const Platform::UI::Text* text) { return text ? text->text() : "<none>"; }

    // A fade over a canvas group and an alpha tween of `seconds`.
    UI::FadeBehaviour* MakeFader(Platform::Core::GameObject* go, float seconds) {
        auto* group = go->AddComponent<Platform::UI::CanvasGroup>();
        auto* tween = go->AddComponent<Platform::Tween::TweenAnimation>();
        tween->duration = seconds;
        // The tween's callback captures a reference, not the raw pointer, and tests it on each
        // update, so a tween that outlives its canvas group does nothing.
        Platform::Core::Ref<Platform::UI::CanvasGroup> target(group);
        tween->onUpdate = [target](float v) {
            if (target) target->SetAlpha(v);
        };
        // Added last, when the group and the tween it works with are already on the same object.
        return go->AddComponent<UI::FadeBehaviour>();
    }
    // A log whose lines open to 40 units and fade in 0.1 s; bare lines have neither.
    Battle::BattleResultGrowthLogView* MakeLog(Platform::Core::GameObject* parent, bool bareLines = false) {
        auto* log = Child("Log", parent)->AddComponent<Battle::BattleResultGrowthLogView>();
        auto* item = Child("Line", log->gameObject())->AddComponent<Battle::BattleResultGrowthLogItemView>();
        item->text = MakeText("Text", item->gameObject());
        if (!bareLines) {
            item->fader = MakeFader(item->gameObject(), 0.1f);
            item->layoutElement = item->gameObject()->AddComponent<Platform::UI::LayoutElement>();
            item->originalHeight = 40.0f;
        }
        log->itemTemplate = item;
        log->content = Child("Content", log->gameObject())->transform();
        return log;
    }
    static std::vector<std::string> LogLines(const Battle::BattleResultGrowthLogView* log) {
        // Lines that no longer exist are skipped, so the result can be shorter than Lines().
        std::vector<std::string> shown;
        for (const auto& line : log->Lines())
            if (line) shown.push_back(TextOf(line->text.get()));
        return shown;
    }

    Platform::Core::GameObject* root = nullptr;
};

}  // namespace Orvik::Testing
