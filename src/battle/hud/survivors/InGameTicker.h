#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "src/battle/hud/widgets/TickType.h"

namespace Orvik::Battle {

class InGameTickerElement;

// The battle's message ticker: a side line of a few slots and a centre line, each starting at
// most one waiting text a frame. Texts wait in order without limit.
class InGameTicker : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::Core::Transform> placeholder;
    Platform::Core::Ref<InGameTickerElement> tickerElementTemplate;
    std::int32_t elementNum = 2;
    float displayTimeInSeconds = 3.0f;
    Platform::Core::Ref<InGameTickerElement> centerTicker;

    InGameTicker() = default;
    // The authored fields only.
    InGameTicker(const InGameTicker& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The centre line takes the types the game setting names; the side line the rest.
    void Tick(const std::string& text, TickType tickType);

    // The side-line slots in creation order.
    std::vector<InGameTickerElement*> Pool() const;
    std::size_t WaitingCount() const { return queue.size(); }
    std::size_t CenterWaitingCount() const { return centerQueue.size(); }

protected:
    void Start() override;
    void Update() override;

private:
    std::deque<std::string> queue;
    std::deque<std::string> centerQueue;
    std::vector<Platform::Core::Ref<InGameTickerElement>> pool;
};

}  // namespace Orvik::Battle
