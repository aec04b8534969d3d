/*
 * Shows the present box and passes its input on: tab, close and receive events go out as
 * observables, and rows come in through AddItem. Presents and history share one list of row
 * objects, cloned from a template and stacked by their position in listItems. A redraw therefore
 * starts with Clear, which destroys the old rows and hides both empty-list texts, before new rows
 * are added or a text is shown.
 */
#include "src/shop/presentbox/PresentBoxUIView.h"

#include "platform/reactive/Disposables.h"
#include "src/shop/presentbox/PresentBoxListItem.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/Tab.h"
#include "platform/ui/RectTransform.h"

namespace Orvik::Shop {

using Platform::Core::Ref;
using Platform::Reactive::Unit;

// Takes over the authored references only; the rows already made and the event subjects are left
// out, so a copy starts with no rows and no listeners. A new authored reference has to be added
// here and in RemapReferences.
PresentBoxUIView::PresentBoxUIView(const PresentBoxUIView& other)
    : Behaviour(other),
      fader(other.fader),
      closeButton(other.closeButton),
      allReceiveButton(other.allReceiveButton),
      itemTemplate(other.itemTemplate),
      presentListTransform(other.presentListTransform),
      selectTab(other.selectTab),
      notReceivedNotice(other.notReceivedNotice),
      notReceivedCountText(other.notReceivedCountText),
      plusMark(other.plusMark),
      presentScrollRect(other.presentScrollRect),
      historyScrollRect(other.historyScrollRect),
      notPresentText(other.notPresentText),
      notHistoryText(other.notHistoryText) {}

// Without this step a cloned screen would go on driving the widgets of the screen it was copied
// from.
void PresentBoxUIView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    closeButton = map.Map(closeButton.get());
    allReceiveButton = map.Map(allReceiveButton.get());
    itemTemplate = map.Map(itemTemplate.get());
    presentListTransform = map.Map(presentListTransform.get());
    selectTab = map.Map(selectTab.get());
    notReceivedNotice = map.Map(notReceivedNotice.get());
    notReceivedCountText = map.Map(notReceivedCountText.get());
    plusMark = map.Map(plusMark.get());
    presentScrollRect = map.Map(presentScrollRect.get());
    historyScrollRect = map.Map(historyScrollRect.get());
    notPresentText = map.Map(notPresentText.get());
    notHistoryText = map.Map(notHistoryText.get());
}

void PresentBoxUIView::Awake() {
    if (auto* tab = selectTab.get()) {
        Ref<PresentBoxUIView> self(this);
        // The leading id only sets the button: nobody listens yet, the presenter loads on its own.
        Platform::Reactive::AddTo(tab->OnTabSelected().StartWith(PresentTab).Subscribe([self](const std::string& id) {
                                      auto* view = self.get();
                                      if (!view) return;
                                      if (id == PresentTab) view->ShowPresentBoxList();
                                      if (id == HistoryTab) view->ShowHistoryList();
                                      // Sent after the button has been switched, so listeners find
                                      // the view already set for the new tab.
                                      view->onTabSelected.OnNext(id);
                                  }),
                                  this);
    }
}

Platform::Reactive::Observable<Unit> PresentBoxUIView::OnCloseButtonClicked() const { return UI::DialogParts::Clicks(closeButton); }

Platform::Reactive::Observable<Unit> PresentBoxUIView::OnAllReceiveButtonClicked() const { return UI::DialogParts::Clicks(allReceiveButton); }

Platform::Async::Task<> PresentBoxUIView::Show() { return UI::DialogParts::Fade(fader, true); }

Platform::Async::Task<> PresentBoxUIView::Hide() { return UI::DialogParts::Fade(fader, false); }

void PresentBoxUIView::Clear() {
    for (auto& row : listItems) {
        // Destroys the row's whole object, not just the component; a row that is already gone
        // reads as null and is passed over.
        if (auto* item = row.get()) Platform::Core::Object::Destroy(item->gameObject());
    }
    // Also restarts the stacking, since NewRow places a row by the size of this list.
    listItems.clear();
    SetNotPresentText(false);
    SetNotHistoryText(false);
}

