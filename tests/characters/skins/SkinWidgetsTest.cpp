#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/characters/skins/Carousel.h"
#include "src/characters/skins/CharacterDragRotate.h"
#include "src/characters/skins/CharacterSkinListSelectItem.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Characters {
namespace {

using Platform::Core::GameObject;

constexpr const char* SkinText = "67904392-a3fd-4df8-8583-6a39899d481d";

class SkinWidgetsTest : public Orvik::Testing::EngineFixture {
protected:
    GameObject* Child(GameObject* parent, const char* name) { return GameObject::Create(name, parent->transform()); }

    // A row with every authored part and the three backgrounds, hidden as the template holds them.
    CharacterSkinListSelectItem* Row() {
        auto* go = GameObject::Create("Row");
        go->SetActive(false);  // wakes once authored, as an instantiated template does
        auto* row = go->AddComponent<CharacterSkinListSelectItem>();
        row->selectButton = Child(go, "Select")->AddComponent<Platform::UI::Button>();
        row->displayNameText = Child(go, "Name")->AddComponent<Platform::UI::Text>();
        row->grayImage = Child(go, "Gray");
        row->selectImage = Child(go, "Selected");
        row->statusTextBg = Child(go, "StatusBg");
        row->statusText = Child(go, "Status")->AddComponent<Platform::UI::Text>();
        for (const auto* type : {"Normal", "Bright", "Scared"}) {
            auto* background = Child(go, type);
            background->SetActive(false);
            row->backgroundMap[type] = background;
        }
        go->SetActive(true);
        return row;
    }
    static SkinListItemModel Model(bool active, const char* background = "Bright") {
        return {CharacterSkinId(SkinText), "Festival", "A summer night", active, background};
    }
};

TEST_F(SkinWidgetsTest, ARowShowsWhetherItCanBeWornAndKeepsAGreyRowsBackgroundWhenEquipped) {
    struct Case {
        bool active;
        const char* status;
        bool grey;
        bool statusBg;
        const char* equippedStatus;
        bool equippedBg;
        bool unequippedBg;
    };
    for (const auto& c : {Case{true, "", false, false, "設定中", true, false},
                          Case{false, "未所持", true, true, "設定中", true, true}}) {
        auto* row = Row();
        row->SetCharacter(Model(c.active));
        EXPECT_EQ(row->displayNameText->text(), "Festival");
        EXPECT_EQ(row->statusText->text(), c.status);
        EXPECT_EQ(row->grayImage->activeSelf(), c.grey);
        EXPECT_EQ(row->statusTextBg->activeSelf(), c.statusBg);
        EXPECT_FALSE(row->selectImage->activeSelf());
        EXPECT_TRUE(row->backgroundMap["Bright"]->activeSelf());
        EXPECT_FALSE(row->backgroundMap["Normal"]->activeSelf());

        row->SetSetting(true);
        EXPECT_TRUE(row->IsSetting());
        EXPECT_EQ(row->statusText->text(), c.equippedStatus);
        EXPECT_EQ(row->statusTextBg->activeSelf(), c.equippedBg);
        row->SetSetting(false);
        EXPECT_FALSE(row->IsSetting());
        EXPECT_EQ(row->statusTextBg->activeSelf(), c.unequippedBg) << "active " << c.active;
    }
}

TEST_F(SkinWidgetsTest, SelectingMarksTheRowAndTapsGiveItsSkin) {
    auto* row = Row();
    row->SetCharacter(Model(true));
    std::vector<std::string> tapped;
    auto subscription = row->OnSelectButtonClicked().Subscribe([&](const CharacterSkinId& id) { tapped.push_back(id.ToString()); });
    row->selectButton->Press();
    EXPECT_EQ(tapped, (std::vector<std::string>{SkinText}));
    row->SetSelect(true);
    EXPECT_TRUE(row->selectImage->activeSelf());
    row->selectButton->Press();  // the selected row takes no taps
    EXPECT_EQ(tapped.size(), 1u);
    row->SetSelect(false);
    EXPECT_FALSE(row->selectImage->activeSelf());
    EXPECT_TRUE(row->selectButton->interactable());
}

TEST_F(SkinWidgetsTest, ABackgroundTypeTheRowLacksIsLogged) {
    Platform::Core::LogCapture log;
    auto* row = Row();
    row->SetCharacter(Model(true, "Gloomy"));
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "BackgroundType Gloomy not found"));
}

TEST_F(SkinWidgetsTest, APageMarkLightsOneLookOrTheOther) {
    auto* go = GameObject::Create("Mark");
    auto* mark = go->AddComponent<Carousel>();
    mark->off = Child(go, "Off");
    mark->on = Child(go, "On");
    mark->Set(true);
    EXPECT_TRUE(mark->on->activeSelf());
    EXPECT_FALSE(mark->off->activeSelf());
    mark->Set(false);
    EXPECT_FALSE(mark->on->activeSelf());
    EXPECT_TRUE(mark->off->activeSelf());
}

TEST_F(SkinWidgetsTest, ADragToTheRightLowersTheYawByItsLengthTimesTheSpeed) {
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Platform::UI::RectTransform>();
    auto* canvas = canvasObject->AddComponent<Platform::UI::Canvas>();
    auto* rotate = GameObject::Create("Drag")->AddComponent<CharacterDragRotate>();
    rotate->parentCanvas = canvas;
    auto* model = GameObject::Create("Model");
    const auto drag = [&](float fromX, float toX, float y) {
        Platform::UI::PointerEventData event;
        event.position = {fromX, 100};
        rotate->OnBeginDrag(event);
        event.position = {toX, y};
        rotate->OnDrag(event);
    };
    drag(200, 230, 100);  // nothing assigned: nothing turns
    EXPECT_FLOAT_EQ(model->transform()->eulerAngles().y, 0);

    rotate->character = model;
    drag(200, 230, 160);  // the vertical part does nothing
    EXPECT_NEAR(model->transform()->eulerAngles().y, 330, 1e-3);
    EXPECT_NEAR(model->transform()->eulerAngles().x, 0, 1e-3);
    rotate->rotateSpeed = 0.5f;
    drag(230, 190, 100);
    EXPECT_NEAR(model->transform()->eulerAngles().y, 350, 1e-3);
}

}  // namespace
}  // namespace Orvik::Characters
