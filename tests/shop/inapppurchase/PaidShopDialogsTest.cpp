/*
 * Checks the input rules and the closing behaviour of the paid shop's dialogs, along with the
 * presenter's limit on clock difference. The static rules are called directly with tables of
 * values. The dialogs are copied from their templates into a running scene, then clicked or sent
 * back while a list collects what OnClose publishes. That list shows both the answer and that it
 * comes only once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "src/shop/inapppurchase/BirthYearMonthInputDialog.h"
#include "src/shop/inapppurchase/InAppPurchaseLoginPackItem.h"
#include "src/shop/inapppurchase/InAppPurchasePresenter.h"
#include "src/shop/inapppurchase/InAppPurchaseStoneItem.h"
#include "src/shop/inapppurchase/InAppPurchaseTemplates.h"
#include "src/shop/inapppurchase/InAppPurchaseView.h"
#include "src/shop/inapppurchase/LoginPackConfirmationDialog.h"
#include "src/ui/DialogParts.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::InAppPurchase {
namespace {

// The current year is passed in as 2026, so the upper bound does not depend on the day the test
// runs.
TEST(BirthYearMonthInputDialogTest, DecideNeedsAYearFrom1900ToThisOneAndAMonthFrom1To12) {
    struct Case {
        const char* year;
        const char* month;
        bool valid;
    };
    // Both ends of each range are included: 1900 and 2026 pass, 1899 and 2027 fail, as do months 0
    // and 13. A leading zero in the month is accepted. An empty field or one with a letter fails,
    // even when it begins with digits, as "5a" does.
    const std::vector<Case> cases = {
        {"1900", "1", true},  {"1899", "1", false}, {"2026", "12", true}, {"2027", "1", false}, {"12345", "1", false},
        {"1990", "0", false}, {"1990", "13", false}, {"1990", "01", true}, {"199", "5", false},  {"1990", "", false},
        {"", "5", false},     {"19x0", "5", false},  {"1990", "5a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "/" + c.month);
        EXPECT_EQ(BirthYearMonthInputDialog::IsValid(c.year, c.month, 2026), c.valid);
    }
}

TEST(InAppPurchasePresenterTest, TheClockMayDifferByLessThanADay) {
    // The difference is given in seconds and its sign does not matter. 23 hours is 82800 and
    // passes, 25 hours is 90000 and fails, with a day being 86400.
    for (const auto& [hours, passes] : std::vector<std::pair<double, bool>>{{23, true}, {-23, true}, {25, false}, {-25, false}, {0, true}}) {
        SCOPED_TRACE(hours);
        EXPECT_EQ(InAppPurchasePresenter::WithinADay(hours * 3600.0), passes);
    }
}

// The paid shop's template, made in a scene.
class PaidShopTemplateTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        screen = InAppPurchaseTemplates::InAppPurchaseUITemplate();
        engine->ActiveScene();
    }
    // Held for the whole test, since the view and the dialog templates are reached through it.
    UI::UITemplates::Template screen;
};

TEST_F(PaidShopTemplateTest, TheLoginPackDialogDecidesOnceAndTheInformationButtonClosesNothing) {
    auto* view = screen->GetComponent<InAppPurchaseView>();
    ASSERT_NE(view, nullptr);
    // The view must carry all three templates. The assertions stop the test before a missing one
    // is copied.
    ASSERT_NE(view->loginPackConfirmationDialogTemplate.get(), nullptr);
    ASSERT_NE(view->currencyProductTemplate.get(), nullptr);
    ASSERT_NE(view->loginPackProductTemplate.get(), nullptr);
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        // No value means that the clicks leave the dialog open and unanswered.
        std::optional<bool> answer;
    };
    const std::vector<Case> cases = {
        {"confirm", {"confirm"}, true},
        {"cancel", {"cancel"}, false},
        {"confirm, then cancel while fading", {"confirm", "cancel"}, true},
        {"information only", {"information"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dialog = Platform::Core::Instantiate(view->loginPackConfirmationDialogTemplate.get());
        dialog->gameObject()->SetActive(true);
        std::vector<bool> answers;
        // Subscribed before any click, so that no answer is missed. Every value is kept, which
        // makes a second answer visible.
        dialog->OnClose().Subscribe([&](bool value) { answers.push_back(value); });
        RunFrames(2);
        // The clicks of a row are raised with no frame between them. In the third row cancel
        // therefore arrives while the dialog is already closing, and the first choice has to
        // stand.
        for (const char* click : c.clicks) {
            const auto& button = std::string(click) == "confirm" ? dialog->confirmButton
                                 : std::string(click) == "cancel" ? dialog->cancelButton
                                                                  : dialog->informationButton;
            UI::DialogParts::RaiseClick(button);
        }
        // Gives the closing fade time to end, so that the answer is out and a late second one
        // would be seen.
        RunFrames(30);
        if (c.answer) {
            EXPECT_EQ(answers, std::vector<bool>{*c.answer});
        } else {
            EXPECT_TRUE(answers.empty());
            // Whoever waits for the answer must not be left waiting when the dialog goes away, so
            // destroying it undecided publishes false.
            Platform::Core::Object::Destroy(dialog->gameObject());
            RunFrames(1);
            EXPECT_EQ(answers, std::vector<bool>{false}) << "destroyed undecided: answered as cancelled";
        }
    }
}

TEST_F(PaidShopTemplateTest, BackOnTheBirthDialogClosesItOnceAsCancelled) {
    auto dialogRoot = InAppPurchaseTemplates::BirthYearMonthInputDialogTemplate();
    auto* made = Platform::Core::Instantiate(dialogRoot.get());
    auto* dialog = made->GetComponent<BirthYearMonthInputDialog>();
    ASSERT_NE(dialog, nullptr);
    std::vector<bool> answers;
    dialog->OnClose().Subscribe([&](bool value) { answers.push_back(value); });
    RunFrames(2);
    EXPECT_FALSE(dialog->decideButton->interactable()) << "empty fields";
    dialog->yearInput->SetText("1990");
    dialog->monthInput->SetText("01");
    // No frame is run after the texts are set: the button has to follow the input at once.
    EXPECT_TRUE(dialog->decideButton->interactable());
    bool transition = false;
    // Back counts as cancel even with a valid date typed in. The second call comes before the fade
    // has run and must not publish again.
    Await(dialog->OnBack(transition));
    Await(dialog->OnBack(transition));
    RunFrames(30);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace
}  // namespace Orvik::InAppPurchase