PresentBoxListItem* PresentBoxUIView::NewRow() {
    auto* row = Platform::Core::Instantiate(itemTemplate.get(), presentListTransform.get());
    // Rows stack down from the top of the list, a row's height apart.
    auto* rect = row->gameObject()->GetComponent<Platform::UI::RectTransform>();
    auto* list = presentListTransform.get();
    auto* listRect = list ? list->gameObject()->GetComponent<Platform::UI::RectTransform>() : nullptr;
    if (rect && listRect) {
        const float height = rect->sizeDelta().y;
        // Measured from the middle of the list: with a list 1000 high and rows of 100, the first
        // row sits at 500 - 50 = 450, the second at 350, the third at 250.
        rect->SetAnchoredPosition({0.0f, listRect->sizeDelta().y / 2.0f - height / 2.0f - static_cast<float>(listItems.size()) * height});
    }
    // Added after the position is worked out, so that the first row counts zero rows above it.
    listItems.emplace_back(row);
    return row;
}

void PresentBoxUIView::AddItem(const PresentBoxItemModel& model) {
    auto* row = NewRow();
    Ref<PresentBoxUIView> self(this);
    // The id is copied into the handler because the model is only a reference and may be gone by
    // the click. The subscription is tied to the row, not the view, so it goes when Clear destroys
    // the row.
    Platform::Reactive::AddTo(row->OnReceiveButtonClicked().Subscribe([self, id = model.InstanceId](const Unit&) {
                                  if (auto* view = self.get()) view->onReceiveButtonClicked.OnNext(id);
                              }),
                              row);
    row->gameObject()->SetActive(true);
    row->SetupItem(model);
}

// History rows use the same template and list but get no receive handler.
void PresentBoxUIView::AddItem(const PresentBoxHistoryModel& model) {
    auto* row = NewRow();
    row->gameObject()->SetActive(true);
    row->SetupHistory(model);
}

void PresentBoxUIView::SetNotPresentText(bool visible) {
    if (auto* text = notPresentText.get()) text->SetActive(visible);
}

void PresentBoxUIView::SetNotHistoryText(bool visible) {
    if (auto* text = notHistoryText.get()) text->SetActive(visible);
}

// A count at the limit is shown as it is; one above it shows the limit with the plus mark. Zero or
// less returns with the notice hidden and the text and mark untouched.
void PresentBoxUIView::SetNotRecievedCount(int count) {
    if (auto* notice = notReceivedNotice.get()) notice->SetActive(false);
    if (count < 1) return;
    if (auto* notice = notReceivedNotice.get()) notice->SetActive(true);
    const bool beyond = count > MaxReceivedCountDisplayUpperLimit;
    if (auto* text = notReceivedCountText.get()) text->SetText(std::to_string(beyond ? MaxReceivedCountDisplayUpperLimit : count));
    if (auto* mark = plusMark.get()) mark->SetActive(beyond);
}

// Only greys the button out or frees it; whether it is visible at all depends on the tab, so the
// two states do not overwrite each other.
void PresentBoxUIView::SetAllReceiveButtonEnabled(bool enabled) {
    if (auto* button = allReceiveButton.get()) button->SetInteractable(enabled);
}

// Resets both areas, so neither tab carries its old scroll position over to a new page.
void PresentBoxUIView::ResetScrollPosition() {
    if (auto* scroll = presentScrollRect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
    if (auto* scroll = historyScrollRect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void PresentBoxUIView::ShowPresentBoxList() {
    if (auto* button = allReceiveButton.get()) button->gameObject()->SetActive(true);
}

// Hides just the all-receive button, as history has nothing to receive; the rows are swapped
// later, when the presenter has loaded the history.
void PresentBoxUIView::ShowHistoryList() {
    if (auto* button = allReceiveButton.get()) button->gameObject()->SetActive(false);
}

}  // namespace Orvik::Shop
