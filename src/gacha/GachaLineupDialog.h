#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/gacha/GachaItemCell.h"
#include "src/gacha/TypeRateCell.h"
#include "src/masterdata/Rarity.h"
#include "src/models/DropTableModel.h"
#include "src/models/LotteryModel.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"
#include "src/ui/Tab.h"

namespace Orvik::MasterData {
class CharacterSkinMasterDataRepository;
}  // namespace Orvik::MasterData

namespace Orvik {

// What a lottery can give: one tab per line-up and, for the selected one, the rate of each kind of
// prize and the rate of every prize of each kind.
class GachaLineupDialog : public Platform::Core::Behaviour, public UI::IBack {
public:
    static constexpr const char* SSLabel = "SS";
    static constexpr const char* IconFrameLabel = "アイコン/フレーム";
    static constexpr const char* ConsumableLabel = "消費アイテム";

    // One group of prizes under one label, as a kind row and a prize block show it.
    struct Group {
        std::string label;
        // The kinds named after a rarity: characters with SS skins, and the other skin rarities.
        std::optional<MasterData::Rarity> rarity;
        std::vector<const DropTableModel::Node*> nodes;
    };

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<TypeRateCell> typeRateCellTemplate;
    Platform::Core::Ref<GachaItemCell> gachaItemCellTemplate;
    Platform::Core::Ref<Platform::Core::Transform> typeRateParent;
    Platform::Core::Ref<Platform::Core::Transform> gachaItemRatePrent;
    Platform::Core::Ref<UI::Tab> tab;
    Platform::Core::Ref<Platform::UI::Button> closeButton;

    GachaLineupDialog();
    // A copy takes the authored fields; its rows and tables are its own.
    GachaLineupDialog(const GachaLineupDialog& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Ends when the fade-in has finished.
    Platform::Async::Task<> Show(std::vector<LineUps> lineupList, std::map<std::string, DropTableModel> dropTables);
    Platform::Async::Task<> Hide();
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCloseButtonClicked() const;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    // The rate as shown: floored to five decimals.
    static std::string RateText(float rate);
    // The kinds of a table in the order they are listed, empty ones left out. Skin rarities come
    // from `skinRarity` (by skin id); an id it lacks fails.
    static std::vector<Group> Kinds(const DropTableModel& table, const std::map<std::string, MasterData::Rarity>& skinRarity);
    // A bundle's contents, one per item id, in order of first appearance.
    static std::vector<std::shared_ptr<const CatalogItemModel>> DistinctContents(const CatalogItemModel& item);

    const std::vector<Platform::Core::Ref<TypeRateCell>>& TypeRateCellList() const { return typeRateCellList; }
    const std::vector<Platform::Core::Ref<GachaItemCell>>& ItemRateCellList() const { return itemRateCellList; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> ChangeTab(std::string lineUpId);
    Platform::Async::Task<> CreateItemCell(std::shared_ptr<const DropTableModel> table, Group group, Platform::Async::CancellationToken cancellation);
    void ClearCells();

    std::vector<Platform::Core::Ref<TypeRateCell>> typeRateCellList;
    std::vector<Platform::Core::Ref<GachaItemCell>> itemRateCellList;
    std::vector<LineUps> lineupList;
    std::map<std::string, DropTableModel> dropTables;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository;
    std::shared_ptr<Platform::Async::CancellationTokenSource> tabCts;
    bool subscribed = false;
};

}  // namespace Orvik
