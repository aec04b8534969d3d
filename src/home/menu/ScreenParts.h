#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/assets/AssetReference.h"
#include "platform/di/DiContainer.h"
#include "src/app/HeaderFooterMode.h"
#include "src/injection/InjectionExtension.h"
#include "src/ui/AbstractRootUIInstaller.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/UITemplates.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Home {

// The pieces the home screens' templates are built from, as their serialized templates would read.
class ScreenParts {
public:
    using Template = UI::UITemplates::Template;
    using Vector2 = Platform::Math::Vector2;

    // A rectangle under `parent`.
    static Platform::Core::GameObject* Node(const std::string& name, Platform::Core::GameObject* parent, Vector2 size,
                                            Vector2 position = {});
    static Platform::UI::Text* Label(const std::string& name, Platform::Core::GameObject* parent, const std::string& text, Vector2 size,
                                     Vector2 position);
    static Platform::UI::Button* MakeButton(const std::string& name, Platform::Core::GameObject* parent, const std::string& caption,
                                            Vector2 position, Vector2 size = {320.0f, 100.0f});
    // A screen canvas root with its UI root, its modes, and a fade of its whole alpha (0.2 seconds)
    // that starts hidden and closed to input.
    static Template Screen(const std::string& name, HeaderMode headerMode, FooterMode footerMode, UI::FadeBehaviour** fader);
    // What a screen's installer binds: its factory over the installer's own loader, as a single
    // instance with injection. The factory (with every screen it made) goes with the installer.
    template <class TFactory>
    static void BindFactory(UI::AbstractRootUIInstaller& installer, Platform::DI::DiContainer& container,
                            Platform::Assets::AssetReference templateReference) {
        std::shared_ptr<AssetLoader> loader(installer.shared_from_this(), &installer.GetAssetLoader());
        InjectionExtension::BindTemplateAssetReferenceFactoryInstance(container,
                                                                      std::make_shared<TFactory>(loader, std::move(templateReference)))
            .AsSingle();
    }
    // Asks for a screen and pushes it on the application's overlay stack, destroyed on scene
    // change; behind a loading barrier without text, closed also when asking fails, when told.
    static Platform::Async::Task<UI::UIRoot*> PushModal(std::function<Platform::Async::Task<UI::UIRoot*>()> create, bool withBarrier);
    // The alpha fade of a whole root (0.2 seconds), hidden and closed to input as built.
    static UI::FadeBehaviour* AlphaFade(Platform::Core::GameObject* root);
    // The canvas group, tween and binding such a fade drives, for a root whose own component is the
    // fade (or adds it later); hidden and closed to input.
    static void AlphaFadeParts(Platform::Core::GameObject* root);
    // A view's way out: fades out, then destroys the object of the nearest UI root at or above it.
    static Platform::Async::Task<> HideAndDestroyRoot(const Platform::Core::Ref<UI::FadeBehaviour>& fader, Platform::Core::Component& view);
};

}  // namespace Orvik::Home
