#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/home/menu/BackWindowUIView.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik::Home {

// Yes restarts the application at once, without closing the window first: the restart tears the
// scenes down. No, close and the back key close the window.
class BackWindowUIPresenter : public Platform::Core::Behaviour, public UI::IPresenter, public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<BackWindowUIView> backWindowView;

    void RemapReferences(const Platform::Core::CloneMap& map) override { backWindowView = map.Map(backWindowView.get()); }

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
    void TitleBack();

protected:
    void Awake() override;
};

}  // namespace Orvik::Home
