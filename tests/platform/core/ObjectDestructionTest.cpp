/*
 * Checks when destruction takes effect and what still works on an object until then. Logger
 * components write labelled entries to the shared log, and several tests compare whole sequences,
 * so the order of objects and phases is part of the check. Scenes are unloaded inside a frame,
 * through Unloader, and between frames. Other tests try to attach things to objects that are
 * dying, destroyed or only marked, and the last one checks the child list after removals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "tests/platform/core/CallbackLog.h"

using namespace Platform::Core;
using CoreTesting::LogCallback;

namespace {

class Logger : public Behaviour {
public:
    explicit Logger(std::string name = "L") : label(std::move(name)) {}
    std::string label;
    std::function<void()> onDestroy;

protected:
    void Log(const std::string& what) { LogCallback(label + "." + what); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override {
        // Logged before the hook runs, so the entry is there even when the hook throws.
        Log("OnDestroy");
        if (onDestroy) onDestroy();
    }
};

class ObjectDestructionTest : public CoreTesting::CallbackLogTest {
protected:
    void SetUp() override {
        CallbackLogTest::SetUp();
        Time::SetFixedDeltaTime(100.0f);  // no fixed steps
    }
};

// Runs first in Update: destroys one object, then unloads a scene.
class Unloader : public Behaviour {
public:
    Scene* scene = nullptr;
    GameObject* alsoDestroy = nullptr;
    bool armed = false;
    bool sceneListedAfterUnload = true;
    // A negative order puts this Update ahead of the Loggers, which do not override it, so the
    // scene is already unloaded when they update.
    int ExecutionOrder() const override { return -10; }

protected:
    void Update() override {
        if (!armed) return;
        // Cleared first so that this acts in one frame only; another pass would use a scene and an
        // object that are gone.
        armed = false;
        // Requested before the unload, which is why D's OnDisable and OnDestroy come ahead of
        // those of A and B.
        Object::Destroy(alsoDestroy);
        auto& engine = Engine::Require();
        engine.UnloadScene(scene);
        // Read straight after the unload: the scene leaves the engine's list at once, although its
        // objects live on until the frame ends.
        auto scenes = engine.Scenes();
        sceneListedAfterUnload = std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
    }
};

TEST_F(ObjectDestructionTest, UnloadingASceneMidFrameDestroysItsObjectsAtTheEndOfTheFrame) {
    Scene* main = engine->ActiveScene();
    Scene* level = engine->CreateScene("Level");
    // Create puts objects into the active scene, so A and B land in the level, while D and the
    // unloader, made after the switch back, belong to main and outlive the unload.
    engine->SetActiveScene(level);
    auto* a = GameObject::Create("A");
    a->AddComponent<Logger>("A");
    GameObject::Create("B")->AddComponent<Logger>("B");
    engine->SetActiveScene(main);
    auto* doomed = GameObject::Create("D");
    doomed->AddComponent<Logger>("D");
    auto* unloader = GameObject::Create("U")->AddComponent<Unloader>();
    unloader->scene = level;
    unloader->alsoDestroy = doomed;
    RunFrames(1);
    Take();
    // A Ref turns false once its object is destroyed; a raw pointer could not be tested for that.
    Ref<GameObject> aRef = a;

    unloader->armed = true;
    RunFrames(1);
    EXPECT_FALSE(unloader->sceneListedAfterUnload);
    // A and B still get Update and LateUpdate in the frame that unloads their scene. Teardown then
    // goes object by object, OnDisable before OnDestroy, not callback by callback.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Update", "B.Update", "D.Update", "A.LateUpdate", "B.LateUpdate",
                                                "D.LateUpdate", "D.OnDisable", "D.OnDestroy", "A.OnDisable",
                                                "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
    EXPECT_FALSE(aRef);
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ObjectDestructionTest, UnloadingASceneBetweenFramesDestroysItsObjectsAtOnce) {
    Scene* level = engine->CreateScene("Level");
    Scene* main = engine->ActiveScene();
    engine->SetActiveScene(level);
    GameObject::Create("A")->AddComponent<Logger>("A");
    engine->SetActiveScene(main);
    auto* other = GameObject::Create("O");
    other->AddComponent<Logger>("O");
    Ref<GameObject> otherRef = other;
    // Queued before the unload, to show that unloading a scene does not carry out other pending
    // destructions early.
    Object::Destroy(other);
    Take();
    engine->UnloadScene(level);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_TRUE(otherRef) << "other destructions still wait for the end of the frame";
    RunFrames(1);
    EXPECT_FALSE(otherRef);
    // Only the last entry is compared, because O still gets Update and LateUpdate in its final
    // frame.
    EXPECT_EQ(Take().back(), "O.OnDestroy");
}

// What a component's OnDestroy tries while its object is being destroyed. Each refuses with a clear
// error instead of leaving something that points into freed memory.
struct DyingCase {
    const char* name;
    // Called from the OnDestroy of a child; dying is the root above that child, not the object
    // whose callback is running.
    std::function<void(GameObject* dying, GameObject* bystander)> attempt;
};

TEST_F(ObjectDestructionTest, ADyingObjectTakesNoNewComponentsChildrenOrParentedObjects) {
    const DyingCase cases[] = {
        {"AddComponent on the dying object", [](GameObject* dying, GameObject*) { dying->AddComponent<Logger>("New"); }},
        {"Create under the dying object",
         [](GameObject* dying, GameObject*) { GameObject::Create("Late child", dying->transform())->AddComponent<Logger>("New"); }},
        {"SetParent onto the dying object",
         [](GameObject* dying, GameObject* bystander) { bystander->transform()->SetParent(dying->transform()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        auto* root = GameObject::Create("Root");
        auto* child = GameObject::Create("Child", root->transform());
        auto* bystander = GameObject::Create("Bystander");
        bystander->AddComponent<Logger>("Bystander");
        // The hook sits on the child but aims at the root, which already counts as dying while its
        // child is torn down. The error thrown there does not reach the test: the engine logs it
        // as an exception, and capture finds it. The lambda refers to c, so the destruction has to
        // happen within this pass of the loop.
        child->AddComponent<Logger>("Child")->onDestroy = [&c, root, bystander] { c.attempt(root, bystander); };
        Object::Destroy(root);
        RunFrames(2);  // a freed object left in the lists would be touched here
        EXPECT_TRUE(capture.Contains(LogType::Exception, "is being destroyed"));
        // The checks from here on are shared by the three rows: no late child can be found, the
        // bystander has no parent, and a component named New never updates.
        EXPECT_EQ(GameObject::Find("Late child"), nullptr);
        EXPECT_EQ(bystander->transform()->parent(), nullptr);
        auto entries = Take();
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "New.Update"), 0);
        // The bystander was refused as a child, so it outlives the root and has to be removed
        // before the next row makes its own.
        Object::Destroy(bystander);
        RunFrames(1);
    }
}

TEST_F(ObjectDestructionTest, ParentingOntoAnObjectDestroyedEarlierInTheFrameIsRefused) {
    auto* parent = GameObject::Create("P");
    auto* other = GameObject::Create("O");
    other->AddComponent<Logger>("O");
    Object::DestroyImmediate(parent);
    // The calls run outside an engine callback, so the exception reaches the test itself. They
    // still go through the parent pointer, and so rely on the object's memory outlasting
    // DestroyImmediate.
    EXPECT_THROW(other->transform()->SetParent(parent->transform()), std::logic_error);
    EXPECT_THROW(GameObject::Create("C", parent->transform()), std::logic_error);
    EXPECT_THROW(parent->AddComponent<Logger>(), std::logic_error);
    RunFrames(2);
    EXPECT_EQ(other->transform()->parent(), nullptr);
}

TEST_F(ObjectDestructionTest, AnObjectMarkedForDestructionStillTakesChildrenThatGoWithIt) {
    auto* root = GameObject::Create("Root");
    Object::Destroy(root);
    // Destroy has only marked root so far, and teardown has not begun, so a new child is accepted.
    // It lives through one full frame and then goes with its parent.
    auto* late = GameObject::Create("Late", root->transform());
    late->AddComponent<Logger>("Late");
    Ref<GameObject> lateRef = late;
    RunFrames(1);
    EXPECT_FALSE(lateRef);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Late.Update", "Late.LateUpdate", "Late.OnDisable", "Late.OnDestroy"}));
}

TEST_F(ObjectDestructionTest, DestroyingManyChildrenOneByOneKeepsTheHierarchyInOrder) {
    auto* root = GameObject::Create("Root");
    std::vector<GameObject*> children;
    for (int i = 0; i < 6; ++i) children.push_back(GameObject::Create("C" + std::to_string(i), root->transform()));
    // Removes C1 and C4 in the same frame. The rest close up to C0, C2, C3, C5 at positions 0 to
    // 3, so the index of C5 drops from 5 to 3.
    Object::Destroy(children[1]);
    Object::Destroy(children[4]);
    RunFrames(1);
    ASSERT_EQ(root->transform()->childCount(), 4);
    std::vector<std::string> names;
    for (int i = 0; i < root->transform()->childCount(); ++i) names.push_back(root->transform()->GetChild(i)->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"C0", "C2", "C3", "C5"}));
    EXPECT_EQ(children[5]->transform()->GetSiblingIndex(), 3);
    // The order becomes C5, C0, C2, C3, so C3 moves from index 2 to 3; stored indices have to
    // follow the move.
    children[5]->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), children[5]->transform());
    EXPECT_EQ(children[3]->transform()->GetSiblingIndex(), 3);
}

}  // namespace
