#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/di/GameObjectInjection.h"
#include "platform/di/IInjectable.h"
#include "tests/platform/di/TestTypes.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Core;
using namespace Platform::DI;
using namespace DiTest;

namespace {

// Logs its callbacks as "<name>.<callback>"; copied by Instantiate with its name.
class Injectee : public MonoBehaviour, public IInjectable {
public:
    explicit Injectee(std::string label) : label(std::move(label)) {}
    void Inject(DiContainer& c) override {
        log = c.Resolve<Log>();
        log->Add(label + ".Inject");
    }
    std::string label;
    std::shared_ptr<Log> log;

protected:
    void Awake() override { Write("Awake"); }
    void Start() override { Write("Start"); }

private:
    void Write(const std::string& what) {
        // Without the log, Awake ran before Inject.
        if (log)
            log->Add(label + "." + what);
        else
            ADD_FAILURE() << label << "." << what << " before Inject";
    }
};

class NotInjectable : public MonoBehaviour {};

class ThrowingInjectee : public MonoBehaviour, public IInjectable {
public:
    void Inject(DiContainer&) override { throw std::runtime_error("inject failed"); }
    bool awoke = false;

protected:
    void Awake() override { awoke = true; }
};

class GameObjectInjectionTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        container.Bind<Log>().FromInstance(log);
        prefab = GameObject::CreateTemplate("Enemy");
        prefab->AddComponent<Injectee>("root");
        prefab->AddComponent<NotInjectable>();
        GameObject* child = GameObject::Create("Weapon", prefab->transform());
        child->AddComponent<Injectee>("child");
        GameObject* hidden = GameObject::Create("Hidden", prefab->transform());
        hidden->SetActive(false);
        hidden->AddComponent<Injectee>("hidden");
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    DiContainer container;
    std::shared_ptr<GameObject> prefab;
};

TEST_F(GameObjectInjectionTest, InstantiatedCopyIsInjectedBeforeAwake) {
    GameObject* parent = GameObject::Create("Stage");
    GameObject* copy = InstantiatePrefab(container, prefab.get(), parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    RunFrames(1);
    // Inactive objects are injected too, ready for when they are activated.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"root.Inject", "child.Inject", "hidden.Inject", "root.Awake",
                                                      "child.Awake", "root.Start", "child.Start"}));
    // The template itself is left alone.
    EXPECT_EQ(prefab->GetComponent<Injectee>()->log, nullptr);
}

TEST_F(GameObjectInjectionTest, InjectGameObjectReachesEveryInjectableInTheHierarchy) {
    auto otherLog = std::make_shared<Log>();
    DiContainer other;
    other.Bind<Log>().FromInstance(otherLog);
    GameObject* copy = InstantiatePrefab(container, prefab.get(), nullptr);
    log->entries.clear();

    InjectGameObject(other, copy);
    EXPECT_EQ(otherLog->entries, (std::vector<std::string>{"root.Inject", "child.Inject", "hidden.Inject"}));
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(GameObjectInjectionTest, FailedInjectionDestroysTheCopyAndClosesTheBatch) {
    auto broken = GameObject::CreateTemplate("Broken");
    broken->AddComponent<ThrowingInjectee>();
    EXPECT_THROW(InstantiatePrefab(container, broken.get(), nullptr), std::runtime_error);
    EXPECT_EQ(GameObject::Find("Broken(Clone)"), nullptr);
    EXPECT_FALSE(engine->InCreationBatch());

    // Objects made afterwards awake at once, as outside any batch.
    auto* later = GameObject::Create("Later")->AddComponent<ThrowingInjectee>();
    EXPECT_TRUE(later->awoke);
}

}  // namespace
