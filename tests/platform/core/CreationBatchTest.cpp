/*
 * Checks when lifecycle callbacks reach an object that already exists while a CreationBatch is
 * open. A table drives the main test: each row prepares an object, lets a frame pass, changes the
 * object inside a batch, and lists the callbacks expected inside it, at its end and in the next
 * frame. Take() empties the shared log between these stages, so each comparison sees one stage
 * alone. The second test covers an activation undone before the batch ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/platform/core/CallbackLog.h"

using namespace Platform::Core;
using CoreTesting::LogCallback;

namespace {

// Logs bare callback names with no label, so two live panels could not be told apart; each row
// works with a single one.
class Panel : public Behaviour {
protected:
    void Log(const std::string& what) { LogCallback(what); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void OnDisable() override { Log("OnDisable"); }
};

class CreationBatchTest : public CoreTesting::CallbackLogTest {
protected:
    void SetUp() override {
        CallbackLogTest::SetUp();
        Time::SetFixedDeltaTime(100.0f);
    }
};

using Strings = std::vector<std::string>;

// An object outside the batch, changed while a batch (an instantiation, a scene build) is open:
// activation waits for the batch to end, deactivation happens at once.
struct BatchCase {
    const char* name;
    std::function<GameObject*()> prepare;  // before the batch; returns the object to change
    std::function<void(GameObject*)> change;  // inside the batch
    Strings insideBatch;
    Strings atBatchEnd;
    Strings nextFrame;
};

TEST_F(CreationBatchTest, ObjectsOutsideTheBatchChangedInsideItFollowTheUsualLifecycle) {
    const BatchCase cases[] = {
        {"an inactive panel shown",
         [] {
             // Made inactive before the component is added, so Awake has not run yet and is still
             // due when the batch ends.
             auto* go = GameObject::Create("Panel");
             go->SetActive(false);
             go->AddComponent<Panel>();
             return go;
         },
         [](GameObject* go) { go->SetActive(true); }, {}, {"Awake", "OnEnable"}, {"Start", "Update"}},
        {"a disabled behaviour enabled",
         [] {
             auto* go = GameObject::Create("Panel");
             // AddComponent on an active object runs Awake at once, so it is already spent when
             // the behaviour is disabled. That is why this row expects OnEnable alone at the
             // batch's end, while Start, never reached, follows in the next frame.
             go->AddComponent<Panel>()->SetEnabled(false);
             return go;
         },
         [](GameObject* go) { go->GetComponent<Panel>()->SetEnabled(true); }, {}, {"OnEnable"}, {"Start", "Update"}},
        {"a panel moved under an active parent",
         [] {
             // The panel is active in itself and asleep only because of this parent; moving it to
             // the root is what wakes it.
             auto* hidden = GameObject::Create("Hidden");
             hidden->SetActive(false);
             auto* go = GameObject::Create("Panel", hidden->transform());
             go->AddComponent<Panel>();
             return go;
         },
         [](GameObject* go) { go->transform()->SetParent(nullptr); }, {}, {"Awake", "OnEnable"}, {"Start", "Update"}},
        {"a shown panel hidden",
         [] {
             auto* go = GameObject::Create("Panel");
             go->AddComponent<Panel>();
             return go;
         },
         [](GameObject* go) { go->SetActive(false); }, {"OnDisable"}, {}, {}},
        {"an enabled behaviour disabled",
         [] {
             auto* go = GameObject::Create("Panel");
             go->AddComponent<Panel>();
             return go;
         },
         [](GameObject* go) { go->GetComponent<Panel>()->SetEnabled(false); }, {"OnDisable"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = c.prepare();
        // Uses up what prepare set off, such as Start on a panel that is already live, so that
        // only the change is measured.
        RunFrames(1);
        Take();
        {
            // The batch ends with the inner braces, so activations held back by it have run before
            // the next Take.
            CreationBatch batch;
            GameObject::Create("Made in the batch");
            c.change(go);
            EXPECT_EQ(Take(), c.insideBatch);
        }
        EXPECT_EQ(Take(), c.atBatchEnd);
        RunFrames(1);
        EXPECT_EQ(Take(), c.nextFrame);
        // Destruction happens at the end of a frame, so one more frame runs and its entries are
        // dropped before the next row.
        Object::Destroy(go->transform()->root()->gameObject());
        RunFrames(1);
        Take();
    }
}

// What counts is the state when the batch ends: shown, then hidden leaves nothing to activate, so
// neither Awake and OnEnable nor a matching OnDisable is logged.
TEST_F(CreationBatchTest, AnObjectShownAndHiddenAgainInsideTheBatchStaysAsleep) {
    auto* go = GameObject::Create("Panel");
    go->SetActive(false);
    go->AddComponent<Panel>();
    {
        CreationBatch batch;
        go->SetActive(true);
        go->SetActive(false);
    }
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
}

}  // namespace
