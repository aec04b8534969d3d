#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/home/menu/MenuUIView.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik::Title {
class AccountLinkDialog;
class BackupAttention;
}  // namespace Orvik::Title

namespace Orvik::Home {

// The menu's flow: each entry opens its screen above the menu; the backup runs the attention
// dialog, then the account link dialog in backup mode.
class MenuUIPresenter : public Platform::Core::Behaviour,
                        public Platform::DI::IInjectable,
                        public UI::IPresenter,
                        public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<MenuUIView> menuUIView;

    MenuUIPresenter();
    // A copy (a template's) takes the view and starts with streams of its own.
    MenuUIPresenter(const MenuUIPresenter& other);
    ~MenuUIPresenter() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override { menuUIView = map.Map(menuUIView.get()); }

    void Inject(Platform::DI::DiContainer& container) override;

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    // Closes the menu; the caller's flag is left as it was.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Awake() override;

private:
    struct Services;

    Platform::Async::Task<> StartInternal();
    Platform::Async::Task<> OpenRanking();
    Platform::Async::Task<> OpenInformation();
    Platform::Async::Task<> OpenBelongings();
    Platform::Async::Task<> OpenHistory();
    Platform::Async::Task<> OpenHelp();
    Platform::Async::Task<> OpenSettingUI();
    Platform::Async::Task<> AccountBackup();
    Platform::Async::Task<> AccountBackupDecided();
    Platform::Async::Task<> OpenSupport();
    Platform::Async::Task<> OpenBackWindow();
    Platform::Async::Task<> OpenWebView(std::string url);
    void OnBackupComplete();

    std::shared_ptr<Services> services;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    // One decide subscription and one backup-complete subscription per menu, however often the
    // backup runs: the attention dialog of the last backup press, and the dialog the refreshed
    // account info goes to.
    Platform::Core::Ref<Title::BackupAttention> backupAttention;
    std::shared_ptr<Platform::Reactive::SerialDisposable> decideSubscription;
    Platform::Core::Ref<Title::AccountLinkDialog> accountLinkDialog;
    Platform::Core::Ref<Title::AccountLinkDialog> signInSubscribedDialog;
    bool backupCompleteSubscribed = false;
};

}  // namespace Orvik::Home
