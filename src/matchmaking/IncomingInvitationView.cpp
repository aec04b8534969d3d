#include "src/matchmaking/IncomingInvitationView.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/reactive/Disposables.h"
#include "src/matchmaking/IncomingInvitationListItem.h"
#include "src/remoteapi/EntityWithLineageExtension.h"
#include "src/remoteapi/GroupInvitationExtension.h"
#include "src/ui/DialogParts.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {

// Rows stack down from the top of their list, a row's height apart.
void PlaceRow(Platform::Core::GameObject* row, Platform::Core::GameObject* list, std::size_t index) {
    auto* rect = row->GetComponent<Platform::UI::RectTransform>();
    auto* listRect = list->GetComponent<Platform::UI::RectTransform>();
    if (!rect || !listRect) return;
    const float height = rect->sizeDelta().y;
    rect->SetAnchoredPosition({0.0f, listRect->sizeDelta().y / 2.0f - height / 2.0f - static_cast<float>(index) * height});
}

Task<> FillRow(IncomingInvitationView::NameReader readName, Ref<IncomingInvitationListItem> row,
               IncomingInvitationView::Invitation invitation) {
    if (!row || !readName) co_return;
    const std::string inviter = RemoteAPI::EntityWithLineageExtension::BackendId(invitation.InvitedByEntity);
    auto reading = readName(inviter);
    const std::string name = co_await reading;
    // The list may have been cleared meanwhile.
    if (auto* target = row.get()) target->Set(name, RemoteAPI::GroupInvitationExtension::CreatedAt(invitation));
}

}  // namespace

IncomingInvitationView::IncomingInvitationView(const IncomingInvitationView& other)
    : Behaviour(other),
      fader(other.fader),
      contentRoot(other.contentRoot),
      itemTemplate(other.itemTemplate),
      closeButton(other.closeButton),
      noItemTextRoot(other.noItemTextRoot) {}

void IncomingInvitationView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    contentRoot = map.Map(contentRoot.get());
    itemTemplate = map.Map(itemTemplate.get());
    closeButton = map.Map(closeButton.get());
    noItemTextRoot = map.Map(noItemTextRoot.get());
}

void IncomingInvitationView::Awake() {
    if (auto* row = itemTemplate.get()) row->gameObject()->SetActive(false);
}

void IncomingInvitationView::Update() { taskQueue_.Update(); }

void IncomingInvitationView::OnDestroy() { taskQueue_.Dispose(); }

Task<> IncomingInvitationView::Show() { return UI::DialogParts::Fade(fader, true); }
Task<> IncomingInvitationView::Hide() { return UI::DialogParts::Fade(fader, false); }

Task<> IncomingInvitationView::HideAndDestroy() {
    return UI::DialogParts::FadeOutAndDestroy(fader, UI::DialogParts::ScreenRootObject(this));
}

void IncomingInvitationView::Clear() {
    const bool hadRows = !items_.empty();
    for (const auto& item : items_) {
        if (auto* row = item.get()) Platform::Core::Object::Destroy(row->gameObject());
    }
    items_.clear();
    if (hadRows) CountChanged();
}

void IncomingInvitationView::Add(Invitation invitation, const std::string& loadingText) {
    auto* original = itemTemplate.get();
    auto* root = contentRoot.get();
    if (!original || !root) return;
    auto* row = Platform::Core::Instantiate(original, root->transform());
    PlaceRow(row->gameObject(), root, items_.size());
    items_.emplace_back(row);
    row->gameObject()->SetActive(true);
    CountChanged();
    row->Loading(loadingText);

    auto accept = onAccept_;
    auto decline = onDecline_;
    Platform::Reactive::AddTo(row->OnAcceptButtonClicked().Subscribe([accept, invitation](const Unit&) mutable { accept.OnNext(invitation); }),
                              row);
    Platform::Reactive::AddTo(
        row->OnDeclineButtonClicked().Subscribe([decline, invitation](const Unit&) mutable { decline.OnNext(invitation); }), row);

    Ref<IncomingInvitationListItem> rowRef(row);
    auto readName = readName_;
    taskQueue_.Enqueue([readName, rowRef, invitation](Platform::Async::CancellationToken) {
        return FillRow(readName, rowRef, invitation);
    });
}

void IncomingInvitationView::CountChanged() {
    if (auto* notice = noItemTextRoot.get()) notice->SetActive(items_.empty());
}

Observable<Unit> IncomingInvitationView::OnCloseButtonClicked() const { return UI::DialogParts::Clicks(closeButton); }

}  // namespace Orvik
