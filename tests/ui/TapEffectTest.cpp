/*
 * Feeds scripted touches to a manager that leaves an animated mark under the overlay for a new
 * touch and takes it back into a pool when the animation ends. The fixture installs the scripted
 * input before it creates the manager, and gives the manager its template and root inside a
 * creation batch. The tests count the marks in the overlay, shown or idle, and compare them with
 * the manager's idle count as frames pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "src/ui/TapEffect.h"
#include "src/ui/TapEffectManager.h"
#include "src/ui/UITemplates.h"
#include "tests/testing/EngineFixture.h"

using namespace Orvik::UI;
using Platform::Core::GameObject;
using Platform::Math::Vector2;

namespace {

class TapEffectTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        input = Platform::Input::ScriptedInputBackend::Install();
        effectTemplate = UITemplates::TapEffectTemplate();
        auto* root = GameObject::Create("Overlay");
        root->AddComponent<Platform::UI::RectTransform>();
        root->AddComponent<Platform::UI::Canvas>();
        {
            Platform::Core::CreationBatch batch;
            manager = GameObject::Create("TapEffects")->AddComponent<TapEffectManager>();
            manager->tapEffectTemplate = effectTemplate->GetComponent<TapEffect>();
            manager->tapEffectRoot = root->transform();
        }
        overlay = root;
        RunFrames(1);
    }

    // The marks that exist, shown or idle, with where they are.
    std::vector<TapEffect*> Marks() const {
        // Passing true includes inactive children. Without it the idle marks would be missed, and
        // reuse could not be told from creation.
        std::vector<TapEffect*> out;
        for (auto* child : overlay->GetComponentsInChildren<TapEffect>(true)) out.push_back(child);
        return out;
    }
    int Shown() const {
        int n = 0;
        for (auto* mark : Marks()) n += mark->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    std::shared_ptr<Platform::Input::ScriptedInputBackend> input;
    // Held for the whole test, because the manager is given just a pointer to the component on
    // this object.
    std::shared_ptr<GameObject> effectTemplate;
    TapEffectManager* manager = nullptr;
    GameObject* overlay = nullptr;
};

TEST_F(TapEffectTest, TwoTouchesInOneFrameLeaveTwoMarksThatReturnToThePool) {
    input->TouchDown(0, {300, 200});
    input->TouchDown(1, {1500, 900});
    RunFrames(1);
    auto marks = Marks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(Shown(), 2);
    std::vector<Vector2> at;
    for (auto* mark : marks) at.push_back(mark->GetComponent<Platform::UI::RectTransform>()->position());
    EXPECT_EQ(at, (std::vector<Vector2>{{300, 200}, {1500, 900}}));

    // The fingers stay down: no more marks; the animation plays once and the marks go back.
    RunFrames(30);
    // Idle marks stay under the overlay, switched off, so the total is still 2 while none is
    // shown.
    EXPECT_EQ(Marks().size(), 2u);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(manager->IdleCount(), 2);
}

TEST_F(TapEffectTest, AFinishedMarkIsReusedByTheNextTouch) {
    input->Tap(0, {100, 100});
    // Enough frames for the mark to finish, so that the next touch finds it idle.
    RunFrames(40);
    ASSERT_EQ(Marks().size(), 1u);
    auto* first = Marks().front();
    input->Tap(0, {800, 400});
    RunFrames(1);
    ASSERT_EQ(Marks().size(), 1u);
    // The same object is used again and moved, rather than a second one being made.
    EXPECT_EQ(Marks().front(), first);
    EXPECT_EQ(first->GetComponent<Platform::UI::RectTransform>()->position(), Vector2(800, 400));
    EXPECT_EQ(Shown(), 1);
    // Its animation started over.
    EXPECT_LT(first->animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
}

TEST_F(TapEffectTest, DestroyingTheManagerWhileMarksPlayEndsThemQuietly) {
    for (int finger = 0; finger < 3; ++finger) input->Tap(finger, {100.0f + 300.0f * static_cast<float>(finger), 100});
    RunFrames(40);
    // All three marks have to be idle first. The next tap then takes one of them, leaving two in
    // the pool and one running when the manager goes.
    ASSERT_EQ(manager->IdleCount(), 3);
    input->Tap(0, {500, 500});
    RunFrames(1);
    // Captures from here on, so the check covers the destruction and the two frames after it.
    Platform::Core::LogCapture log;
    Platform::Core::Object::Destroy(manager->gameObject());
    RunFrames(2);
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.type, Platform::Core::LogType::Error) << entry.message;
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.type, Platform::Core::LogType::Exception) << entry.message;
    // The idle marks went with the pool; the running ones stay where they were.
    EXPECT_EQ(Marks().size(), 1u);
}

}  // namespace
