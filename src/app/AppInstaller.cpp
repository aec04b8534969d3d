/*
 * Fills the container of the application context with the services that other scenes reach through
 * it. App and Authentication are looked up among the objects of the installer's own scene, while
 * other components are put on new objects by factories. Streams are bound as Subject instances,
 * and the header and footer as lazy templates that share one AssetLoader. The last steps hand the
 * same container to the data, backend and UI repository installers and bind the pub/sub login.
 */
#include "src/app/AppInstaller.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/di/DiContainer.h"
#include "src/app/AdditionalScene.h"
#include "src/app/AuthenticationPubSubLogin.h"
#include "src/app/App.h"
#include "src/app/ApplicationServicesInstaller.h"
#include "src/app/HeaderInstaller.h"
#include "src/app/UIRepositoryBindings.h"
#include "src/behaviour/BackKeyObserver.h"
#include "src/device/RequestReviewService.h"
#include "src/injection/InjectionExtension.h"
#include "src/login/Authentication.h"
#include "src/login/CredentialRepository.h"
#include "src/shop/ReasonStringTable.h"
#include "src/strings/StringTable.h"
#include "src/ui/LoadingBarrier3D.h"
#include "src/ui/UIManager.h"

namespace Orvik {

using Platform::Core::GameObject;
using Platform::DI::DiContainer;

namespace {

// The container holds scene components by shared pointer; their objects still own them.
template <class T>
std::shared_ptr<T> Shared(T* component) {
    // The component must be non-null and already held by a shared pointer, since shared_from_this
    // throws std::bad_weak_ptr otherwise. The unchecked cast is sound because the argument is
    // already a T*.
    return std::static_pointer_cast<T>(component->shared_from_this());
}

template <class T>
std::shared_ptr<T> NewComponentOnNewGameObject(const char* name) {
    return Shared(GameObject::Create(name)->AddComponent<T>());
}

// Walks the roots of the scene that holds `near`, not of whichever scene is active, and stops at
// the first match. With a T under two roots, the earlier root wins. The result is null when there
// is none, so callers test it before Shared.
template <class T>
T* FindInScene(const GameObject* near) {
    for (auto* root : near->scene()->GetRootGameObjects())
        if (auto* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

template <class T>
void BindSubject(DiContainer& container, const Platform::Reactive::Subject<T>& subject, const char* id = nullptr) {
    // One binding covers both the Subject and its Observable side, so publishers and listeners
    // resolve the same instance.
    auto binder = container.BindInterfacesAndSelfTo<Platform::Reactive::Subject<T>, Platform::Reactive::Observable<T>>();
    // A stream of Unit says nothing about its purpose by type, so the currency stream is bound
    // under "CurrencyChanged". The other two pass no id and are told apart by their element type.
    if (id) binder.WithId(id);
    // The container gets a Subject copy-constructed from the argument, not a pointer to the
    // installer's field.
    binder.FromInstance(std::make_shared<Platform::Reactive::Subject<T>>(subject)).AsSingle();
}

}  // namespace

void AppInstaller::InstallBindings(DiContainer& container) {
    container.Bind<RequestReviewService>().AsSingle();
    // The factories below capture this raw pointer, so the installer's object must still exist
    // when they run.
    GameObject* self = gameObject();
    container.Bind<IApp>().To<App>().FromFactory([self](DiContainer&) {
        auto* app = FindInScene<App>(self);
        // A missing App shows up when the factory runs, not while the bindings are being
        // installed.
        if (!app) throw std::runtime_error("The application-context scene has no App");
        return Shared(app);
    }).AsSingle();
    container.Bind<Authentication::IAuthentication>().FromFactory([self](DiContainer&) -> std::shared_ptr<Authentication::IAuthentication> {
        auto* authentication = FindInScene<Authentication::Authentication>(self);
        if (!authentication) throw std::runtime_error("The application-context scene has no Authentication");
        return Shared(authentication);
    }).AsSingle();
    container.Bind<Authentication::CredentialRepository>().AsSingle();
    // The 3D barrier is optional: with the reference unset there is no binding at all, which is
    // why the AdditionalScene factory below uses TryResolve and skips Inject when it gets null.
    if (auto* barrier = loadingBarrier3D.get()) container.Bind<UI::LoadingBarrier3D>().FromInstance(Shared(barrier)).AsSingle();
    container.Bind<AdditionalScene>().FromFactory([](DiContainer& c) {
        auto scene = NewComponentOnNewGameObject<AdditionalScene>("AdditionalScene");
        if (auto barrier = c.TryResolve<UI::LoadingBarrier3D>()) scene->Inject(barrier.get());
        return scene;
    }).AsSingle();
    BindSubject(container, onCurrencyChanged, OnCurrencyChangedId);
    BindSubject(container, onLobbyBadgeUpdate);
    BindSubject(container, onResolutionChanged);
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<HeaderInstaller::AsyncLazy>(AssetLoader, headerUITemplateAssetReference))
        .AsSingle();
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<FooterInstaller::AsyncLazy>(AssetLoader, footerUITemplateAssetReference))
        .AsSingle();
    container.Bind<UI::UIManager>().FromFactory([](DiContainer&) { return NewComponentOnNewGameObject<UI::UIManager>("UIManager"); })
        .AsSingle()
        .NonLazy();
    // An authored table takes precedence. The fallback is loaded right here, during installation,
    // because FromInstance needs a finished object.
    auto strings = stringTable ? stringTable : StringTable::Load();
    container.Bind<StringTable>().FromInstance(strings).AsSingle().NonLazy();
    // Resolving StringTable from the container makes the reason texts use the same table as the
    // rest of the application, authored or loaded.
    container.Bind<Shop::ReasonStringTable>()
        .FromFactory([](DiContainer& c) { return std::make_shared<Shop::ReasonStringTable>(c.Resolve<StringTable>()); })
        .AsSingle()
        .NonLazy();
    container.Bind<BackKeyObserver>()
        .FromFactory([](DiContainer&) { return NewComponentOnNewGameObject<BackKeyObserver>("BackKeyObserver"); })
        .AsSingle()
        .NonLazy();

    // --- Data, backend API and device services ---
    ApplicationServicesInstaller().InstallBindings(container);
    // --- end of the data, backend API and device services ---
    // What the icons, detail popups and web views read of the repositories.
    UIRepositoryBindings::Install(container);
    // The pub/sub channels reach the login through this, so subsystem 3 needs no login layer.
    container.Bind<AzureWebPubSub::IPubSubLogin>().To<AuthenticationPubSubLogin>().FromFactory([](DiContainer&) {
        return std::make_shared<AuthenticationPubSubLogin>();
    }).AsSingle();
}

}  // namespace Orvik
