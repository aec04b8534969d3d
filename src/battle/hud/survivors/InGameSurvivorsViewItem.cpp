/*
 * Binds one status item's gauges and icons to a character's events, and swaps its status part for
 * queued feed messages for a while. AttachCharacter copies the hit points and subscribes through
 * one shared disposable, which DetachCharacter clears; UpdateKillerStatus runs both and then picks
 * the gauges for the character's role. ShowFeed filters feeds and puts one job on taskQueue for
 * each accepted one, and Update advances that queue. The sub gauge has two writers, the
 * auto-unlock target through Update and the possession timer through its subscription. The boss
 * performances refill the HP gauge over time without changing the stored hit points.
 */
#include "src/battle/hud/survivors/InGameSurvivorsViewItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Time.h"
#include "platform/realtime/NetworkObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/PossessionTimer.h"
#include "src/battle/hud/CellrizedGauge.h"
#include "src/battle/hud/CellrizedGaugeElement.h"
#include "src/battle/hud/survivors/InGameAppealSubGauge.h"
#include "src/battle/hud/SceneSearch.h"
#include "src/battle/hud/widgets/NameLog.h"
#include "src/battle/world/IProgression.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/FadeBehaviour.h"
#include "src/utils/ObservableExtensions.h"

namespace Orvik::Battle {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::Ref;

namespace {

// Strictly below this share of possession time left the sub gauge blinks; at exactly a quarter it
// does not.
constexpr float SurvivorsItemBlinkLine = 0.25f;

float SurvivorsItemRatioOf(const IProgression& progression) { return progression.Progress() / progression.MaxProgress(); }

}  // namespace

InGameSurvivorsViewItem::InGameSurvivorsViewItem() : taskQueue(std::make_unique<TaskQueue>(std::numeric_limits<std::int32_t>::max(), 1)) {}

// Members not listed take their defaults, so a copy starts with no hit points, subscriptions,
// feeds or unlock target. A new authored field has to be added here, and in RemapReferences if it
// is a reference.
InGameSurvivorsViewItem::InGameSurvivorsViewItem(const InGameSurvivorsViewItem& other)
    : Behaviour(other),
      icon(other.icon),
      rollIcon(other.rollIcon),
      userName(other.userName),
      hpGauge(other.hpGauge),
      stateIcons(other.stateIcons),
      statusRoot(other.statusRoot),
      feedMessageRoot(other.feedMessageRoot),
      treasureRoot(other.treasureRoot),
      subGauge(other.subGauge),
      nameLog(other.nameLog),
      subGaugeBlinkAnimation(other.subGaugeBlinkAnimation),
      subMoveImg(other.subMoveImg),
      subOnImg(other.subOnImg),
      taskQueue(std::make_unique<TaskQueue>(std::numeric_limits<std::int32_t>::max(), 1)) {}

InGameSurvivorsViewItem::~InGameSurvivorsViewItem() = default;

// A reference left out here would stay as the copy constructor took it, pointing at whatever the
// source item points at.
void InGameSurvivorsViewItem::RemapReferences(const Platform::Core::CloneMap& map) {
    icon = map.Map(icon.get());
    rollIcon = map.Map(rollIcon.get());
    userName = map.Map(userName.get());
    hpGauge = map.Map(hpGauge.get());
    for (auto& stateIcon : stateIcons) stateIcon.iconRoot = map.Map(stateIcon.iconRoot.get());
    statusRoot = map.Map(statusRoot.get());
    feedMessageRoot = map.Map(feedMessageRoot.get());
    treasureRoot = map.Map(treasureRoot.get());
    subGauge = map.Map(subGauge.get());
    nameLog = map.Map(nameLog.get());
    subGaugeBlinkAnimation = map.Map(subGaugeBlinkAnimation.get());
    subMoveImg = map.Map(subMoveImg.get());
    subOnImg = map.Map(subOnImg.get());
}

void InGameSurvivorsViewItem::Start() {
    if (auto* gauge = hpGauge.get()) gauge->Show();
    EnqueueFirstFade();
}

// The item's first job, ahead of any feed that came before the item started.
void InGameSurvivorsViewItem::EnqueueFirstFade() {
    if (firstFadeQueued) return;
    firstFadeQueued = true;
    Ref<InGameSurvivorsViewItem> self(this);
    taskQueue->Enqueue([self](CancellationToken token) { return FadeOutFeedAndFadeInStatus(self, token); });
}

Task<> InGameSurvivorsViewItem::FadeOutFeedAndFadeInStatus(Ref<InGameSurvivorsViewItem> self, CancellationToken token) {
    if (!self) co_return;
    if (auto* feed = self->feedMessageRoot.get()) co_await feed->FadeOut();
    if (!self || token.IsCancellationRequested()) co_return;
    if (auto* status = self->statusRoot.get()) co_await status->FadeIn();
}

void InGameSurvivorsViewItem::Update() {
    // Runs before the target check, so feeds advance whether or not an automatic unlock is on
    // display.
    taskQueue->Update();
    if (!target) return;
    if (auto* gauge = subGauge.get()) gauge->SetCurrentAndProgress(SurvivorsItemRatioOf(*target));
}

void InGameSurvivorsViewItem::OnDestroy() {
    // Pending feeds end here without restoring the status part.
    taskQueue->Dispose();
    // Ends the subscriptions for good, where DetachCharacter only clears them because the item may
    // follow another character later.
    disposable.Dispose();
    if (auto* gauge = hpGauge.get()) gauge->Hide();
}

namespace {

// A character without a picture shows none instead of failing a load of nothing.
void ShowIcon(UI::AsyncSprite* sprite, const Platform::Assets::AssetReference& reference) {
    if (!sprite) return;
    if (reference.RuntimeKeyIsValid())
        sprite->Show(reference).Forget();
    else
        sprite->Clear();
}

}  // namespace

void InGameSurvivorsViewItem::SetIcons(const Platform::Assets::AssetReference& iconSprite,
                                       const Platform::Assets::AssetReference& rollIconSprite) {
    ShowIcon(icon.get(), iconSprite);
    ShowIcon(rollIcon.get(), rollIconSprite);
    auto* move = subMoveImg.get();
    auto* on = subOnImg.get();
    // Each call exchanges the two colours again, so a second call brings the authored ones back.
    if (move && on) std::swap(move->color, on->color);
}

void InGameSurvivorsViewItem::SetKillerIcons(const Platform::Assets::AssetReference& iconSprite) {
    ShowIcon(icon.get(), iconSprite);
    if (auto* treasure = treasureRoot.get()) treasure->SetActive(false);
}

void InGameSurvivorsViewItem::SetUserName(const std::string& name) {
    if (auto* text = userName.get()) text->SetText(name);
}

// Stores both values before redrawing, so the bar is not drawn with new hit points against the old
// maximum.
void InGameSurvivorsViewItem::SetHp(std::int32_t value, std::int32_t max) {
    hp = value;
    maxHp = max;
    UpdateBar();
}

void InGameSurvivorsViewItem::UpdateHp(std::int32_t value) {
    hp = value;
    UpdateBar();
}

void InGameSurvivorsViewItem::UpdateBar() {
    auto* gauge = hpGauge.get();
    if (!gauge) return;
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0. A
    // maximum of 0, as DetachCharacter sets it, shows an empty bar instead of dividing by zero.
    gauge->Configure(maxHp == 0 ? 0.0f : static_cast<float>(hp) / static_cast<float>(maxHp));
}

void InGameSurvivorsViewItem::UpdateStateIcon(Battle::CharacterStateType stateType) {
    // Remembered for DetachCharacter, which must know whether the character had escaped. A state
    // without an entry in stateIcons hides all the icons.
    currentStateType = stateType;
    for (auto& stateIcon : stateIcons)
        if (auto* root = stateIcon.IconRoot()) root->SetActive(stateIcon.stateType == stateType);
}

void InGameSurvivorsViewItem::SetActiveSubGauge(bool value) {
    if (auto* gauge = subGauge.get()) gauge->gameObject()->SetActive(value);
}

CharacterBehaviour* InGameSurvivorsViewItem::AttachedCharacter() const { return characterBehaviour.get(); }

void InGameSurvivorsViewItem::AttachCharacter(CharacterBehaviour* character) {
    characterBehaviour = character;
    hasAttached = character != nullptr;
    if (!character) return;
    SetHp(character->ActualHp(), character->MaxHp());
    // Attaching a second character without detaching the first drops the old subscriptions here,
    // so the bar does not follow two characters at once. Anything a caller adds to disposable has
    // to come after this call.
    disposable.Clear();
    // The callbacks hold a Ref instead of a bare this, so an event that arrives once the item has
    // gone finds none and does nothing.
    Ref<InGameSurvivorsViewItem> self(this);
    disposable.Add(character->OnActualHpChanged().Subscribe([self](std::int32_t value) {
        if (auto* item = self.get()) item->UpdateHp(value);
    }));
    disposable.Add(character->OnStateChanged().Subscribe([self](Battle::CharacterStateType state) {
        if (auto* item = self.get()) item->UpdateStateIcon(state);
    }));
    disposable.Add(character->OnChangedHasTreasure().Subscribe([self](bool value) {
        auto* item = self.get();
        if (auto* treasure = item ? item->treasureRoot.get() : nullptr) treasure->SetActive(value);
    }));
}

void InGameSurvivorsViewItem::DetachCharacter() {
    // Cleared before the hit points go to zero, so a later change of the old character cannot
    // refill the bar.
    disposable.Clear();
    SetHp(0, 0);
    // Only a character that was attached and has gone (or a survivor who left) lost its
    // connection; an item that never followed anybody has nobody to report.
    auto* character = characterBehaviour.get();
    // The Ref yields none both for a character that has been destroyed and for one never attached;
    // hasAttached tells the two apart. A character still present that is no survivor keeps its
    // state icon, and so does a survivor who escaped.
    if (hasAttached && (!character || character->IsSurvivor()) && currentStateType != Battle::CharacterStateType::Escaped)
        UpdateStateIcon(Battle::CharacterStateType::LostConnection);
    characterBehaviour = nullptr;
    hasAttached = false;
}

void InGameSurvivorsViewItem::UpdateKillerStatus(CharacterBehaviour* character) {
    // Detaching comes first because AttachCharacter returns early on none, before it clears
    // anything; this way an empty update still drops the old subscriptions and empties the bar.
    DetachCharacter();
    AttachCharacter(character);
    if (!character) return;
    auto* gauge = hpGauge.get();
    switch (character->CharacterRole) {
        case InGameCharacterRole::Killer:
            if (gauge) gauge->Hide();
            SetActiveSubGauge(false);
            break;
        case InGameCharacterRole::Mob: {
            if (gauge) gauge->Show();
            SetActiveSubGauge(!character->IsDivineBeast);
            if (character->IsDivineBeast) return;
            auto* timer = character->PossessionTimer();
            if (!timer) return;
            if (auto* appeal = AppealSubGauge()) appeal->ShowPossessionGauge(timer->CurrentRatio());
            // Read once, so the callback needs only the elapsed time and not the timer itself.
            const float maxTime = timer->MaxPossessionTime;
            Ref<InGameSurvivorsViewItem> self(this);
            // Added after AttachCharacter, which would have cleared it, and dropped with the
            // character's other subscriptions. With a maximum of 20, an elapsed 16 leaves 0.2,
            // which blinks; an elapsed 25 is clamped to 0.
            disposable.Add(timer->OnElapsedPossessionTimeChanged().Subscribe([self, maxTime](float elapsed) {
                // No possession time at all shows as none left.
                const float ratio = maxTime > 0.0f ? std::max(0.0f, 1.0f - elapsed / maxTime) : 0.0f;
                if (auto* item = self.get()) item->ShowPossessionRatio(ratio);
            }));
            break;
        }
        case InGameCharacterRole::ImmortalKiller:
        case InGameCharacterRole::MimicSurvivor:
            if (gauge) gauge->Show();
            SetActiveSubGauge(false);
            break;
        default:
            break;
    }
}

void InGameSurvivorsViewItem::ShowPossessionRatio(float ratio) {
    if (auto* gauge = subGauge.get()) gauge->SetCurrentAndProgress(ratio);
    auto* blink = subGaugeBlinkAnimation.get();
    if (!blink) return;
    // The IsPlaying checks make the animation start and stop only on crossing the line, instead of
    // restarting with each change of the timer.
    if (ratio < SurvivorsItemBlinkLine && !blink->IsPlaying())
        blink->Play("Default");
    else if (ratio >= SurvivorsItemBlinkLine && blink->IsPlaying())
        blink->Stop();
}

void InGameSurvivorsViewItem::ShowFeed(MasterData::FeedMessageType feedType, std::shared_ptr<Platform::Core::GameObject> feedTemplate) {
    // A type not shown before gets the lowest float, so its first feed always passes the
    // cool-down. One shown at 20 seconds is refused until 30.
    auto shownAt = feedShownAtMap.try_emplace(feedType, std::numeric_limits<float>::lowest()).first->second;
    if (Platform::Core::Time::time() < shownAt + FeedCoolDownTime) return;
    // The cool-down counts from the moment a feed is taken for display, so it does not cover one
    // still waiting; this check refuses a second of the same type meanwhile.
    if (std::any_of(feedQueue.begin(), feedQueue.end(), [feedType](const Feed& feed) { return feed.first == feedType; })) return;
    feedQueue.emplace_back(feedType, std::move(feedTemplate));
    EnqueueFirstFade();
    Ref<InGameSurvivorsViewItem> self(this);
    // The job names no feed: it takes whatever is at the front when it runs, which matches because
    // each accepted feed adds one entry and one job.
    taskQueue->Enqueue([self](CancellationToken token) -> Task<> {
        if (auto* item = self.get()) return item->ShowNextFeed(token);
        return Platform::Async::CompletedTask();
    });
}

Task<> InGameSurvivorsViewItem::ShowNextFeed(CancellationToken token) {
    // The item may be destroyed during any of the waits below, so self is checked after each of
    // them before a member is touched.
    Ref<InGameSurvivorsViewItem> self(this);
    if (feedQueue.empty()) co_return;
    // Taken out before the first wait, so the feed on display does not count among those waiting
    // when its own display time is worked out.
    auto [type, feedTemplate] = std::move(feedQueue.front());
    feedQueue.pop_front();
    // Stamped as the feed leaves the queue, so the cool-down takes over from the duplicate check
    // in ShowFeed without a gap.
    feedShownAtMap[type] = Platform::Core::Time::time();

    if (auto* status = statusRoot.get()) co_await status->FadeOut();
    if (!self || token.IsCancellationRequested()) co_return;

    Ref<Platform::Core::GameObject> instance;
    auto* feedRoot = feedMessageRoot.get();
    if (feedTemplate && feedRoot) {
        auto* copy = Platform::Core::Instantiate(feedTemplate.get(), feedRoot->transform(), false);
        copy->transform()->SetLocalScale(Platform::Math::Vector3(1.0f, 1.0f, 1.0f));
        copy->SetActive(true);
        instance = copy;
    }
    if (feedRoot) co_await feedRoot->FadeIn();
    if (!self || token.IsCancellationRequested()) co_return;

    // Each feed still waiting shortens this one: 3^(0.7^n) seconds.
    const auto waiting = static_cast<double>(feedQueue.size());
    // With none waiting this is 3 seconds, with one about 2.16 and with two about 1.71. The
    // exponent stays above zero, so the time shrinks towards 1 second however long the queue
    // grows. The count is taken once, so feeds that arrive during the wait do not shorten it.
    co_await Platform::Async::Delay(std::pow(FeedDisplayTime, std::pow(FeedReduceFactor, waiting)), token);
    if (!self) co_return;

    if (auto* root = feedMessageRoot.get()) co_await root->FadeOut();
    if (!self || token.IsCancellationRequested()) co_return;
    if (auto* object = instance.get()) Platform::Core::Object::Destroy(object);
    // The status returns only after the last feed; otherwise it would flash up between two feeds
    // in a row.
    if (feedQueue.empty())
        if (auto* status = statusRoot.get()) co_await status->FadeIn();
}

void InGameSurvivorsViewItem::EnterSkill(const Network::SkillEnterInformation& info, bool isOwner) {
    if (auto* log = nameLog.get()) log->EnterSkill(info, isOwner);
}

void InGameSurvivorsViewItem::ExitSkill(const Network::SkillEnterInformation& info) {
    if (auto* log = nameLog.get()) log->ExitSkill(info);
}

void InGameSurvivorsViewItem::SetAutoUnlocker(const std::string& labelName, std::shared_ptr<const IProgression> newTarget) {
    auto* appeal = AppealSubGauge();
    if (newTarget) {
        target = newTarget;
        SetActiveSubGauge(true);
        if (appeal) appeal->ShowAutoUnlocker(labelName, newTarget, SurvivorsItemRatioOf(*newTarget));
        return;
    }
    // Read before the target is released, so the big gauge ends on the last progress reached, such
    // as 0.75 for 30 of 40. Without an earlier target it ends on 0.
    const float ratio = target ? SurvivorsItemRatioOf(*target) : 0.0f;
    if (appeal) appeal->ShowAutoUnlocker(labelName, nullptr, ratio);
    target.reset();
    SetActiveSubGauge(false);
}

InGameAppealSubGauge* InGameSurvivorsViewItem::AppealSubGauge() {
    // A search that finds nothing is not remembered, so the next call searches again; callers have
    // to cope with none.
    if (!appealSubGauge) appealSubGauge = SceneSearch::FindFirst<InGameAppealSubGauge>();
    return appealSubGauge.get();
}

Task<> InGameSurvivorsViewItem::PlayBossPerformance(CharacterBehaviour* immortalKiller, float transformationTime) {
    if (auto* gauge = hpGauge.get()) {
        gauge->Configure(0.0f);
        gauge->Show();
    }
    // No hit points at all refill nothing, as an empty bar does.
    const bool hasHp = immortalKiller && immortalKiller->MaxHp() != 0;
    // Worked out before the animation starts, so the character is not needed while it runs and the
    // goal stays fixed. With 300 of 400 hit points the bar climbs from 0 to 0.75.
    const float ratio = hasHp ? static_cast<float>(immortalKiller->ActualHp()) / static_cast<float>(immortalKiller->MaxHp()) : 0.0f;
    return PlayHpRecoveryAnimation(ratio, transformationTime, Platform::Async::GetCancellationTokenOnDestroy(this));
}

Task<> InGameSurvivorsViewItem::PlayStunRecoveryAnimation(float transformationTime) {
    // Fills the bar completely, whatever the stored hit points are.
    return PlayHpRecoveryAnimation(1.0f, transformationTime, Platform::Async::GetCancellationTokenOnDestroy(this));
}

Task<> InGameSurvivorsViewItem::PlayHpRecoveryAnimation(float ratio, float animationTime, CancellationToken token) {
    // The callback keeps its own reference to the gauge and uses nothing of the item. At a t of
    // 0.5 and a ratio of 0.75 the bar stands at 0.375.
    Ref<CellrizedGauge> gauge = hpGauge;
    auto timer = ObservableExtensions::RunLerpTimer(animationTime, token, [gauge, ratio](float t) {
        if (auto* g = gauge.get()) g->Configure(ratio * t);
    });
    co_await timer;
}

}  // namespace Orvik::Battle
