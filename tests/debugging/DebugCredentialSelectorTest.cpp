#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "src/debugging/DebugCredentialRepository.h"
#include "src/debugging/title/DebugCredentialSelector.h"
#include "src/login/CredentialRepository.h"
#include "src/settings/AppSetting.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Debugging {
namespace {

using Authentication::BackendCredential;
using Authentication::CredentialRepository;
using Platform::Core::GameObject;
using Platform::UI::Dropdown;

// A selector over the shipped profile's title with a dropdown of its own; the stored list is set
// before the selector is made, as the title debug panel finds it.
class DebugCredentialSelectorTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        title = AppSetting::BackendTitleId();
    }

    std::shared_ptr<BackendCredential> Stored(const std::string& key, const std::string& titleId = "") {
        auto credential = std::make_shared<BackendCredential>(titleId.empty() ? title : titleId, "CustomId", key, "");
        DebugCredentialRepository().Add(credential);
        return credential;
    }

    DebugCredentialSelector* Make() {
        auto* go = GameObject::Create("Selector");
        go->SetActive(false);
        dropdown = go->AddComponent<Dropdown>();
        auto* selector = go->AddComponent<DebugCredentialSelector>();
        selector->dropdown = dropdown;
        selector->OnSelectionChanged().Subscribe([this](const Platform::Reactive::Unit&) { ++notices; });
        go->SetActive(true);
        return selector;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& option : dropdown->options) texts.push_back(option.text);
        return texts;
    }

    std::string LoginKey() {
        auto current = CredentialRepository().Get(title);
        return current ? current->Key : "";
    }

    std::string title;
    Dropdown* dropdown = nullptr;
    int notices = 0;
};

TEST_F(DebugCredentialSelectorTest, ShowsThisTitlesEntriesInListOrderWithTheKeyMasked) {
    const std::string longKey = "0123456789abcdef0123456789abcdef-wxyz";
    Stored(longKey.substr(0, 36));
    Stored("other-title-key", "OTHER");
    Stored("k2");
    Make();
    EXPECT_EQ(Texts(), (std::vector<std::string>{DebugCredentialSelector::NoCredentialText,
                                                 "CustomId : " + title + "\n" + std::string(32, '*') + longKey.substr(32, 4),
                                                 "CustomId : " + title + "\nk2"}));
    EXPECT_EQ(DebugCredentialRepository().GetAll().Count(), 3u) << "the other title's entry stays stored";
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(notices, 0) << "building the options picks nothing";
}

TEST_F(DebugCredentialSelectorTest, MaskedKeysNeverShowMoreThanTheLastFour) {
    struct Case {
        std::string key, masked;
    };
    for (const auto& c : {Case{"abcdefgh", "****efgh"}, Case{"abcd", "abcd"}, Case{"", ""}})
        EXPECT_EQ(DebugCredentialSelector::MaskedKey(c.key), c.masked) << c.key;
}

TEST_F(DebugCredentialSelectorTest, TheCurrentLoginCredentialIsSelectedAndAPickStoresIt) {
    Stored("k1");
    auto second = Stored("k2");
    CredentialRepository().Set(title, second);
    auto* selector = Make();
    EXPECT_EQ(dropdown->value(), 2);

    dropdown->SetValue(1);
    EXPECT_EQ(LoginKey(), "k1");
    EXPECT_EQ(notices, 1);

    dropdown->SetValue(0);
    EXPECT_EQ(LoginKey(), "") << "no credential selected removes the title's login credential";
    EXPECT_EQ(notices, 2);

    dropdown->SetValue(2);
    selector->ClearSelection();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(LoginKey(), "");
}

TEST_F(DebugCredentialSelectorTest, AnUnknownCurrentKeyLeavesTheLoginCredentialUntilAPick) {
    Stored("k1");
    CredentialRepository().Set(title, std::make_shared<BackendCredential>(title, "CustomId", "elsewhere", ""));
    Make();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(LoginKey(), "elsewhere");
    EXPECT_EQ(notices, 0);
    dropdown->SetValue(1);
    EXPECT_EQ(LoginKey(), "k1");
}

}  // namespace
}  // namespace Orvik::Debugging
