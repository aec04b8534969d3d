#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/ui/Image.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/masterdata/FeedMessageMasterData.h"
#include "src/network/SkillEnterInformation.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::UI {
class AsyncSprite;
class FadeBehaviour;
}  // namespace Orvik::UI

namespace Orvik::Battle {

class CellrizedGauge;
class CellrizedGaugeElement;
class CharacterBehaviour;
class IProgression;
class InGameAppealSubGauge;
class NameLog;

// The icon an item shows while its character is in one state.
struct StateIcon {
    Battle::CharacterStateType stateType = Battle::CharacterStateType::Default;
    Platform::Core::Ref<Platform::Core::GameObject> iconRoot;

    Battle::CharacterStateType CharacterStateType() const { return stateType; }
    Platform::Core::GameObject* IconRoot() const { return iconRoot.get(); }
};

// One status item of the survivors view: icons, name, HP gauge, state icon, treasure mark, sub
// gauge and skill log of one character, and a slot where feeds replace the status for a while.
class InGameSurvivorsViewItem : public Platform::Core::Behaviour {
public:
    static constexpr float FeedCoolDownTime = 10.0f;
    static constexpr float FeedDisplayTime = 3.0f;
    static constexpr float FeedReduceFactor = 0.7f;

    // Authored; subGauge, subGaugeBlinkAnimation and subMoveImg may be missing.
    Platform::Core::Ref<UI::AsyncSprite> icon;
    Platform::Core::Ref<UI::AsyncSprite> rollIcon;
    Platform::Core::Ref<Platform::UI::Text> userName;
    Platform::Core::Ref<CellrizedGauge> hpGauge;
    std::vector<StateIcon> stateIcons;
    Platform::Core::Ref<UI::FadeBehaviour> statusRoot;
    Platform::Core::Ref<UI::FadeBehaviour> feedMessageRoot;
    Platform::Core::Ref<Platform::Core::GameObject> treasureRoot;
    Platform::Core::Ref<CellrizedGaugeElement> subGauge;
    Platform::Core::Ref<NameLog> nameLog;
    Platform::Core::Ref<Platform::UI::SimpleAnimation> subGaugeBlinkAnimation;
    Platform::Core::Ref<Platform::UI::Image> subMoveImg;
    Platform::Core::Ref<Platform::UI::Image> subOnImg;

    InGameSurvivorsViewItem();
    // The authored fields only: a copy follows nobody and has its own queue.
    InGameSurvivorsViewItem(const InGameSurvivorsViewItem& other);
    ~InGameSurvivorsViewItem() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetIcons(const Platform::Assets::AssetReference& iconSprite, const Platform::Assets::AssetReference& rollIconSprite);
    void SetKillerIcons(const Platform::Assets::AssetReference& iconSprite);
    // The player name on the item (Object::SetName names the object itself).
    void SetUserName(const std::string& name);
    void SetHp(std::int32_t value, std::int32_t max);
    void UpdateHp(std::int32_t value);
    void UpdateBar();
    void UpdateStateIcon(Battle::CharacterStateType stateType);
    void SetActiveSubGauge(bool value);
    void AttachCharacter(CharacterBehaviour* character);
    void DetachCharacter();
    void UpdateKillerStatus(CharacterBehaviour* character);
    void ShowFeed(MasterData::FeedMessageType feedType, std::shared_ptr<Platform::Core::GameObject> feedTemplate);
    void EnterSkill(const Network::SkillEnterInformation& info, bool isOwner);
    void ExitSkill(const Network::SkillEnterInformation& info);
    void SetAutoUnlocker(const std::string& labelName, std::shared_ptr<const IProgression> target);
    Platform::Async::Task<> PlayBossPerformance(CharacterBehaviour* immortalKiller, float transformationTime);
    Platform::Async::Task<> PlayStunRecoveryAnimation(float transformationTime);
    Platform::Async::Task<> PlayHpRecoveryAnimation(float ratio, float animationTime, Platform::Async::CancellationToken token);

    CharacterBehaviour* AttachedCharacter() const;
    std::int32_t Hp() const { return hp; }
    std::int32_t MaxHp() const { return maxHp; }
    Battle::CharacterStateType CurrentStateType() const { return currentStateType; }
    const std::shared_ptr<const IProgression>& Target() const { return target; }
    // The HUD's big sub gauge: the first one in the loaded scenes, kept once found.
    InGameAppealSubGauge* AppealSubGauge();
    // Feeds waiting for their turn.
    std::size_t WaitingFeedCount() const { return feedQueue.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Feed = std::pair<MasterData::FeedMessageType, std::shared_ptr<Platform::Core::GameObject>>;
    Platform::Async::Task<> ShowNextFeed(Platform::Async::CancellationToken token);
    static Platform::Async::Task<> FadeOutFeedAndFadeInStatus(Platform::Core::Ref<InGameSurvivorsViewItem> self,
                                                            Platform::Async::CancellationToken token);
    void ShowPossessionRatio(float ratio);

    Platform::Core::Ref<CharacterBehaviour> characterBehaviour;
    bool hasAttached = false;  // a character was attached, even if it has gone since
    std::int32_t hp = 0;
    std::int32_t maxHp = 0;
    Battle::CharacterStateType currentStateType = Battle::CharacterStateType::Default;
    Platform::Reactive::CompositeDisposable disposable;
    std::unique_ptr<TaskQueue> taskQueue;
    std::deque<Feed> feedQueue;
    std::map<MasterData::FeedMessageType, float> feedShownAtMap;
    Platform::Core::Ref<InGameAppealSubGauge> appealSubGauge;
    std::shared_ptr<const IProgression> target;
};

}  // namespace Orvik::Battle
