/*
 * Runs the skill stairs screen as a chain of coroutines. Injection supplies the services and
 * releases the start-up, which reads the character, fills the view and then subscribes to its
 * learn, level-up and reset signals. Each of those sends a backend request, clears the cached data
 * it made stale, reads the character again and redraws. The presenter can be destroyed during any
 * wait, so the coroutines hold a Ref to it and test that before using members again; services
 * needed after a wait are first copied to locals.
 */
#include "src/characters/skillstairs/SkillStairsPresenter.h"

#include <vector>

#include "platform/async/ComponentCancellation.h"
#include "platform/core/Debug.h"
#include "platform/core/Scene.h"
#include "platform/reactive/Operators.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/app/App.h"
#include "src/app/AppInstaller.h"
#include "src/characters/skillstairs/SkillStairsView.h"
#include "src/data/Json.h"
#include "src/data/TitleDataKey.h"
#include "src/login/Authentication.h"
#include "src/login/AuthenticationException.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendSkillStairsAPI.h"
#include "src/remoteapi/BackendTitleDataAPI.h"
#include "src/repositories/ICharacterRepository.h"
#include "src/repositories/TitleDataValues.h"
#include "src/ui/LoadingBarrierScope.h"

namespace Orvik::Characters {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;
using RemoteAPI::ApiCacheClearType;

namespace {

// Built anew for each request, so a request carries the session that is current when it is sent.
// Throws when there is no authentication instance.
RemoteAPI::APIContext CurrentContext() {
    auto* auth = Authentication::Authentication::Instance();
    if (!auth) throw Authentication::AuthenticationException("Authentication is not instantiated.");
    return RemoteAPI::APIContext(auth->CurrentSession());
}

}  // namespace

void SkillStairsPresenter::RemapReferences(const Platform::Core::CloneMap& map) { view = map.Map(view.get()); }

void SkillStairsPresenter::Inject(Platform::DI::DiContainer& c) {
    context = *c.Resolve<SkillStairsUIArg>();
    characterRepository = c.Resolve<Repository::ICharacterRepository>();
    apiCacheController = c.Resolve<RemoteAPI::ApiCacheController>();
    backendTitleDataAPI = c.Resolve<RemoteAPI::BackendTitleDataAPI>();
    onCurrencyChanged = c.Resolve<Platform::Reactive::Subject<Unit>>(AppInstaller::OnCurrencyChangedId);
    // An AsyncSubject hands out its last value only on completion, and also to later subscribers.
    // Both calls are therefore needed, and Start may run before or after injection.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

void SkillStairsPresenter::Start() {
    Ref<SkillStairsPresenter> self(this);
    Platform::Reactive::AddTo(onInjected.Subscribe([self](const Unit&) {
                                  if (auto* p = self.get()) p->StartInternal().Forget();
                              }),
                              this);
}

// Touches no member after its first wait: the repository and id are local copies, so the read can
// finish even if the presenter is gone. Callers must check their own Ref afterwards.
Task<std::optional<CharacterModel>> SkillStairsPresenter::SelectCharacter() {
    UI::LoadingBarrierScope scope("通信中...");
    auto repository = characterRepository;
    const auto id = context->CharacterId;
    if (!id.IsEmpty()) {
        auto read = repository->Get(id.ToString());
        co_return co_await read;
    }
    auto readAll = repository->GetAll();
    auto all = co_await readAll;
    if (all.empty()) co_return std::nullopt;
    co_return std::move(all.front());
}

// Order matters here: the profile and stairs are set before the signals are connected, and the
// fade comes last, so the screen appears already filled and able to respond.
Task<> SkillStairsPresenter::StartInternal() {
    Ref<SkillStairsPresenter> self(this);
    auto select = SelectCharacter();
    auto character = co_await select;
    if (!self) co_return;
    if (!character) {
        auto leave = Leave(context->CharacterId.IsEmpty() ? "listed" : context->CharacterId.ToString());
        co_await leave;
        co_return;
    }
    auto* v = view.get();
    if (!v) co_return;
    auto profile = v->SetCharacterProfile(*character->CharacterMasterData());
    co_await profile;
    // The view is fetched again because it may have been destroyed while the profile was loading,
    // even if the presenter was not.
    if (!self || !(v = view.get())) co_return;
    v->SetSkillStairs(character->SkillStairs(), character->SkillPoint());

    // Taken from the character that was read, not from the argument, whose id may be empty.
    const auto id = character->Id().ToString();
    Platform::Reactive::AddTo(v->OnLearnSkill().Subscribe([self, id](const SkillModel& skill) {
                                  if (auto* p = self.get()) p->GrowthSkillStairs(id, skill.Id(), 1).Forget();
                              }),
                              this);
    Platform::Reactive::AddTo(v->OnLevelUpSkill().Subscribe([self, id](const SkillStairsView::LevelChange& change) {
                                  if (auto* p = self.get()) p->GrowthSkillStairs(id, change.first.Id(), change.second).Forget();
                              }),
                              this);
    Platform::Reactive::AddTo(v->OnReset().Subscribe([self, id](const Unit&) {
                                  if (auto* p = self.get()) p->ResetSkillStairs(id).Forget();
                              }),
                              this);
    started = true;
    auto fade = v->FadeIn();
    co_await fade;
}

// The ids are taken by value so that they live in the coroutine's frame; references to the
// caller's strings could dangle after the first wait.
Task<> SkillStairsPresenter::GrowthSkillStairs(std::string characterId, std::string skillId, std::int32_t level) {
    Ref<SkillStairsPresenter> self(this);
    UI::LoadingBarrierScope scope("通信中...");
    auto cache = apiCacheController;
    auto growth = RemoteAPI::BackendSkillStairsAPI::Growth(CurrentContext(), characterId, skillId, level);
    const auto result = co_await growth;
    // The re-read shows whatever the backend applied, so the status is not examined.
    Platform::Core::Debug::Log(result.ToString());
    // Cleared before the re-read, which could otherwise return the old stairs, and before the Ref
    // check, because the cached data is stale even when this screen has closed.
    cache->Clear(ApiCacheClearType::SkillStairsUpdated);
    if (!self) co_return;
    auto select = SelectCharacter();
    auto character = co_await select;
    if (!self) co_return;
    if (!character) {
        auto leave = Leave(characterId);
        co_await leave;
        co_return;
    }
    // Refers into the local character, which stays in the coroutine's frame throughout the
    // performance.
    const auto& stairs = character->SkillStairs();
    // The performance plays before the final redraw, and is skipped when the new stairs have no
    // head step.
    if (const auto* head = stairs.HeadStep(); head && view) {
        auto performance = view->PlayGrowthPerformance(stairs, head->Index());
        co_await performance;
        if (!self) co_return;
    }
    if (auto* v = view.get()) v->SetSkillStairs(stairs, character->SkillPoint());
}

// The price is read first because the question shows it. Declining ends here, before any request
// to reset is sent or any cache is cleared.
Task<> SkillStairsPresenter::ResetSkillStairs(std::string characterId) {
    Ref<SkillStairsPresenter> self(this);
    auto cache = apiCacheController;
    auto currency = onCurrencyChanged;
    auto readPrice = GetResetPrice();
    const auto price = co_await readPrice;
    if (!self) co_return;
    std::string message = ResetMessage;
    // Puts the price in place of the three characters "{0}": a price of 300 gives "神玉を300個消費して…".
    // The message must keep that marker, since replace throws std::out_of_range when find has no
    // match.
    message.replace(message.find("{0}"), 3, std::to_string(price.Price));
    auto ask = App::Confirm(ResetTitle, message);
    const bool confirmed = co_await ask;
    if (!self || !confirmed) co_return;

    // Opened only after the answer, so this barrier is not up while the confirmation waits for the
    // player.
    UI::LoadingBarrierScope scope("通信中...");
    auto reset = RemoteAPI::BackendSkillStairsAPI::Reset(CurrentContext(), characterId);
    const auto result = co_await reset;
    Platform::Core::Debug::Log(result.ToString());
    cache->Clear(ApiCacheClearType::Purchased);
    cache->Clear(ApiCacheClearType::SkillStairsUpdated);
    cache->Clear(ApiCacheClearType::SkillSlotUpdated);
    if (!self) co_return;
    auto select = SelectCharacter();
    auto character = co_await select;
    if (!self) co_return;
    if (!character) {
        auto leave = Leave(characterId);
        co_await leave;
        co_return;
    }
    if (auto* v = view.get()) v->SetSkillStairs(character->SkillStairs(), character->SkillPoint());
    // Comes after the Purchased cache is cleared, so listeners that read again do not get the
    // entries from before the reset.
    if (currency) currency->OnNext(Unit{});
}

Task<> SkillStairsPresenter::Leave(std::string what) {
    Platform::Core::Debug::LogError("The skill stairs screen has no character " + what);
    Ref<SkillStairsPresenter> self(this);
    // Captured as a pointer that is only compared, so that another scene's loading does not end
    // the wait.
    auto* scene = gameObject()->scene();
    // The scene enters the history only once ready; going back before would find nothing to go to.
    auto loaded = App::Require()
                      .OnMainSceneLoaded()
                      .Where([scene](Platform::Core::Scene* loadedScene) { return loadedScene == scene; })
                      .FirstAsTask(Platform::Async::GetCancellationTokenOnDestroy(this));
    co_await loaded;
    if (!self) co_return;
    App::LoadPrevScene();
}

Task<SharedModel::SkillStairsResetPrice> SkillStairsPresenter::GetResetPrice() {
    auto api = backendTitleDataAPI;
    auto read = api->GetTitleData(CurrentContext());
    const auto titleData = co_await read;
    // A reference into the title data, which the local titleData keeps alive until the parse is
    // done.
    const auto& text = Repository::TitleDataValues::Require(*titleData, std::string(SharedModels::TitleDataKey::SkillStairsResetPrice));
    co_return Repository::TitleDataValues::Parse<SharedModel::SkillStairsResetPrice>(text);
}

}  // namespace Orvik::Characters
