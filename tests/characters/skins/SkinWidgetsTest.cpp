/*
 * Checks the skin screen's widgets alone, without the app, backend or master data. The fixture
 * builds a list row and a whole view out of plain game objects, in place of loaded templates, and
 * keeps each inactive until its fields are assigned. Tests then call the view, row, page mark or
 * drag handler directly and read back which objects are active, what the texts say and which ids
 * were reported. Results are checked right after each call, with no frames run in between.
 */
#include <cstdio>
#include <string>
#include <vector>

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
#include "src/characters/skins/CharacterSkinSelectUIView.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Characters {
namespace {

using Platform::Core::GameObject;

constexpr const char* SkinText = "67904392-a3fd-4df8-8583-6a39899d481d";

class SkinWidgetsTest : public Orvik::Testing::EngineFixture {
protected:
    // Parents the new object at once, so it follows its parent when that is switched on or off or
    // moved.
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
        // The keys are the background types a row can show. SetCharacter looks its model's type up
        // here, and a type outside these three is logged as an error, as a test below checks.
        for (const auto* type : {"Normal", "Bright", "Scared"}) {
            auto* background = Child(go, type);
            background->SetActive(false);
            row->backgroundMap[type] = background;
        }
        go->SetActive(true);
        return row;
    }
    // The id is the same for every call, so this suits tests of a single row. Rows that have to be
    // told apart come from Numbered.
    static SkinListItemModel Model(bool active, const char* background = "Bright") {
        return {CharacterSkinId(SkinText), "Festival", "A summer night", active, background};
    }
    static SkinListItemModel Numbered(int n, bool active) {
        // An id of 36 characters and its terminating zero. The number appears in the id, the name
        // and the description alike, so a text check such as "Skin 1" shows which model was used.
        char id[37];
        std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", n);
        return {CharacterSkinId(id), "Skin " + std::to_string(n), "About " + std::to_string(n), active, "Normal"};
    }
    // Goes through CharacterSkinId and back to text, so the ids compared have the same form as
    // those the widgets report.
    static std::string IdOf(int n) { return Numbered(n, true).SkinId.ToString(); }

    // A view with six row templates named by their place, a page-mark template and its buttons.
    CharacterSkinSelectUIView* View() {
        auto* go = GameObject::Create("View");
        go->SetActive(false);
        auto* view = go->AddComponent<CharacterSkinSelectUIView>();
        // Six templates, one for each place on a page. Each row has already woken on its own when
        // it is moved under the view, which is still inactive; the names let a test see which
        // template a clone came from.
        for (int i = 0; i < 6; ++i) {
            auto* row = Row();
            row->gameObject()->SetName("Template" + std::to_string(i));
            row->gameObject()->transform()->SetParent(go->transform());
            view->characterSkinListSelectItemTemplates.emplace_back(row);
        }
        view->skinListContentRoot = Child(go, "Rows");
        view->carouselContentRoot = Child(go, "Marks");
        auto* mark = Child(go, "Mark")->AddComponent<Carousel>();
        mark->off = Child(mark->gameObject(), "Off");
        mark->on = Child(mark->gameObject(), "On");
        view->carouselTemplate = mark;
        view->selectedSkinNameText = Child(go, "Title")->AddComponent<Platform::UI::Text>();
        view->selectedDisplayNameText = Child(go, "SkinName")->AddComponent<Platform::UI::Text>();
        view->selectedDescriptionText = Child(go, "Description")->AddComponent<Platform::UI::Text>();
        view->descriptionObj = Child(go, "DescriptionPanel");
        view->decideButton = Child(go, "Decide")->AddComponent<Platform::UI::Button>();
        view->getButton = Child(go, "Get")->AddComponent<Platform::UI::Button>();
        // Activation comes last, once every field is assigned. After it the row templates and the
        // description panel are expected to be hidden, as the first test checks.
        go->SetActive(true);
        return view;
    }
};

