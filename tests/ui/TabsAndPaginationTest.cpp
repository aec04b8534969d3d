/*
 * Drives a tab group, a lone toggle, tabs made from a template and a page selector through
 * simulated taps and direct calls. The group and the page selector are built inside a creation
 * batch, then an event recorder is subscribed, and then one frame runs, so the recorded list also
 * shows whether starting up raised an event. The tests compare that list with the state of the
 * controls, and the tab tests also compare the sounds played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "src/ui/OrvikToggle.h"
#include "src/ui/OrvikToggleGroup.h"
#include "src/ui/PaginationView.h"
#include "src/ui/Tab.h"
#include "tests/ui/ButtonFixture.h"

using namespace Orvik::UI;
using Platform::Core::CreationBatch;
using Platform::Core::GameObject;
using Platform::Math::Vector2;

namespace {

class TabsTest : public Orvik::Testing::ButtonFixture {
protected:
    // Tabs "A", "B", "C" side by side, each an OrvikToggle with sounds of its own; `on` names the
    // tab the editor switched on. `before` runs on the group before it starts.
    OrvikToggleGroup* MakeGroup(const std::string& on = "", const std::function<void(OrvikToggleGroup*)>& before = {}) {
        OrvikToggleGroup* created = nullptr;
        {
            CreationBatch batch;
            auto* go = Node("Tabs", canvas->transform());
            created = go->AddComponent<OrvikToggleGroup>();
            // The group's sound and the toggles' own sounds have different names, so Played()
            // tells which of them was heard.
            created->sound = SoundRecord("tab");
            float x = 400;
            for (std::string id : {"A", "B", "C"}) {
                auto* toggle = MakeControl<OrvikToggle>(id, {x, 300}, [&](OrvikToggle* t) {
                    t->onSound = SoundRecord(id + "-on");
                    t->offSound = SoundRecord(id + "-off");
                    // Set without notifying, so the editor's choice is in place without counting
                    // as a change. With an empty `on` no id matches and all three tabs stay off.
                    t->SetIsOnWithoutNotify(id == on);
                }, go->transform());
                created->toggles.push_back({id, toggle});
                x += 300;
            }
        }
        group = created;
        // Subscribed ahead of `before`, so an event raised by an early Select would end up in
        // `published` and fail the tests that expect none.
        group->OnTabSelected().Subscribe([this](const std::string& id) { published.push_back(id); });
        if (before) before(created);
        RunFrames(1);
        return created;
    }
    // Finds the toggle as a child of the group by its object's name, which is the tab's id.
    void TapTab(const std::string& id) { TapOn(group->gameObject()->transform()->Find(id)); }
    // Searches the group's current list, so an id that is not in it gives null.
    Platform::UI::Toggle* ToggleOf(const std::string& id) {
        for (auto& info : group->toggles)
            if (info.ID == id) return info.Toggle.get();
        return nullptr;
    }

    OrvikToggleGroup* group = nullptr;
    std::vector<std::string> published;
};

TEST_F(TabsTest, AnEditorSetTabDoesNotBecomeCurrentButTheFirstTapDoesWithTheSound) {
    MakeGroup("B");
    // The toggle for B is on, yet the group reports no current tab until a change goes through it.
    EXPECT_EQ(group->CurrentSelectedTabId(), "");
    EXPECT_TRUE(ToggleOf("B")->isOn());
    TapTab("A");
    EXPECT_EQ(group->CurrentSelectedTabId(), "A");
    EXPECT_EQ(published, std::vector<std::string>{"A"});
    EXPECT_EQ(Played(), std::vector<std::string>{"tab"});  // never a toggle's own sound

    // A tap on the tab that is on publishes nothing and plays nothing.
    TapTab("A");
    EXPECT_EQ(published, std::vector<std::string>{"A"});
    EXPECT_EQ(Played(), std::vector<std::string>{"tab"});
}

TEST_F(TabsTest, SelectAfterTheStartSwitchesTabsAndPlaysTheSound) {
    MakeGroup("B");
    group->Select("A");
    EXPECT_TRUE(ToggleOf("A")->isOn());
    EXPECT_FALSE(ToggleOf("B")->isOn());
    // The Select above switched B off, so this tap is a real change and brings the second event
    // and the second sound.
    TapTab("B");
    EXPECT_EQ(published, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Played(), (std::vector<std::string>{"tab", "tab"}));
}

TEST_F(TabsTest, ASelectBeforeTheStartIsServedSilentlyAtTheStart) {
    MakeGroup("", [](OrvikToggleGroup* g) {
        g->Select("C");
        g->Select("B");  // only the last request counts
    });
    // The request is served during the frame that MakeGroup runs. The toggle shows the result, but
    // neither the current id nor the event follows it.
    EXPECT_TRUE(ToggleOf("B")->isOn());
    EXPECT_FALSE(ToggleOf("C")->isOn());
    EXPECT_EQ(group->CurrentSelectedTabId(), "");
    EXPECT_TRUE(published.empty());

    // With no tab on at creation, the first change is silent; later ones are not.
    TapTab("A");
    TapTab("C");
    EXPECT_EQ(published, (std::vector<std::string>{"A", "C"}));
    // Two events but one sound: the tap on A is the silent first change, and the tap on C plays.
    EXPECT_EQ(Played(), std::vector<std::string>{"tab"});
}

TEST_F(TabsTest, UnknownIdsFailAndUnusableTabsTakeNoTaps) {
    MakeGroup("A");
    EXPECT_THROW(group->SetInteractable("Z", false), std::out_of_range);
    EXPECT_THROW(group->Select("Z"), std::out_of_range);
    group->SetInteractable("C", false);
    TapTab("C");
    EXPECT_FALSE(ToggleOf("C")->isOn());

    group->Clear();
    EXPECT_TRUE(group->toggles.empty());
    // The list is empty at once, while the objects are looked for after a frame, which gives their
    // destruction time to take effect.
    RunFrames(1);
    EXPECT_EQ(group->gameObject()->transform()->Find("A"), nullptr);
}

TEST_F(TabsTest, AToggleOutsideAGroupPlaysItsSoundsAndSwapsItsObjects) {
    OrvikToggle* toggle = nullptr;
    {
        CreationBatch batch;
        toggle = MakeControl<OrvikToggle>("Lone", {400, 300}, [&](OrvikToggle* t) {
            t->swapObject = true;
            t->onObject = Node("On", t->transform());
            t->offObject = Node("Off", t->transform());
            t->onSound = SoundRecord("on");
            t->offSound = SoundRecord("off");
        });
    }
    RunFrames(1);
    // With swapObject set, the state decides which of the two objects is active, and this toggle
    // starts off.
    EXPECT_FALSE(toggle->onObject->activeSelf());
    EXPECT_TRUE(toggle->offObject->activeSelf());
    TapOn(toggle);
    EXPECT_TRUE(toggle->onObject->activeSelf());
    EXPECT_FALSE(toggle->offObject->activeSelf());
    TapOn(toggle);
    EXPECT_EQ(Played(), (std::vector<std::string>{"on", "off"}));
}

TEST_F(TabsTest, ATabGroupMakesItsTabsFromATemplate) {
    Platform::Core::LogCapture log;
    Tab* tab = nullptr;
    OrvikToggle* original = nullptr;
    {
        CreationBatch batch;
        tab = Node("Dynamic", canvas->transform())->AddComponent<Tab>();
    }
    // This Tab has neither a template nor a root. The call logs just the message about the
    // template, so that is checked first.
    EXPECT_FALSE(tab->AddTab("X").has_value());
    {
        CreationBatch batch;
        tab = Node("Dynamic", canvas->transform())->AddComponent<Tab>();
        original = MakeControl<OrvikToggle>("TabTemplate", {400, 300}, {}, tab->transform());
        tab->tabTemplate = original;
    }
    // The second Tab has its template but still no root, which brings the other message.
    EXPECT_FALSE(tab->AddTab("X").has_value());
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Set tab template for dynamic tab",
                                                       "Set tab root transform for dynamic tab"}));
    // The template is hidden and serves as a pattern, while the copies made from it below come out
    // active.
    EXPECT_FALSE(original->gameObject()->activeSelf());

    tab->tabRoot = tab->transform();
    RunFrames(1);
    auto first = tab->AddTab("First");
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->Toggle->gameObject()->activeSelf());
    EXPECT_EQ(first->Toggle->transform()->parent(), tab->transform());
    // A copy of a template that is on becomes the current tab at once.
    original->SetIsOnWithoutNotify(true);
    // The first copy was taken while the template was off. This one inherits the on state and
    // takes over as current without a tap.
    auto second = tab->AddTab("Second");
    EXPECT_EQ(tab->CurrentSelectedTabId(), "Second");
    // The template is a child of the same object but is not counted among the tabs.
    EXPECT_EQ(tab->toggles.size(), 2u);
    first->Toggle->GetComponent<Platform::UI::RectTransform>()->SetAnchoredPosition({600, 0});  // laid out apart
    TapOn(first->Toggle.get());
    EXPECT_EQ(tab->CurrentSelectedTabId(), "First");
}

class PaginationTest : public Orvik::Testing::ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        {
            // The view gets its buttons and drop-down while the batch is open, so they are all in
            // place before the frame below runs.
            CreationBatch batch;
            view = Node("Pagination", canvas->transform())->AddComponent<PaginationView>();
            view->pageLeftButton = MakeControl<Platform::UI::Button>("Prev", {200, 100});
            view->pageRightButton = MakeControl<Platform::UI::Button>("Next", {600, 100});
            view->pageJumpStartPageButton = MakeControl<Platform::UI::Button>("First", {1000, 100});
            view->pageJumpEndPageButton = MakeControl<Platform::UI::Button>("Last", {1400, 100});
            view->dropdown = MakeControl<Platform::UI::Dropdown>("Pages", {1800, 100});
        }
        view->OnIndexChanged().Subscribe([this](int index) { changes.push_back(index); });
        RunFrames(1);
    }
    // Whether previous, next, first, last and the drop-down take input, as "PNFLD" or "-" for each not.
    std::string Usable() const {
        std::string out;
        const char* names = "PNFLD";
        // The order must match the letters in `names`, because one index joins the two. On the
        // first of three pages the result is "-N-LD": there is nothing to go back to, but next,
        // last and the drop-down work.
        const Platform::UI::Selectable* controls[] = {view->pageLeftButton.get(), view->pageRightButton.get(),
                                                      view->pageJumpStartPageButton.get(),
                                                      view->pageJumpEndPageButton.get(), view->dropdown.get()};
        for (int i = 0; i < 5; ++i) out += controls[i]->interactable() ? names[i] : '-';
        return out;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const auto& option : view->dropdown->options) out.push_back(option.text);
        return out;
    }

    PaginationView* view = nullptr;
    std::vector<int> changes;
};

TEST_F(PaginationTest, PagesAreTheCeilingOfItemsOverPageSize) {
    struct Case {
        int total;
        int pageSize;
        std::vector<std::string> labels;
        std::string usable;
    };
    // 25 items by 10 need 3 pages, the last one half full, and 20 by 10 fit exactly into 2. A
    // single page leaves nothing to choose, so even the drop-down is off. A zero or negative count
    // or page size gives no pages, with index 0 still reported.
    const std::vector<Case> cases = {
        {25, 10, {"ページ1", "ページ2", "ページ3"}, "-N-LD"},
        {20, 10, {"ページ1", "ページ2"}, "-N-LD"},
        {1, 1, {"ページ1"}, "-----"},
        {0, 10, {}, "-----"},
        {5, 0, {}, "-----"},
        {0, 0, {}, "-----"},
        {-5, 10, {}, "-----"},
        {5, -1, {}, "-----"},
    };
    for (const auto& c : cases) {
        // One view serves all the cases, so a setup has to replace the labels of the one before
        // it: three pages first, then two.
        view->SetupPagination(c.total, c.pageSize);
        EXPECT_EQ(Labels(), c.labels) << c.total << " by " << c.pageSize;
        EXPECT_EQ(Usable(), c.usable) << c.total << " by " << c.pageSize;
        EXPECT_EQ(view->CurrentPageIndex(), 0);
    }
    EXPECT_TRUE(changes.empty());
}

TEST_F(PaginationTest, TheButtonsAndTheDropDownMoveBetweenThePages) {
    view->OnMovePage(1);  // before any pages: nothing to move to
    view->SetupPagination(25, 10);
    TapOn(view->pageRightButton.get());
    EXPECT_EQ(view->CurrentPageIndex(), 1);
    EXPECT_EQ(Usable(), "PNFLD");
    TapOn(view->pageJumpEndPageButton.get());
    EXPECT_EQ(view->CurrentPageIndex(), 2);
    EXPECT_EQ(Usable(), "P-F-D");
    view->OnNextPage();  // on the last page: no change, no event
    // Setting the value moves the view to the first page and is reported through the same event as
    // a button's move.
    view->dropdown->SetValue(0);  // the user's pick in the drop-down
    EXPECT_EQ(Usable(), "-N-LD");
    view->OnPrevPage();  // on the first page: no change, no event
    // Targets beyond either end are clamped: 7 becomes the last index, 2, and -3 below becomes 0.
    view->OnMovePage(7);
    EXPECT_EQ(view->CurrentPageIndex(), 2);
    view->OnMovePage(-3);
    // In order: next to 1, last to 2, the drop-down to 0, then the clamped moves to 2 and 0. The
    // early OnMovePage and the two calls at the ends add nothing.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 0, 2, 0}));

    // Setting up again returns to the first page without an event.
    view->OnJumpEndPage();
    // Removes the event of the jump, so that the list holds just what the setup raises.
    changes.clear();
    view->SetupPagination(25, 10);
    EXPECT_EQ(view->CurrentPageIndex(), 0);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
