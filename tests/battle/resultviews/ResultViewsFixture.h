#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/data/CharacterExpTable.h"
#include "src/repositories/ILevelResolver.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// Levels over a table of base experience (level 1 at the first entry), already initialised.
class ResultViewsResolver : public ILevelResolver {
public:
    explicit ResultViewsResolver(std::vector<int> baseExps, std::vector<int> skillPoints = {}) {
        for (size_t i = 0; i < baseExps.size(); ++i) {
            table.Table.push_back({static_cast<int>(i) + 1, baseExps[i], i < skillPoints.size() ? skillPoints[i] : 0, ""});
        }
    }
    bool Initialized() const override { return true; }
    Platform::Async::Task<> Initialize() override { co_return; }
    std::int32_t LevelFromExp(std::int32_t exp) const override { return table.GetLevelFromExp(exp); }
    std::int32_t BaseExpFromLevel(std::int32_t lv) const override { return table.GetBaseExpFromLevel(lv); }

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
        animation->playAutomatically = false;
        animation->AddState("Default", seconds);
        return animation;
    }
    static std::string TextOf(const Platform::UI::Text* text) { return text ? text->text() : "<none>"; }

    Platform::Core::GameObject* root = nullptr;
};

}  // namespace Orvik::Testing
