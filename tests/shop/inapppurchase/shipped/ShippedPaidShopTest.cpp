/*
 * Buys one pack of stones through the client's own screens, from the header button over the birth
 * month dialog to the completion notice, then checks the result both on screen and in the
 * backend's records. A key pair made with the fixture joins the two sides: the public half is
 * handed to the base fixture, the private half to the file the device store is configured with.
 * Each click depends on the screen opened by the one before, so the steps can't be reordered.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/PlayerPrefs.h"
#include "platform/purchasing/ReceiptSigner.h"
#include "platform/purchasing/StorePurchasing.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "src/home/bars/HeaderView.h"
#include "src/shop/inapppurchase/BirthYearMonthInputDialog.h"
#include "src/shop/inapppurchase/InAppPurchaseStoneItem.h"
#include "src/shop/inapppurchase/InAppPurchaseView.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/NotificationDialog.h"
#include "tests/testing/ShippedClientFixture.h"

namespace Orvik::InAppPurchase {
namespace {

using Platform::Purchasing::ReceiptSigner;
using Platform::Purchasing::StorePurchasing;

// The shipped client at home, its device store signing with the key the backend checks.
class ShippedPaidShopTest : public Testing::ShippedClientFixture {
protected:
    // The public key has to be set before the base SetUp runs. The private key is written before
    // Configure is given its path, with mode 0600 so that only the file's owner can read it.
    void SetUp() override {
        storePublicKey = key.PublicKeyPem();
        ShippedClientFixture::SetUp();
        Platform::Core::WriteFileAtomically(dataDir + "/store.key", key.PrivateKeyPem(), 0600);
        StorePurchasing::Configure({ORVIK_SOURCE_DIR "/assets/services/store-products.json", dataDir + "/store.key",
                                    dataDir + "/store-purchases.json"});
    }
    // Asks the server and not the client, so a wrong figure on the screen can't hide in the
    // comparison.
    std::int64_t Balance(const char* code) {
        std::int64_t amount = 0;
        backend->RunServer([&](Services::Backend::ServerApi& s) { amount = s.GetVirtualCurrency(playerId)[code]; });
        return amount;
    }
    ReceiptSigner key = ReceiptSigner::Generate();
};

TEST_F(ShippedPaidShopTest, FromTheHeaderTheBirthDialogThenAPackBoughtAndItsStonesShown) {
    ASSERT_TRUE(BootToTitle());
    ASSERT_TRUE(StartToHome());
    ASSERT_TRUE(PassLobby());
    auto* header = Shown<Home::HeaderView>();
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(Click(header->purchaseButton.get()));
    auto* view = Shown<InAppPurchaseView>();
    ASSERT_NE(view, nullptr);
    InAppPurchaseStoneItem* pack = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // Rows that exist but aren't active are passed over, since the test clicks the one it
        // finds.
        for (auto* item : Live<InAppPurchaseStoneItem>())
            if (item->gameObject()->activeInHierarchy() && item->productNameText->text() == "神玉 120個") pack = item;
        return pack != nullptr;
    }, 900)) << [&] {
        // Runs only when the wait has failed, because a streamed message is evaluated just for a
        // failing assertion.
        std::string lines;
        for (auto* item : Live<InAppPurchaseStoneItem>())
            lines += "item " + item->productNameText->text() + (item->gameObject()->activeInHierarchy() ? " shown\n" : " hidden\n");
        lines += "views " + std::to_string(Live<InAppPurchaseView>().size()) + "\n";
        // "rror" matches both "Error" and "error".
        for (const auto& m : log->Messages())
            if (m.find("rror") != std::string::npos || m.find("Purchase") != std::string::npos || m.find("product") != std::string::npos) lines += m + "\n";
        return lines;
    }();
    // Read before the click, so the later checks hold for whatever balance the player starts with.
    const auto paidBefore = Balance("PS");
    ASSERT_TRUE(Click(pack->button.get()));

    auto* birth = Shown<BirthYearMonthInputDialog>();
    ASSERT_NE(birth, nullptr);
    birth->yearInput->SetText("1990");
    birth->monthInput->SetText("05");
    ASSERT_TRUE(Click(birth->decideButton.get()));
    auto* confirm = Shown<UI::ConfirmationDialog>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(confirm->messageText->text().find("1990"), std::string::npos);
    EXPECT_NE(confirm->messageText->text().find("05"), std::string::npos) << "as typed";
    ASSERT_TRUE(Click(confirm->confirmButton.get()));

    UI::NotificationDialog* done = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // Another notification may be live at the same time, so the dialog is picked by its title.
        for (auto* dialog : Live<UI::NotificationDialog>())
            if (dialog->titleText && dialog->titleText->text() == "購入完了") done = dialog;
        return done != nullptr;
    }, 1800));
    // Searching from the line break on leaves the text before it unchecked.
    EXPECT_NE(done->messageText->text().find("\nの購入が完了しました"), std::string::npos);
    EXPECT_TRUE(RunUntil([&] { return Balance("PS") == paidBefore + 120; }, 900));
    EXPECT_TRUE(RunUntil([&] { return view->paidCurrency && view->paidCurrency->text() == std::to_string(paidBefore + 120); }, 900))
        << "the balance redrawn";
    std::string age;
    backend->RunServer([&](Services::Backend::ServerApi& s) {
        // A player without the entry leaves age empty, and the search below then fails.
        auto data = s.GetUserData(playerId, std::vector<std::string>{"AgeLimitation"});
        if (data.contains("AgeLimitation")) age = data.at("AgeLimitation").value;
    });
    EXPECT_NE(age.find("\"CurrencySum\":120"), std::string::npos) << age;
    EXPECT_TRUE(StorePurchasing::Unconfirmed().empty());
}

}  // namespace
}  // namespace Orvik::InAppPurchase