TEST_F(SkinWidgetsTest, RowsComeFromTheirPlacesTemplateAndRemoveAllStartsAgain) {
    auto* view = View();
    EXPECT_FALSE(view->characterSkinListSelectItemTemplates[0]->gameObject()->activeSelf());
    EXPECT_FALSE(view->descriptionObj->activeSelf());
    // The template follows from how many rows there are already: the first row is cloned from
    // Template0 and the fourth from Template3.
    for (int i = 0; i < 4; ++i) view->AddSkinItem(Numbered(i, true));
    ASSERT_EQ(view->SkinListItems().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(view->SkinListItems()[i]->gameObject()->name(), "Template" + std::to_string(i) + "(Clone)");
        EXPECT_TRUE(view->SkinListItems()[i]->gameObject()->activeSelf());
    }
    view->RemoveAll();
    EXPECT_TRUE(view->SkinListItems().empty());
    // The skin is number 9 but the row is the first after clearing, so Template0 shows that the
    // place counts and not the skin.
    view->AddSkinItem(Numbered(9, true));
    EXPECT_EQ(view->SkinListItems()[0]->gameObject()->name(), "Template0(Clone)");
}

TEST_F(SkinWidgetsTest, PageMarksAreNumberedFromOneAndOneIsLit) {
    auto* view = View();
    view->AddCarousel(3);
    ASSERT_EQ(view->Carousels().size(), 3u);
    view->SetCarousel(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view->Carousels()[i]->Number(), i + 1);
        EXPECT_EQ(view->Carousels()[i]->on->activeSelf(), i == 1);
    }
    // There are three marks, so page 7 has none. No mark is lit then, and the one lit before goes
    // out too.
    view->SetCarousel(7);
    for (const auto& mark : view->Carousels()) EXPECT_FALSE(mark->on->activeSelf());
}

TEST_F(SkinWidgetsTest, SelectingShowsDecideForAWearableSkinAndGetOtherwise) {
    auto* view = View();
    view->AddSkinItem(Numbered(0, true));
    view->AddSkinItem(Numbered(1, false));
    // The skin that cannot be worn is selected first, so the second selection has to undo each
    // thing the first did: the Get button, the hidden Decide button and the mark on the row.
    view->SelectSkin(IdOf(1));
    EXPECT_TRUE(view->getButton->gameObject()->activeSelf());
    EXPECT_FALSE(view->decideButton->gameObject()->activeSelf());
    EXPECT_EQ(view->selectedDisplayNameText->text(), "Skin 1");
    EXPECT_EQ(view->selectedDescriptionText->text(), "About 1");
    EXPECT_TRUE(view->SkinListItems()[1]->selectImage->activeSelf());
    view->SelectSkin(IdOf(0));
    EXPECT_FALSE(view->getButton->gameObject()->activeSelf());
    EXPECT_TRUE(view->decideButton->gameObject()->activeSelf());
    EXPECT_FALSE(view->SkinListItems()[1]->selectImage->activeSelf());
    view->SelectSkin(IdOf(5));  // on another page: nothing changes
    EXPECT_EQ(view->selectedDisplayNameText->text(), "Skin 0");
    EXPECT_TRUE(view->decideButton->gameObject()->activeSelf());
}

TEST_F(SkinWidgetsTest, ATapOnTheEquippedRowLeavesDecideOffAndAnotherTurnsItOn) {
    auto* view = View();
    view->AddSkinItem(Numbered(0, true));
    view->AddSkinItem(Numbered(1, true));
    std::vector<std::string> clicked;
    auto subscription = view->OnItemClicked().Subscribe([&](const CharacterSkinId& id) { clicked.push_back(id.ToString()); });
    // Equips row 0 before any tap. Tapping that row leaves nothing to decide, while row 1 differs
    // from the equipped skin and turns the button on; both taps are still reported to subscribers,
    // in order.
    view->SettingSkin(IdOf(0), true);
    EXPECT_TRUE(view->SkinListItems()[0]->IsSetting());
    EXPECT_EQ(view->SkinListItems()[0]->statusText->text(), "設定中");
    view->SkinListItems()[0]->selectButton->Press();
    EXPECT_FALSE(view->decideButton->interactable());
    view->SkinListItems()[1]->selectButton->Press();
    EXPECT_TRUE(view->decideButton->interactable());
    EXPECT_EQ(clicked, (std::vector<std::string>{IdOf(0), IdOf(1)}));
    // Equipping row 1 also takes the mark off row 0, so one row at a time is equipped, and Decide
    // goes off again because the choice now matches.
    view->SettingSkin(IdOf(1), false);
    EXPECT_FALSE(view->SkinListItems()[0]->statusTextBg->activeSelf());  // no longer equipped
    EXPECT_FALSE(view->decideButton->interactable());
}

