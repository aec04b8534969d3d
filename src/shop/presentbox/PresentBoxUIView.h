#pragma once
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "src/shop/presentbox/PresentBoxHistoryModel.h"
#include "src/shop/presentbox/PresentBoxItemModel.h"

namespace Orvik::UI {
class FadeBehaviour;
class Tab;
}  // namespace Orvik::UI

namespace Orvik::Shop {

class PresentBoxListItem;

// The present box's widgets: the two tabs over one list of rows, the count still to receive and
// the buttons. It shows what it is given and reports clicks.
class PresentBoxUIView : public Platform::Core::Behaviour {
public:
    static constexpr const char* PresentTab = "PresentList";
    static constexpr const char* HistoryTab = "History";
    static constexpr int MaxReceivedCountDisplayUpperLimit = 99;

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::UI::Button> allReceiveButton;
    Platform::Core::Ref<PresentBoxListItem> itemTemplate;
    Platform::Core::Ref<Platform::Core::Transform> presentListTransform;
    Platform::Core::Ref<UI::Tab> selectTab;
    Platform::Core::Ref<Platform::Core::GameObject> notReceivedNotice;
    Platform::Core::Ref<Platform::UI::Text> notReceivedCountText;
    Platform::Core::Ref<Platform::Core::GameObject> plusMark;
    Platform::Core::Ref<Platform::UI::ScrollRect> presentScrollRect;
    Platform::Core::Ref<Platform::UI::ScrollRect> historyScrollRect;
    Platform::Core::Ref<Platform::Core::GameObject> notPresentText;
    Platform::Core::Ref<Platform::Core::GameObject> notHistoryText;

    PresentBoxUIView() = default;
    PresentBoxUIView(const PresentBoxUIView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCloseButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnAllReceiveButtonClicked() const;
    Platform::Reactive::Observable<std::string> OnTabSelected() const { return onTabSelected; }
    // The instance id of the present whose receive button was clicked.
    Platform::Reactive::Observable<std::string> OnReceiveButtonClicked() const { return onReceiveButtonClicked; }

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();

    // Every row goes; both empty texts hide.
    void Clear();
    void AddItem(const PresentBoxItemModel& model);
    void AddItem(const PresentBoxHistoryModel& model);
    void SetNotPresentText(bool visible);
    void SetNotHistoryText(bool visible);
    // Hidden at 0; above 99 it reads "99" with the plus mark.
    void SetNotRecievedCount(int count);
    void SetAllReceiveButtonEnabled(bool enabled);
    void ResetScrollPosition();
    // The all-receive button belongs to the present list only.
    void ShowPresentBoxList();
    void ShowHistoryList();

    const std::vector<Platform::Core::Ref<PresentBoxListItem>>& ListItems() const { return listItems; }

protected:
    void Awake() override;

private:
    PresentBoxListItem* NewRow();

    Platform::Reactive::Subject<std::string> onReceiveButtonClicked;
    Platform::Reactive::Subject<std::string> onTabSelected;
    std::vector<Platform::Core::Ref<PresentBoxListItem>> listItems;
};

}  // namespace Orvik::Shop
