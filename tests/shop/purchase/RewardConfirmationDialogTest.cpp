/*
 * Opens the reward dialog through its asynchronous factory on a booted and logged-in shell, and
 * checks the rows it lists and the crystal block beneath them. The fixture first registers
 * sprites, master data and the dialog's template, then boots, logs in and binds the factory. Each
 * test fills an argument, opens the dialog and waits for frames to pass, because both creation and
 * the crystal block finish later than the call.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "services/backend/ServerApi.h"
#include "src/addressable/AssetLoader.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/injection/InjectionExtension.h"
#include "src/shop/RewardConfirmationDialogAsyncFactory.h"
#include "src/shop/purchase/PurchaseTemplates.h"
#include "src/shop/purchase/RewardConfirmationDialog.h"
#include "src/shop/purchase/RewardConfirmationListItem.h"
#include "src/ui/DialogParts.h"
#include "src/ui/UIRoot.h"
#include "tests/home/HomeScreenFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::Testing {
namespace {

// The shipped sprites (the icons the rows and the ticket load), listed in the test catalog.
void AddShippedSprites(const std::function<void(const std::string&, const std::string&, const std::string&)>& add) {
    std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
    const auto catalog = nlohmann::json::parse(shipped);
    // Sprites without a file entry are skipped, since there would be no path to hand on; other
    // asset types are left to the tests that need them.
    for (const auto& asset : catalog.at("assets"))
        if (asset.at("type") == "Sprite" && asset.contains("file"))
            add(asset.at("address").get<std::string>(), "Sprite", asset.at("file").get<std::string>());
}

using Platform::Core::GameObject;
using Platform::Core::Ref;

// The reward dialog from its shipped template on the booted shell, whose catalog and balances it reads.
class RewardConfirmationDialogTest : public HomeScreenFixture {
protected:
    // The order matters: the catalog, the master data folder and the template are in place before
    // Boot, and the header scope that receives the factory is used only after the boot and the
    // login.
    void SetUp() override {
        HomeScreenFixture::SetUp();
        AddScene("Host");
        AddShippedSprites([this](const std::string& a, const std::string& t, const std::string& f) { AddCatalogAsset(a, t, f); });
        // The catalog items are joined with the shipped master data.
        MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
        AddScreen(PurchaseTemplates::RewardConfirmationDialogAddress);
        Platform::Assets::TemplateRegistry::Register(PurchaseTemplates::RewardConfirmationDialogAddress,
                                                     [] { return PurchaseTemplates::RewardConfirmationDialogTemplate(); });
        ASSERT_TRUE(Boot());
        LogIn();
        factory = std::make_shared<RewardConfirmationDialogAsyncFactory>(
            loader, Platform::Assets::AssetReference(PurchaseTemplates::RewardConfirmationDialogAddress));
        InjectionExtension::BindTemplateAssetReferenceFactoryInstance(HeaderScope(), factory).AsSingle();
    }
    // The master data folder and the template registration are static and would outlast this test,
    // so both are undone here. The loader is disposed while the shell still exists.
    void TearDown() override {
        loader->Dispose();
        HomeScreenFixture::TearDown();
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        Platform::Assets::TemplateRegistry::Unregister(PurchaseTemplates::RewardConfirmationDialogAddress);
    }

    // Returns null when the creation does not finish, fails or yields no object, so callers assert
    // on the result before using it. The search includes inactive children, which finds the dialog
    // even if its object is not shown yet.
    RewardConfirmationDialog* Open(RewardConfirmationDialogArg arg, bool stacked = true) {
        auto creation = factory->Create(std::move(arg));
        if (!RunUntilDone(creation) || creation.IsFaulted() || !creation.GetResult()) return nullptr;
        if (stacked) App::DoModal(creation.GetResult(), true);
        Settle(60);
        return creation.GetResult()->GetComponentInChildren<RewardConfirmationDialog>(true);
    }
    // The rows under the list, in order, without the hidden template.
    static std::vector<RewardConfirmationListItem*> Rows(RewardConfirmationDialog& dialog) {
        std::vector<RewardConfirmationListItem*> rows;
        for (auto* row : dialog.listContentRoot->GetComponentsInChildren<RewardConfirmationListItem>(true))
            if (row->gameObject()->activeSelf()) rows.push_back(row);
        return rows;
    }

    std::shared_ptr<AssetLoader> loader = std::make_shared<AssetLoader>();
    std::shared_ptr<RewardConfirmationDialogAsyncFactory> factory;
};

TEST_F(RewardConfirmationDialogTest, RowsStandInStepOrderAndTheCrystalBlockFollowsTheCrystalsGained) {
    // Credited on the server before the dialog opens, so that the balance it reads already holds
    // the 25.
    backend->RunServer([&](Orvik::Services::Backend::ServerApi& s) { s.AddVirtualCurrency(PlayerId(), "RC", 25); });
    RewardConfirmationDialogArg arg;
    arg.GrantedItems = {{Shipped::kLuckyBell, 5}, {Shipped::kSmokeCharm, 1}};
    // Of these three currencies only FS gets a row. That makes five rows in all: two items, one
    // currency and two redeemed ids, at positions 0-1, 2 and 3-4.
    arg.VirtualCurrencies = {{"FS", 300}, {"RC", 10}, {"TS", 4}};
    arg.RedeemIds = {{10, Shipped::kAoi}, {1, Shipped::kRen}};
    // The sum of the two redeem amounts, 10 + 1. It is passed on its own, and the block shows this
    // number.
    arg.GetRedeemCrystal = 11;
    auto* dialog = Open(arg);
    ASSERT_TRUE(dialog);
    // The block becomes visible some time after the rows, so the test waits for it. A timeout is
    // not checked here; the expectation on the same flag further down reports it.
    RunUntil([&] { return dialog->redeemCrystalObject->activeSelf(); }, 900);
    auto rows = Rows(*dialog);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2]->itemName->text(), "神玉(無償) × 300");
    EXPECT_FALSE(rows[0]->redeemCrystalImage->gameObject()->activeSelf());
    EXPECT_TRUE(rows[3]->redeemCrystalImage->gameObject()->activeSelf());
    EXPECT_EQ(rows[3]->redeemCrystalAmountText->text(), "10");
    EXPECT_EQ(rows[4]->redeemCrystalAmountText->text(), "");  // an amount of 1 keeps the template's text
    EXPECT_TRUE(dialog->redeemCrystalObject->activeSelf());
    EXPECT_EQ(dialog->getCrystalText->text(), "11");
    // A lower bound, because the account may already own crystals besides the 25 credited above.
    EXPECT_GE(std::stoi(dialog->totalCrystalText->text()), 25);
}

TEST_F(RewardConfirmationDialogTest, NoCrystalsGainedKeepsTheBlockHiddenAndBackClosesTheScreen) {
    RewardConfirmationDialogArg arg;
    // An id is redeemed but no gained amount is set. The row still appears while the block stays
    // hidden, so the block depends on the amount and not on the rows.
    arg.RedeemIds = {{10, Shipped::kAoi}};
    auto* dialog = Open(arg);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Rows(*dialog).size(), 1u);
    EXPECT_FALSE(dialog->redeemCrystalObject->activeSelf());
    // Taken before going back, because the dialog pointer must not be used once the screen is
    // destroyed.
    Ref<GameObject> root(UI::DialogParts::ScreenRootObject(dialog));
    bool transition = false;
    // The task is kept so that a timeout can report whether the back action was still running or
    // had failed.
    auto back = dialog->OnBack(transition);
    EXPECT_TRUE(RunUntil([&] { return !root; }, 600)) << back.IsCompleted() << " " << back.IsFaulted();
}

}  // namespace
}  // namespace Orvik::Testing
