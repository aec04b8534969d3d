/*
 * Builds a two-column grid and checks where the layout puts its children after a frame has run.
 * The first phase places four cells, one of them switched off, and the second adds a child to the
 * same grid and runs another frame. Positions are read after RunFrames, because the layout does
 * its work while a frame runs.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "src/ui/ScreenCanvas.h"
#include "src/ui/StackLayout.h"
#include "tests/ui/UiTestFixture.h"

namespace {

using Platform::Core::GameObject;
using Platform::Math::Vector2;

using StackLayoutTest = Orvik::Testing::UiTestFixture;

// Rows fill from the upper left, a row at a time; a child switched off leaves no gap, and one
// added later takes the next place.
TEST_F(StackLayoutTest, ActiveChildrenTakeTheNextPlaceInRowsFromTheUpperLeft) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(canvas);
    auto* grid = GameObject::Create("Grid", canvas->transform());
    grid->AddComponent<Platform::UI::RectTransform>()->SetSizeDelta({400, 400});
    auto* layout = grid->AddComponent<Orvik::UI::StackLayout>();
    layout->cellSize = {100, 50};
    layout->spacing = {10, 5};
    layout->columns = 2;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(GameObject::Create("Cell" + std::to_string(i), grid->transform()));
        cells.back()->AddComponent<Platform::UI::RectTransform>();
    }
    cells[1]->SetActive(false);
    RunFrames(1);
    auto position = [](GameObject* go) { return go->GetComponent<Platform::UI::RectTransform>()->anchoredPosition(); };
    // A column step is 100 + 10 = 110 and a row step is 50 + 5 = 55, with downward being negative.
    EXPECT_EQ(position(cells[0]), Vector2(0, 0));
    EXPECT_EQ(position(cells[2]), Vector2(110, 0)) << "the switched-off cell leaves no gap";
    EXPECT_EQ(position(cells[3]), Vector2(0, -55)) << "the third active cell starts the second row";
    EXPECT_EQ(cells[3]->GetComponent<Platform::UI::RectTransform>()->sizeDelta(), Vector2(100, 50));

    auto* late = GameObject::Create("Late", grid->transform());
    late->AddComponent<Platform::UI::RectTransform>();
    RunFrames(1);
    // The three active cells hold places 0 to 2, so the late one gets place 3, which is column 1
    // of row 1.
    EXPECT_EQ(position(late), Vector2(110, -55));
}

}  // namespace
