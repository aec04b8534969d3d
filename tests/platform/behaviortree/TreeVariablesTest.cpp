/*
 * Tests tree variables as a channel between tasks and outside code. Most tests use one asset whose
 * Script task is bound to the float Amount and adds one to it at each update, so a changed number
 * shows who wrote it. They cover restarts, refused writes, values set before the tree is loaded,
 * and copies made from a template.
 */
#include <stdexcept>
#include <string>

#include "tests/platform/behaviortree/BehaviorTreeTestTasks.h"

namespace {

using namespace Orvik::Testing::BehaviorTreeTest;

// Amount is a float written as the JSON integer 7, which the reader accepts.
constexpr const char* kTreeVariablesAsset = R"({"variables": [
    {"name": "Self", "type": "object"},
    {"name": "Amount", "type": "float", "value": 7},
    {"name": "Label", "type": "string", "value": "x"}],
  "root": {"type": "Script", "params": {"id": "a", "results": "A", "amount": {"var": "Amount"}}}})";

class TreeVariablesTest : public TreeFixture {
protected:
    // GetVariable returns null for an unknown name, so this needs an asset that declares Amount.
    // If it held another kind, std::get would throw.
    float Amount() const { return std::get<float>(*tree->GetVariable("Amount")); }
};

TEST_F(TreeVariablesTest, BoundSettingReadsAndWritesTheVariable) {
    Load(kTreeVariablesAsset);
    EXPECT_EQ(Amount(), 7.0f);
    tree->SetVariable("Amount", 10.0f);
    Tick();
    EXPECT_EQ(CountEvents("a:amount=11"), 1);  // the task saw the outside value
    EXPECT_EQ(Amount(), 11.0f);                 // and the outside sees the task's
}

TEST_F(TreeVariablesTest, StartingAgainKeepsVariablesAndTheBinding) {
    Load(kTreeVariablesAsset);
    Tick();
    tree->StartTree();  // the task's reset must not write its default into the variable
    EXPECT_EQ(Amount(), 8.0f);
    Tick();
    // The first tick takes 7 to 8, the restart leaves it there, and this tick makes it 9. A
    // restart that reset the variable would give 8 again.
    EXPECT_EQ(Amount(), 9.0f);
}

TEST_F(TreeVariablesTest, ObjectVariableHoldsAReference) {
    Load(kTreeVariablesAsset);
    // Declared without a value, the variable exists and holds an empty reference.
    EXPECT_FALSE(std::get<ObjectValue>(*tree->GetVariable("Self")));
    tree->SetVariable("Self", ObjectValue(object));
    EXPECT_EQ(std::get<ObjectValue>(*tree->GetVariable("Self")).get(), object);
}

TEST_F(TreeVariablesTest, SetRefusesUnknownNamesAndOtherKinds) {
    Load(kTreeVariablesAsset);
    EXPECT_THROW(tree->SetVariable("Missing", 1.0f), std::invalid_argument);
    // Kinds must match exactly: an int is not converted for a float variable.
    EXPECT_THROW(tree->SetVariable("Amount", std::int32_t{1}), std::invalid_argument);
    EXPECT_THROW(tree->SetVariable("Label", 1.0f), std::invalid_argument);
    EXPECT_FALSE(tree->HasVariable("Missing"));
    EXPECT_EQ(tree->GetVariable("Missing"), nullptr);
    // The refused write has left the old value in place.
    EXPECT_EQ(Amount(), 7.0f);
}

TEST_F(TreeVariablesTest, ValueSetBeforeTheTreeLoadsIsKept) {
    auto* sleeping = Platform::Core::GameObject::Create("Sleeping");
    // While its object is inactive, the component holds the asset but builds no instance, as the
    // awake count of 0 below confirms.
    sleeping->SetActive(false);
    auto* later = sleeping->AddComponent<TreeComponent>();
    later->SetAsset(TreeReader::Parse(kTreeVariablesAsset));
    later->SetVariable("Amount", 3.0f);
    // The kind is checked against the asset's declaration even though no instance exists yet.
    EXPECT_THROW(later->SetVariable("Amount", true), std::invalid_argument);
    EXPECT_EQ(std::get<float>(*later->GetVariable("Amount")), 3.0f);
    EXPECT_EQ(CountEvents("a:awake"), 0);
    sleeping->SetActive(true);
    EXPECT_EQ(CountEvents("a:awake"), 1);
    later->StartTree();
    BehaviorManager::Find()->Tick(later);
    // The task started from the early value, 3 to 4, and not from the asset's 7, which would have
    // given 8.
    EXPECT_EQ(std::get<float>(*later->GetVariable("Amount")), 4.0f);
}

TEST_F(TreeVariablesTest, InstantiatedTemplateRunsItsOwnInstance) {
    auto brainTemplate = Platform::Core::GameObject::CreateTemplate("BrainTemplate");
    auto* templateTree = brainTemplate->AddComponent<TreeComponent>();
    templateTree->SetAsset(TreeReader::Parse(kTreeVariablesAsset));
    // Set on the template, so that both copies begin with 20 in place of the asset's 7.
    templateTree->SetVariable("Amount", 20.0f);
    auto* first = Platform::Core::Instantiate(brainTemplate.get())->GetComponent<TreeComponent>();
    auto* second = Platform::Core::Instantiate(brainTemplate.get())->GetComponent<TreeComponent>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(CountEvents("a:awake"), 2);  // the template's own tasks never wake
    first->StartTree();
    BehaviorManager::Find()->Tick(first);
    EXPECT_EQ(std::get<float>(*first->GetVariable("Amount")), 21.0f);
    // Ticking the first copy leaves the second at 20, so the copies share the asset but not their
    // variables.
    EXPECT_EQ(std::get<float>(*second->GetVariable("Amount")), 20.0f);
}

}  // namespace
