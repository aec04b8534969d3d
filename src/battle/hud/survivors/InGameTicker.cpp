/*
 * Shows short messages on a centre line and on a pool of side slots cloned from a template. Tick
 * only sorts a text into one of two queues; Update later moves texts to lines that are not in use.
 * The two queues never help each other out, so a busy centre line does not hold up the side.
 */
#include "src/battle/hud/survivors/InGameTicker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "src/battle/hud/survivors/InGameTickerElement.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

// The queues and the pool stay empty, so a copy shows none of the source's texts and builds its
// own slots in Start.
InGameTicker::InGameTicker(const InGameTicker& other)
    : Behaviour(other),
      placeholder(other.placeholder),
      tickerElementTemplate(other.tickerElementTemplate),
      elementNum(other.elementNum),
      displayTimeInSeconds(other.displayTimeInSeconds),
      centerTicker(other.centerTicker) {}

void InGameTicker::RemapReferences(const Platform::Core::CloneMap& map) {
    placeholder = map.Map(placeholder.get());
    tickerElementTemplate = map.Map(tickerElementTemplate.get());
    centerTicker = map.Map(centerTicker.get());
}

void InGameTicker::Start() {
    auto* original = tickerElementTemplate.get();
    if (!original) return;
    for (std::int32_t i = 0; i < elementNum; ++i) {
        auto* copy = Platform::Core::Instantiate(original->gameObject(), placeholder.get());
        auto* element = copy ? copy->GetComponent<InGameTickerElement>() : nullptr;
        // A clone without the element component gets no slot, so the pool can be smaller than
        // elementNum.
        if (!element) continue;
        copy->SetActive(false);
        pool.emplace_back(element);
    }
}

void InGameTicker::Tick(const std::string& text, TickType tickType) {
    // The game setting lists the same numbers under its own type.
    const auto& centerTypes = GameSetting::CenterTickTypes();
    const bool center = std::any_of(centerTypes.begin(), centerTypes.end(), [tickType](Orvik::TickType type) {
        return static_cast<std::int32_t>(type) == static_cast<std::int32_t>(tickType);
    });
    if (center)
        centerQueue.push_back(text);
    else
        queue.push_back(text);
}

std::vector<InGameTickerElement*> InGameTicker::Pool() const {
    std::vector<InGameTickerElement*> elements;
    for (const auto& element : pool)
        if (auto* live = element.get()) elements.push_back(live);
    return elements;
}

void InGameTicker::Update() {
    if (auto* center = centerTicker.get(); center && !centerQueue.empty() && !center->IsUsing()) {
        center->SetText(centerQueue.front());
        centerQueue.pop_front();
        center->Show(displayTimeInSeconds);
    }
    // One text starts per frame: with three waiting and two free slots, the first two start on
    // successive frames and the third waits for a slot.
    if (queue.empty()) return;
    for (auto* element : Pool()) {
        if (element->IsUsing()) continue;
        element->SetText(queue.front());
        queue.pop_front();
        element->Show(displayTimeInSeconds);
        return;
    }
}

}  // namespace Orvik::Battle
