/*
 * Keeps the messages in a capped list and builds a row of UI objects for each on request. Add and
 * Clear touch only the list, so the rows follow at the next Refresh, which drops the old ones and
 * lays out new ones. Close just sets the UI manager's status.
 */
#include "platform/scenario/BacklogManager.h"

#include "platform/core/Transform.h"
#include "platform/scenario/ScenarioUiManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform::Scenario {

namespace {
constexpr float kRowHeight = 90.0f;
constexpr float kRowWidth = 1400.0f;
}  // namespace

void BacklogManager::RemapReferences(const Platform::Core::CloneMap& map) {
    content = map.Map(content.get());
    uiManager = map.Map(uiManager.get());
}

void BacklogManager::Add(Entry entry) {
    entries_.push_back(std::move(entry));
    if (entries_.size() > kMaxEntries) entries_.erase(entries_.begin());
}

void BacklogManager::Clear() { entries_.clear(); }

void BacklogManager::Refresh() {
    auto* parent = content.get();
    if (!parent) return;
    // Collected before the first is destroyed, so the child list isn't walked while it may change.
    std::vector<Platform::Core::GameObject*> old;
    for (int i = 0; i < parent->transform()->childCount(); ++i) old.push_back(parent->transform()->GetChild(i)->gameObject());
    for (auto* child : old) {
        child->SetActive(false);
        Platform::Core::Object::Destroy(child);
    }
    float y = 0.0f;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto* row = Platform::Core::GameObject::Create("Row" + std::to_string(i), parent->transform());
        auto* rect = row->AddComponent<Platform::UI::RectTransform>();
        rect->SetSizeDelta({kRowWidth, kRowHeight});
        rect->SetAnchoredPosition({0.0f, y});
        auto* text = row->AddComponent<Platform::UI::Text>();
        const auto& entry = entries_[i];
        // Without a speaker the text stands bare; speaker A with text hi gives A「hi」.
        text->SetText(entry.speaker.empty() ? entry.text : entry.speaker + "「" + entry.text + "」");
        text->raycastTarget = false;
        // Later rows go further down: 0, -90, -180 for the first three.
        y -= kRowHeight;
    }
}

void BacklogManager::Close() {
    if (auto* manager = uiManager.get()) manager->SetStatus(ScenarioUiStatus::Default);
}

}  // namespace Platform::Scenario
