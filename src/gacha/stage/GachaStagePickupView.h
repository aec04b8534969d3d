/*
 * Holds what is on screen for a single reveal and the state behind it: the last model, the
 * instantiated bodies and the loader for their assets. The presenter builds a Model through the
 * view model factory and awaits Configure between an item's opening timeline and its PickUp
 * timeline, so loading belongs to the sequence the player waits for. Characters and plain items
 * have separate asynchronous configuration methods, each given the whole Model. The class is also
 * a timeline event receiver, which lets a playing timeline call into it.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/cinematics/ITimelineEventReceiver.h"
#include "src/gacha/stage/CharacterModelPlaceholderSettings.h"
#include "src/gacha/stage/GachaStageGetVariationView.h"
#include "src/gacha/stage/GachaStageItemLevel.h"
#include "src/masterdata/InGameCharacterRole.h"
#include "src/masterdata/Rarity.h"

namespace Orvik {
class AssetLoader;
namespace UI {
class AsyncSprite;
}  // namespace UI
}  // namespace Orvik

namespace Orvik::GachaStage {

// The reveal of one drawn item: its bodies (near and far) or its icon, with its rarity, the
// decoration of its level, its texts, the new and added-skill marks, the crystals it turned into
// and its skin series.
class GachaStagePickupView : public Platform::Core::Behaviour, public Timeline::ITimelineEventReceiver {
public:
    using AssetReference = Platform::Assets::AssetReference;
    // Must match the state name inside the animator controllers exactly; a controller without this
    // state is passed over by PlayPoseAnimation.
    static constexpr const char* PoseStateName = "pose";

    // A self-contained value with no pointer back to the draw, so it can be copied into a
    // coroutine and kept after the call. Optional members express absence by being empty, not
    // through a reserved enum value.
    struct Model {
        MasterData::Rarity ItemRarity = MasterData::Rarity::N;
        GachaStageItemLevel ItemLevel = GachaStageItemLevel::R;
        bool IsNew = false;
        bool IsReduceStone = false;
        bool HasAdditionalSkill = false;
        AssetReference MainCharacterModelTemplate;  // none when not valid
        AssetReference SubCharacterModelTemplate;
        AssetReference ItemIcon;
        std::optional<MasterData::InGameCharacterRole> CharacterRole;
        std::string DisplayName;
        std::string SubDisplayName;
        std::string AdditionalSkillName;
        AssetReference AdditionalSkillIcon;
        std::optional<GachaStageGetVariationView::Model> GetVariationViewModel;
    };

    // Authored.
    std::map<GachaStageItemLevel, Platform::Core::Ref<Platform::Core::GameObject>> haloPlaceholderDictionary;
    // Keyed by item level, while the sprites below are keyed by rarity. The two scales are
    // separate, which is why SetItemRarity takes both values.
    std::map<GachaStageItemLevel, Platform::Core::Ref<Platform::Core::GameObject>> backgroundPlaceholderDictionary;
    std::map<MasterData::Rarity, AssetReference> rairitySpriteDictionary;
    Platform::Core::Ref<UI::AsyncSprite> rairityImage;
    Platform::Core::Ref<Platform::Core::GameObject> newMessagePlaceholder;
    Platform::Core::Ref<Platform::Core::GameObject> additionalSkillMessagePlaceholder;
    Platform::Core::Ref<Platform::Core::GameObject> itemIconPlaceholder;
    CharacterModelPlaceholderSettings characterModelPlaceholderSettings;
    std::vector<Platform::Core::Ref<Platform::Core::GameObject>> reduceStoneNodes;
    Platform::Core::Ref<Platform::Core::Behaviour> reduceStoneMask;
    Platform::Core::Ref<Platform::UI::Text> displayName;
    Platform::Core::Ref<Platform::UI::Text> subDisplayName;
    Platform::Core::Ref<Platform::UI::Text> additionalSkillName;
    Platform::Core::Ref<UI::AsyncSprite> additionalSkillIcon;
    Platform::Core::Ref<UI::AsyncSprite> itemIcon;
    Platform::Core::Ref<GachaStageGetVariationView> getVariationView;

    GachaStagePickupView();
    // Written out because the unique_ptr member deletes the implicit copy constructor, and cloning
    // needs one.
    GachaStagePickupView(const GachaStagePickupView& other);
    // Declared here and defined in the source file: destroying the unique_ptr needs the complete
    // AssetLoader, which this header only forward-declares. An inline or defaulted definition here
    // would not compile.
    ~GachaStagePickupView() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Ends when the bodies, or the icon, the skill icon and the series are loaded; a failed load
    // fails it.
    Platform::Async::Task<> Configure(Model model);
    void ResetView();
    void DestroyAllCharacterModel();
    // The model is taken by value so the coroutine frame owns it across suspensions. The presenter
    // passes a temporary, and a reference to it could dangle after the first await.
    Platform::Async::Task<> ConfigureCharacter(Model model);
    Platform::Async::Task<> ConfigureItem(Model model);
    void SetItemRarity(MasterData::Rarity rarity, GachaStageItemLevel itemLevel);
    Platform::Async::Task<> InstantiateAllCharacterModel(std::optional<MasterData::InGameCharacterRole> role, AssetReference nearReference,
                                                         AssetReference farReference);
    Platform::Async::Task<> InstantiateCharacterModel(AssetReference assetReference, Platform::Core::GameObject* placeholder,
                                                      std::optional<int> overrideLayer);
    // "pose" from its start on every active animator with a controller that has the state.
    static void PlayPoseAnimation(const std::vector<Platform::Animation::Animator*>& animators);
    void PlayUnlockVariationAnimationIfNeed();
    void OnTimelineEvent(Timeline::ITimelineEvent* timelineEvent, Timeline::TimelineEventTiming timing) override;

    // Refers to the live list, not a snapshot; copy it before awaiting anything that may replace
    // the bodies.
    const std::vector<Platform::Core::Ref<Platform::Core::GameObject>>& CharacterModels() const { return characterModels; }
    const std::optional<Model>& ViewModel() const { return viewModel; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<MasterData::InGameCharacterRole> CurrentRole() const;
    void PoseBelow(Platform::Core::GameObject* placeholder);
    void WatchPlaceholder(Platform::Core::GameObject* placeholder, bool near);

    std::vector<Platform::Core::Ref<Platform::Core::GameObject>> characterModels;
    std::unique_ptr<AssetLoader> assetLoader;
    // Empty as long as no model has been stored, so readers must test it before use.
    std::optional<Model> viewModel;
};

}  // namespace Orvik::GachaStage
