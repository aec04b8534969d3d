#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/realtime/NetworkObject.h"
#include "tests/platform/realtime/RealtimeFixture.h"

namespace Orvik::Testing {

// A host and its clients in one engine, for stage objects the host spawns and every peer mirrors.
// Templates registered through it are unregistered after the session has gone.
class TwinsFixture : public RealtimeFixture {
protected:
    void TearDown() override {
        peers.clear();
        RealtimeFixture::TearDown();
        for (const auto& address : registered_) Platform::Assets::TemplateRegistry::Unregister(address);
        registered_.clear();
    }

    void RegisterTemplate(const std::string& address, Platform::Assets::TemplateRegistry::Builder builder) {
        Platform::Assets::TemplateRegistry::Register(address, std::move(builder));
        registered_.push_back(address);
    }

    // Spawns the template on the host and waits for every peer's copy.
    Platform::Realtime::NetworkObject* Spawn(const std::string& address) {
        auto original = Platform::Assets::TemplateRegistry::Find(address)();
        auto* object = peers[0].runner->Spawn(original->GetComponent<Platform::Realtime::NetworkObject>(),
                                              Platform::Math::Vector3(0, 0, 0), Platform::Math::Quaternion::identity());
        const auto id = object->Id();
        EXPECT_TRUE(RunUntil([&] {
            return std::all_of(peers.begin(), peers.end(), [&](auto& peer) { return peer.runner->FindObject(id); });
        }));
        return object;
    }

    // The peer's copy's component; none once that copy is gone.
    template <class T>
    T* At(int peer, const Platform::Realtime::NetworkObject* object) const {
        auto* copy = peers[peer].runner->FindObject(object->Id());
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    std::vector<Peer> peers;

private:
    std::vector<std::string> registered_;
};

}  // namespace Orvik::Testing
