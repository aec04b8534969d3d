#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Orvik {

// The attribution service's tokens of this build (settings asset "AttributionSetting"): the app
// token and one event token per event kind, by the kind's name. Loaded on first use. Main thread only.
class AttributionSetting {
public:
    static constexpr std::string_view ResourcePath = "AttributionSetting";

    // Every kind the asset must give a token for.
    static constexpr auto EventKinds = std::to_array<std::string_view>({
        "AgreeRegulation", "AgreeGameBalanceAdjustment", "CompleteFirstAssetDL", "Login",
        "CompleteHumanTutorial", "SkipHumanTutorial", "CompleteGodTutorial", "SkipGodTutorial",
        "CompleteMemoryRepairTutorial", "CompleteLootBoxTutorial", "CompleteItemTutorial",
        "CompleteLv2", "CompleteLv5", "CompleteLv10", "CompleteLv20", "CompleteLv30", "CompleteLv50",
        "CompleteLv100", "CompleteLv150", "PlayGod", "PlayHuman", "GetCharacter", "GetAvator", "BuyLootBox",
        "BuyLoginPack", "BuyBattlePass", "Revenue", "FirstBuyGemPack", "BuyGemPack0001", "BuyGemPack0002",
        "BuyGemPack0003", "BuyGemPack0004", "BuyGemPack0005", "BuyGemPack0006", "BuyGemPack0050",
        "BuyGemPack0101", "BuyGemPack0102", "BuyGemPack0103", "BuyGemPack0104", "BuyGemPack0105",
        "BuyGemPack0106",
    });

    // The loaded asset, loading it when none is cached; SettingsAssetException when it is missing,
    // lacks a kind or holds a token of the wrong form.
    static std::shared_ptr<const AttributionSetting> Instance();
    // Replaces the cached asset; null makes the next use load it again.
    static void SetInstance(std::shared_ptr<const AttributionSetting> setting);
    static std::shared_ptr<const AttributionSetting> FromJson(std::string_view json, const std::string& resourcePath);

    // 12 lowercase letters and digits.
    const std::string& AppToken() const { return appToken_; }
    // 6 lowercase letters and digits; std::out_of_range for a kind outside EventKinds.
    const std::string& Token(std::string_view kind) const;

private:
    std::string appToken_;
    std::map<std::string, std::string, std::less<>> tokens_;
};

}  // namespace Orvik
