#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/app/HeaderFooterMode.h"
#include "src/app/IFooterPresenter.h"
#include "src/app/IHeaderPresenter.h"

namespace Orvik {

// The header bar's presenter: shows the layout of a mode and reports presses of its back button.
class HeaderPresenter : public Platform::Core::Behaviour, public IHeaderPresenter {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Button> backButton;

    HeaderPresenter() = default;
    HeaderPresenter(const HeaderPresenter& other) : Behaviour(other), backButton(other.backButton) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { backButton = map.Map(backButton.get()); }

    void SetHeaderMode(HeaderMode mode) override;
    HeaderMode CurrentMode() const { return currentMode; }
    // One element per press of the back button.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnBack() const override { return onBack; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    HeaderMode currentMode = HeaderMode::Keep;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onBack;
    Platform::Reactive::DisposablePtr backClicks;
};

// The footer bar's presenter.
class FooterPresenter : public Platform::Core::Behaviour, public IFooterPresenter {
public:
    void SetFooterMode(FooterMode mode) override { currentMode = mode; }
    FooterMode CurrentMode() const { return currentMode; }

private:
    FooterMode currentMode = FooterMode::Keep;
};

}  // namespace Orvik
