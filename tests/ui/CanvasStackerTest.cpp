/*
 * Exercises the stack that layers UI views over a base UI, reading sorting orders, mask,
 * visibility, focus and back handling after each change. The fixture spawns the stack from its
 * overlay template, records every focus change and makes one view that stays outside the stack.
 * Views enter through SetModal, or through Create, which first loads a template. Stacking takes
 * effect within the call, whereas a destroyed view leaves the list only on a later frame, so tests
 * run two frames before reading the settled stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Debug.h"
#include "src/addressable/AssetLoader.h"
#include "platform/reactive/Operators.h"
#include "src/ui/CanvasStacker.h"
#include "src/ui/IBack.h"
#include "src/ui/UITemplates.h"
#include "tests/ui/UiTestFixture.h"

using namespace Orvik::UI;
using Orvik::Testing::RecordingPresenter;
using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Object;
using Platform::UI::RenderMode;

namespace {

// The sorting order of the lowest slot. The mask takes up a slot of its own, so expected orders
// are this number plus the views and the mask underneath.
constexpr int Base = 100;

// A view whose back handling is recorded and, when asked, stays in the scene.
class BackRecorder : public Platform::Core::Behaviour, public IBack {
public:
    Task<> OnBack(bool& withSceneTransition) override {
        ++backs;
        seenFlag = withSceneTransition;
        // Already completed, so the task that Back answers can be checked without running a frame.
        return Platform::Async::CompletedTask();
    }
    int backs = 0;
    // Starts true so that a recorded false can only come from the call.
    bool seenFlag = true;
};

class CanvasStackerTest : public Orvik::Testing::UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        stacker = Spawn(UITemplates::OverlayStackTemplate(std::make_shared<UILayer>(RenderMode::ScreenSpaceOverlay, Base)))
                      ->GetComponent<CanvasStacker>();
        // The record opens with nullptr, for the still empty stack, before any view is added.
        focus = stacker->OnFocusedUIChanged().Subscribe([this](UIRoot* root) { focused.push_back(root); });
        baseUI = MakeView("Base");
    }
    void TearDown() override {
        // Ended before the engine is torn down, so that focus changes caused by the teardown no
        // longer reach the callback.
        focus->Dispose();
        UiTestFixture::TearDown();
    }

    bool MaskOn() const { return stacker->Mask->gameObject()->activeSelf(); }
    int MaskOrder() const { return stacker->Mask->sortingOrder(); }
    static int Order(UIRoot* root) { return root->GetCanvas()->sortingOrder(); }
    static bool Shown(UIRoot* root) { return PresenterOf(root)->shown; }

    CanvasStacker* stacker = nullptr;
    UIRoot* baseUI = nullptr;
    Platform::Reactive::DisposablePtr focus;
    std::vector<UIRoot*> focused;
    // Names in the order of destruction, written only by presenters that a test has pointed at
    // this list.
    std::vector<std::string> destroyed;
};

TEST_F(CanvasStackerTest, AnEmptyStackHasNoMaskNoFocusAndNoBack) {
    RunFrames(1);
    EXPECT_FALSE(MaskOn());
    EXPECT_FALSE(stacker->Any());
    EXPECT_FALSE(stacker->CanBack());
    EXPECT_EQ(focused, std::vector<UIRoot*>{nullptr});
    // Back does not throw at the call: the failure travels in the task and surfaces when its
    // result is asked for.
    auto back = stacker->Back();
    EXPECT_TRUE(back.IsFaulted());
    EXPECT_ANY_THROW(back.GetResult());
}

TEST_F(CanvasStackerTest, StackedViewsGetOrdersFromTheBaseWithTheMaskUnderTheTopmost) {
    auto* a = MakeView("A");
    stacker->SetModal(a, true);
    // A single view already sits one above the base, because the mask takes the slot beneath it.
    EXPECT_EQ(Order(a), Base + 1);
    EXPECT_EQ(MaskOrder(), Base);

    auto* c = MakeView("C");
    auto* d = MakeView("D");
    stacker->SetModal(c, true);
    stacker->SetModal(d, true);
    // From the bottom: A 100, C 101, mask 102, D 103. The mask moves up with each new topmost
    // view, which is why A drops from 101 to 100.
    EXPECT_EQ(Order(a), Base);
    EXPECT_EQ(Order(c), Base + 1);
    EXPECT_EQ(MaskOrder(), Base + 2);
    EXPECT_EQ(Order(d), Base + 3);
    EXPECT_TRUE(MaskOn());
    // The mask covers the lower views but does not hide them; only an exclusive view does that.
    EXPECT_TRUE(Shown(a) && Shown(c) && Shown(d) && Shown(baseUI));
    EXPECT_TRUE(a->Overlay());
    EXPECT_EQ(focused, (std::vector<UIRoot*>{nullptr, a, c, d}));
    // Stacking a view takes it off the manager's list of base roots, so only the view outside the
    // stack remains there.
    EXPECT_EQ(manager->BaseUIRoots(), std::vector<UIRoot*>{baseUI});

    // Destroying a stacked object: on the frame after its destruction the view is gone and the
    // orders move down.
    Object::Destroy(c->gameObject());
    RunFrames(1);
    EXPECT_EQ(stacker->Views().size(), 3u);
    RunFrames(1);
    ASSERT_EQ(stacker->Views().size(), 2u);
    EXPECT_EQ(Order(a), Base);
    EXPECT_EQ(MaskOrder(), Base + 1);
    EXPECT_EQ(Order(d), Base + 2);
    // Losing the topmost view hands focus to the next one down; losing the last one reports
    // nullptr and switches the mask off.
    Object::Destroy(d->gameObject());
    RunFrames(2);
    EXPECT_EQ(focused.back(), a);
    Object::Destroy(a->gameObject());
    RunFrames(2);
    EXPECT_EQ(focused.back(), nullptr);
    EXPECT_FALSE(MaskOn());
}

TEST_F(CanvasStackerTest, AnExclusiveViewHidesEverythingBelowItAndTheBaseUIUntilItGoes) {
    auto* a = MakeView("A");
    auto* c = MakeView("C", UIRootMode::Exclusive);
    auto* d = MakeView("D");
    auto* permanent = MakeView("Header", UIRootMode::Permanent);
    stacker->SetModal(a, true);
    stacker->SetModal(c, true);
    EXPECT_FALSE(MaskOn());
    stacker->SetModal(d, true);

    EXPECT_TRUE(Shown(d));
    EXPECT_TRUE(Shown(c));
    EXPECT_FALSE(Shown(a));
    EXPECT_FALSE(Shown(baseUI));
    // A permanent root outside the stack stays visible where the ordinary base view is hidden.
    EXPECT_TRUE(Shown(permanent));
    // D is on top, yet the exclusive C below it still keeps the mask off.
    EXPECT_FALSE(MaskOn());
    // The barrier forces the mask on despite the exclusive view, and the frame that follows shows
    // that the stack's own updating does not undo it.
    stacker->EnableBarrier();
    EXPECT_TRUE(MaskOn());
    RunFrames(1);
    EXPECT_TRUE(MaskOn());
    stacker->DisableBarrier();
    EXPECT_FALSE(MaskOn());

    // With C gone no exclusive view is left, so everything below it returns and the mask comes
    // back under D.
    Object::Destroy(c->gameObject());
    RunFrames(2);
    EXPECT_TRUE(Shown(a));
    EXPECT_TRUE(Shown(d));
    EXPECT_TRUE(Shown(baseUI));
    EXPECT_TRUE(MaskOn());
}

TEST_F(CanvasStackerTest, OnlyRootsOfModeNoneTakeTheStacksLayer) {
    // One world-space layer is shared by all three roots, so the render mode each ends with tells
    // whether the stack replaced it.
    auto own = std::make_shared<UILayer>(RenderMode::WorldSpace, 7);
    auto* none = MakeView("None", UIRootMode::None, own);
    auto* exclusive = MakeView("Exclusive", UIRootMode::Exclusive, own);
    auto* permanent = MakeView("Permanent", UIRootMode::Permanent, own);
    for (auto* root : {none, exclusive, permanent}) stacker->SetModal(root, true);
    EXPECT_EQ(none->GetCanvas()->renderMode(), RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(exclusive->GetCanvas()->renderMode(), RenderMode::WorldSpace);
    EXPECT_EQ(permanent->GetCanvas()->renderMode(), RenderMode::WorldSpace);
    // Every mode is still numbered by the stack: None has 100, Exclusive 101 and Permanent 103,
    // with 102 being the mask's slot under the topmost view.
    EXPECT_EQ(Order(exclusive), Base + 1);
    EXPECT_EQ(Order(permanent), Base + 3);
    // Goes back to the order of the root's own layer, 7, in place of the one the stack gave.
    permanent->ResetOrderInLayer();
    EXPECT_EQ(permanent->OrderInLayer(), 7);
}

TEST_F(CanvasStackerTest, ASceneChangeDestroysOnlyFlaggedViewsNewestFirst) {
    std::vector<UIRoot*> roots;
    // Only the first element spells out its type; the list takes the type of the others from it.
    for (auto [name, flagged] : {std::pair{"Kept", false}, {"First", true}, {"Second", true}}) {
        auto* root = MakeView(name);
        PresenterOf(root)->destroyed = &destroyed;
        stacker->SetModal(root, flagged);
        roots.push_back(root);
    }
    stacker->OnSceneChange();
    RunFrames(1);
    EXPECT_EQ(stacker->Views().size(), 3u);  // until the sweep after their destruction
    RunFrames(1);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Second", "First"}));
    ASSERT_EQ(stacker->Views().size(), 1u);
    EXPECT_EQ(stacker->Views()[0].UIRoot.get(), roots[0]);
    // The kept view lives on past these checks, so it is detached from the list before the
    // teardown destroys it.
    PresenterOf(roots[0])->destroyed = nullptr;
}

TEST_F(CanvasStackerTest, BackGoesOnlyToTheTopmostView) {
    auto* lower = MakeView("Lower");
    auto* lowerBack = lower->gameObject()->AddComponent<BackRecorder>();
    stacker->SetModal(lower, true);
    auto* upper = MakeView("Upper");
    stacker->SetModal(upper, true);
    // The lower view could handle back, but the search does not go past the topmost view.
    EXPECT_FALSE(stacker->CanBack());
    auto failed = stacker->Back();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_ANY_THROW(failed.GetResult());

    // An IBack on an active descendant of the topmost view counts; the flag starts false.
    auto* child = GameObject::Create("Child", upper->transform());
    auto* upperBack = child->AddComponent<BackRecorder>();
    ASSERT_TRUE(stacker->CanBack());
    auto back = stacker->Back();
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_EQ(upperBack->backs, 1);
    EXPECT_FALSE(upperBack->seenFlag);
    EXPECT_EQ(lowerBack->backs, 0);
    // An inactive handler no longer counts, although it is still attached.
    child->SetActive(false);
    EXPECT_FALSE(stacker->CanBack());
}

TEST_F(CanvasStackerTest, CreateStacksWhatTheLoaderMakesAfterTheViewsStackedMeanwhile) {
    auto* exclusive = MakeView("Exclusive", UIRootMode::Exclusive);
    // The exclusive view keeps the mask off, so a mask seen later can only be the one Create
    // forces on.
    stacker->SetModal(exclusive, true);
    EXPECT_FALSE(MaskOn());
    auto reference = AddTemplate("UI/Dialog.prefab", [] {
        auto view = GameObject::CreateTemplate("Dialog");
        view->AddComponent<Platform::UI::RectTransform>();
        view->AddComponent<Platform::UI::Canvas>();
        view->AddComponent<RecordingPresenter>();
        view->AddComponent<UIRoot>();
        return view;
    });
    Orvik::AssetLoader loader;
    auto created = stacker->Create(loader, reference, true);
    EXPECT_FALSE(created.IsCompleted());
    EXPECT_TRUE(MaskOn());
    EXPECT_TRUE(MaskOn());  // forced on while the template loads
    // Stacked while the load is pending. Create takes its place when the load ends, so the dialog
    // lands at index 2, above this view at 1.
    auto* other = MakeView("Other");
    stacker->SetModal(other, true);
    ASSERT_TRUE(RunUntilDone(created, 10));

    GameObject* dialog = created.GetResult();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(stacker->Views().size(), 3u);
    EXPECT_EQ(stacker->Views()[1].UIRoot.get(), other);
    EXPECT_EQ(stacker->Views()[2].Instance.get(), dialog);
    EXPECT_TRUE(dialog->GetComponent<UIRoot>()->Overlay());
    EXPECT_FALSE(MaskOn());  // an exclusive view is stacked and nothing forces the mask
}

TEST_F(CanvasStackerTest, AFailedCreateReleasesTheForcedMask) {
    auto* exclusive = MakeView("Exclusive", UIRootMode::Exclusive);
    stacker->SetModal(exclusive, true);
    // This template loads but has no UIRoot, so the failure comes after loading and not from it.
    auto noRoot = AddTemplate("UI/Plain.prefab", [] { return GameObject::CreateTemplate("Plain"); });
    // A usable template, which leaves the disposed loader as the only reason for the third case to
    // fail.
    auto dialog = AddTemplate("UI/Confirmation.prefab", UITemplates::ConfirmationDialogTemplate);
    Orvik::AssetLoader loader;
    Orvik::AssetLoader disposed;
    disposed.Dispose();
    Platform::Core::LogCapture log;
    struct Case {
        const char* what;
        Orvik::AssetLoader* loader;
        Platform::Assets::AssetReference reference;
    };
    for (const auto& c : {Case{"unknown", &loader, UnknownReference()}, Case{"no root", &loader, noRoot},
                          Case{"disposed loader", &disposed, dialog}}) {
        SCOPED_TRACE(c.what);
        auto created = stacker->Create(*c.loader, c.reference, true);
        ASSERT_TRUE(RunUntilDone(created, 60));
        EXPECT_TRUE(created.IsFaulted());
        EXPECT_ANY_THROW(created.GetResult());
        EXPECT_FALSE(MaskOn());
        // The mask must also stay off once the stack has updated, not just at the moment of
        // failure.
        RunFrames(1);
        EXPECT_FALSE(MaskOn());
        EXPECT_EQ(stacker->Views().size(), 1u);
    }
}

TEST_F(CanvasStackerTest, DestroyingTheStackDestroysWhatItHolds) {
    auto* a = MakeView("A");
    // Not flagged for scene changes, yet it still goes together with the stack that holds it.
    stacker->SetModal(a, false);
    // The Ref turns empty once its object is destroyed, which the raw pointer could not show.
    Platform::Core::Ref<UIRoot> held(a);
    Object::Destroy(stacker->gameObject());
    RunFrames(1);
    EXPECT_FALSE(held);
}

}  // namespace