TEST_F(SkinWidgetsTest, SwitchTextTogglesNameAndDescription) {
    auto* view = View();
    // Starts with the name shown and the description hidden. Each call swaps the two, so a second
    // call has to restore the first state.
    view->SwitchText();
    EXPECT_FALSE(view->selectedDisplayNameText->gameObject()->activeSelf());
    EXPECT_TRUE(view->descriptionObj->activeSelf());
    view->SwitchText();
    EXPECT_TRUE(view->selectedDisplayNameText->gameObject()->activeSelf());
    EXPECT_FALSE(view->descriptionObj->activeSelf());
}

TEST_F(SkinWidgetsTest, ARowShowsWhetherItCanBeWornAndKeepsAGreyRowsBackgroundWhenEquipped) {
    // One line of the table follows a row through three steps: filled, equipped, unequipped. For
    // the skin that can be worn the status background goes off, on, off; for the grey one it is on
    // throughout, because the "not owned" text needed it before equipping too.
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
        // A fresh row for each case, so nothing from the first case can carry over into the
        // second.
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
    // Selecting also turns the row's button off, which is why the second press adds nothing to the
    // list; unselecting turns it on again.
    row->SetSelect(true);
    EXPECT_TRUE(row->selectImage->activeSelf());
    row->selectButton->Press();  // the selected row takes no taps
    EXPECT_EQ(tapped.size(), 1u);
    row->SetSelect(false);
    EXPECT_FALSE(row->selectImage->activeSelf());
    EXPECT_TRUE(row->selectButton->interactable());
}

TEST_F(SkinWidgetsTest, ABackgroundTypeTheRowLacksIsLogged) {
    // The capture has to exist before the row is filled, since the error is logged during
    // SetCharacter.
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
    // Both objects are checked after each call, because the two looks are separate objects and
    // switching just one would show both or neither.
    mark->Set(true);
    EXPECT_TRUE(mark->on->activeSelf());
    EXPECT_FALSE(mark->off->activeSelf());
    mark->Set(false);
    EXPECT_FALSE(mark->on->activeSelf());
    EXPECT_TRUE(mark->off->activeSelf());
}

// Angles are read back between 0 and 360. A drag of 30 to the right from yaw 0 gives -30, read as
// 330. At speed 0.5 a drag of 40 to the left adds 20 and gives 350.
TEST_F(SkinWidgetsTest, ADragToTheRightLowersTheYawByItsLengthTimesTheSpeed) {
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Platform::UI::RectTransform>();
    auto* canvas = canvasObject->AddComponent<Platform::UI::Canvas>();
    auto* rotate = GameObject::Create("Drag")->AddComponent<CharacterDragRotate>();
    rotate->parentCanvas = canvas;
    auto* model = GameObject::Create("Model");
    // One complete drag: the begin event sets the point to measure from, and a single move event
    // follows. Each drag is measured from its own start, so the gap between two drags does not
    // turn the model.
    const auto drag = [&](float fromX, float toX, float y) {
        Platform::UI::PointerEventData event;
        event.position = {fromX, 100};
        rotate->OnBeginDrag(event);
        event.position = {toX, y};
        rotate->OnDrag(event);
    };
    drag(200, 230, 100);  // nothing assigned: nothing turns
    EXPECT_FLOAT_EQ(model->transform()->eulerAngles().y, 0);

    // The model is assigned after a first drag without one, which shows that the handler accepts a
    // drag with no character. That earlier drag is not made up for later: the next one still ends
    // at 330.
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
