/*
 * Checks when trigger enter, stay and exit events arrive and in what order, by overlapping box
 * zones with small movers and comparing the text that each event leaves in a log. A test stages
 * its objects, changes a position, a layer or an enabled state, lets the engine run with Step,
 * then reads and empties the log with Take. Both objects of a pair write into the same vector, so
 * the order of its entries is the order of delivery. Stay entries are mostly filtered out, because
 * their number depends on how many fixed steps fit into the frames run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/physics/PhysicsStage.h"

namespace Orvik::Testing {
namespace {

// Writes "<own object>:<event>:<other object>" for every trigger event it hears.
class TriggerLog : public Platform::Core::Behaviour {
public:
    // Not owned. Write uses it without a null check, so it must be set before the first event can
    // arrive.
    std::vector<std::string>* log = nullptr;

    void OnTriggerEnter(Phys::Collider* other) override { Write("Enter", other); }
    void OnTriggerStay(Phys::Collider* other) override { Write("Stay", other); }
    void OnTriggerExit(Phys::Collider* other) override { Write("Exit", other); }

private:
    void Write(const char* what, Phys::Collider* other) {
        log->push_back(gameObject()->name() + ":" + what + ":" + NameOf(other));
    }
};

// Trigger zones, and a kinematic mover with a sphere, each with a log.
class PhysicsTriggerTest : public EngineFixture {
protected:
    Phys::BoxCollider* Zone(const std::string& name, const Vector3& at) {
        // The size is a full extent: a zone at (0,1,0) covers -1 to 1 in x and z, and 0 to 2 in y.
        auto* zone = StageBox(name, at, {2, 2, 2}, LayerMask::Default, true);
        zone->gameObject()->AddComponent<TriggerLog>()->log = &log;
        return zone;
    }
    Phys::SphereCollider* Mover(const std::string& name, const Vector3& at, bool withBody = true) {
        auto* sphere = StageSphere(name, at, 0.5f);
        // Without the body the sphere counts as static and makes no pair with a zone, which is
        // itself static.
        if (withBody) sphere->gameObject()->AddComponent<Phys::Rigidbody>()->SetIsKinematic(true);
        sphere->gameObject()->AddComponent<TriggerLog>()->log = &log;
        return sphere;
    }
    // Enough frames for at least one fixed step (50 a second against 60 frames).
    void Step() { RunFrames(2); }
    std::vector<std::string> Take() {
        auto out = std::move(log);
        // A moved-from vector has no guaranteed content, so the clear is what makes the next Take
        // start from nothing.
        log.clear();
        return out;
    }
    // Matches the kind between two colons, so an object's name is not taken for an event:
    // "Runner:Enter:Exit" does not contain ":Exit:".
    std::vector<std::string> Without(std::vector<std::string> events, const std::string& kind) {
        std::erase_if(events, [&](const std::string& e) { return e.find(":" + kind + ":") != std::string::npos; });
        return events;
    }

    std::vector<std::string> log;
};

TEST_F(PhysicsTriggerTest, EnterStayAndExitReachBothObjectsInOrder) {
    Zone("Zone", {0, 1, 0});
    auto* mover = Mover("Mover", {0, 1, -5});
    Step();
    EXPECT_TRUE(Take().empty());

    // The sphere now spans -1 to 0 in z, within the zone; at z = -5 it ended at -4.5, well short
    // of the zone's face at -1.
    mover->transform()->SetPosition({0, 1, -0.5f});
    Step();
    EXPECT_EQ(Without(Take(), "Stay"), (std::vector<std::string>{"Zone:Enter:Mover", "Mover:Enter:Zone"}));
    Step();
    auto stays = Take();
    ASSERT_FALSE(stays.empty());
    EXPECT_EQ(stays[0], "Zone:Stay:Mover");
    EXPECT_EQ(Without(stays, "Stay"), std::vector<std::string>{});

    // At z = 5 the sphere starts at 4.5, past the zone's far face at 1. The result is compared
    // unfiltered, so the move must take effect before the step's triggers are worked out;
    // otherwise a Stay would come first.
    mover->gameObject()->GetComponent<Phys::Rigidbody>()->MovePosition({0, 1, 5});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone:Exit:Mover", "Mover:Exit:Zone"}));
}

// Moves its object into place in its first FixedUpdate, as scripts move bodies.
class TriggerFixedMover : public Platform::Core::Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    Vector3 target;

protected:
    void FixedUpdate() override {
        // Two frames may hold more than one fixed step; the flag keeps the log to a single
        // "FixedUpdate" entry.
        if (moved_) return;
        moved_ = true;
        transform()->SetPosition(target);
        log->push_back("FixedUpdate");
    }

private:
    bool moved_ = false;
};

TEST_F(PhysicsTriggerTest, TriggersFollowTheFixedUpdateOfTheSameStep) {
    Zone("Zone", {0, 1, 0});
    auto* mover = Mover("Mover", {0, 1, -5});
    auto* script = mover->gameObject()->AddComponent<TriggerFixedMover>();
    script->log = &log;
    script->target = {0, 1, 0};
    bool afterStep = false;
    // Writes its marker once, the first time it finds something in the log. Had the trigger events
    // come after this timing, the marker would stand right behind "FixedUpdate" and the comparison
    // would fail.
    engine->AddAction(Platform::Core::PlayerLoopTiming::LastFixedUpdate, [&] {
        if (!afterStep && !log.empty()) {
            log.push_back("LastFixedUpdate");
            afterStep = true;
        }
        return true;
    });
    Step();
    auto events = Without(Take(), "Stay");
    // Stops the test here if events are short, since begin() + 4 would otherwise run past the end.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 4),
              (std::vector<std::string>{"FixedUpdate", "Zone:Enter:Mover", "Mover:Enter:Zone", "LastFixedUpdate"}));
}

TEST_F(PhysicsTriggerTest, LeavingOneZoneForAnotherExitsBeforeEntering) {
    Zone("Near", {0, 1, 0});
    Zone("Far", {10, 1, 0});
    auto* mover = Mover("Mover", {0, 1, 0});
    Step();
    Take();
    // One jump ends the overlap with Near and starts the one with Far, whose box covers 9 to 11 in
    // x, so both changes fall into the same step and their order shows.
    mover->transform()->SetPosition({10, 1, 0});
    Step();
    EXPECT_EQ(Without(Take(), "Stay"), (std::vector<std::string>{"Near:Exit:Mover", "Mover:Exit:Near",
                                                                 "Far:Enter:Mover", "Mover:Enter:Far"}));
}

TEST_F(PhysicsTriggerTest, PairsFormInTheOrderTheCollidersWereMade) {
    Zone("First", {0, 1, 0});
    Zone("Second", {0, 1, 0.5f});
    // The sphere spans -0.3 to 0.7 in z, inside both First (-1 to 1) and Second (-0.5 to 1.5), so
    // both pairs form in one step.
    Mover("Mover", {0, 1, 0.2f});
    Step();
    EXPECT_EQ(Without(Take(), "Stay"), (std::vector<std::string>{"First:Enter:Mover", "Mover:Enter:First",
                                                                 "Second:Enter:Mover", "Mover:Enter:Second"}));
}

TEST_F(PhysicsTriggerTest, AColliderThatGoesAwayExits) {
    struct Case {
        const char* what;
        void (*remove)(Phys::SphereCollider*);
        bool atOnce;             // destroyed: while it can still be named; else at the next step
        const char* moverHears;  // nullptr: the mover's own behaviours are off or going
    };
    const Case cases[] = {
        {"disabled", [](Phys::SphereCollider* s) { s->SetEnabled(false); }, false, "Mover:Exit:Zone"},
        {"deactivated", [](Phys::SphereCollider* s) { s->gameObject()->SetActive(false); }, false, nullptr},
        {"destroyed", [](Phys::SphereCollider* s) { Platform::Core::Object::DestroyImmediate(s->gameObject()); }, true,
         nullptr},
        {"disabled, then destroyed",
         [](Phys::SphereCollider* s) {
             // No step runs between the two calls, so the exit is still owed when the object is
             // destroyed and has to be reported then, once.
             s->SetEnabled(false);
             Platform::Core::Object::DestroyImmediate(s->gameObject());
         },
         true, nullptr},
    };
    Zone("Zone", {0, 1, 0});
    for (const auto& c : cases) {
        // The Ref is asked again after the removal: its get() gives null for the destroyed cases,
        // and the object for those merely switched off.
        Platform::Core::Ref<Phys::SphereCollider> mover(Mover("Mover", {0, 1, 0}));
        Step();
        Take();
        c.remove(mover.get());
        std::vector<std::string> expected{"Zone:Exit:Mover"};
        if (c.moverHears) expected.push_back(c.moverHears);
        if (!c.atOnce) {
            EXPECT_TRUE(Take().empty()) << c.what;
            Step();
        }
        EXPECT_EQ(Take(), expected) << c.what;
        // A further step must stay silent: an exit is reported once, not again while the collider
        // is gone.
        Step();
        EXPECT_TRUE(Take().empty()) << c.what;
        // Clears away a mover that was only switched off, so that the next case meets the zone
        // with its own mover alone; the Take after it drops whatever the removal logged.
        if (auto* left = mover.get()) Platform::Core::Object::DestroyImmediate(left->gameObject());
        Take();
    }
}

TEST_F(PhysicsTriggerTest, SwitchingAColliderOffAndOnWithinAFrameKeepsItsPairs) {
    Zone("Zone", {0, 1, 0});
    auto* go = StageObject("Runner", {0, 0, 0.2f}, LayerMask::Character);
    auto* controller = go->AddComponent<Phys::CharacterController>();
    controller->SetCenter({0, 1, 0});
    go->AddComponent<TriggerLog>()->log = &log;
    Step();
    EXPECT_EQ(Without(Take(), "Stay"), (std::vector<std::string>{"Zone:Enter:Runner", "Runner:Enter:Zone"}));
    // A teleport: the controller goes off, the object moves within the zone, the controller comes back.
    controller->SetEnabled(false);
    go->transform()->SetPosition({0, 0, -0.2f});
    // Back on before any step has run. Pairs are compared from step to step, so the gap goes
    // unnoticed and neither Exit nor Enter may appear.
    controller->SetEnabled(true);
    Step();
    EXPECT_EQ(Without(Take(), "Stay"), std::vector<std::string>{});
}

TEST_F(PhysicsTriggerTest, StillCollidersAndIgnoredLayersMakeNoPairs) {
    Zone("Zone", {0, 1, 0});
    Mover("Still", {0, 1, 0}, false);  // no Rigidbody: static
    Step();
    EXPECT_TRUE(Take().empty());

    Phys::Physics::IgnoreLayerCollision(LayerMask::Default, LayerMask::UI);
    auto* mover = Mover("OnUI", {0, 1, 0});
    mover->gameObject()->SetLayer(LayerMask::UI);
    Step();
    EXPECT_TRUE(Take().empty());
    // Nothing moves here: lifting the rule is enough for the existing overlap to count as an Enter
    // at the next step. The static sphere in the same place still stays silent.
    Phys::Physics::IgnoreLayerCollision(LayerMask::Default, LayerMask::UI, false);
    Step();
    EXPECT_EQ(Without(Take(), "Stay"), (std::vector<std::string>{"Zone:Enter:OnUI", "OnUI:Enter:Zone"}));
}

TEST_F(PhysicsTriggerTest, ACharacterControllerEntersWithoutABody) {
    // The zone's name is "Exit", so "Exit:Enter:Runner" below is an Enter heard by that object.
    Zone("Exit", {0, 1, 0});
    auto* go = StageObject("Runner", {0, 0, -5}, LayerMask::Character);
    auto* controller = go->AddComponent<Phys::CharacterController>();
    controller->SetCenter({0, 1, 0});
    go->AddComponent<TriggerLog>()->log = &log;
    Step();
    EXPECT_TRUE(Take().empty());
    // Carries the controller from z = -5 to 0, into the middle of the zone.
    controller->Move({0, 0, 5});
    Step();
    EXPECT_EQ(Without(Take(), "Stay"), (std::vector<std::string>{"Exit:Enter:Runner", "Runner:Enter:Exit"}));
}

}  // namespace
}  // namespace Orvik::Testing
