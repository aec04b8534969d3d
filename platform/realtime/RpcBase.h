#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/realtime/NetworkCodec.h"
#include "platform/realtime/PlayerRef.h"

namespace Platform::Realtime {

class NetworkBehaviour;

// Who may call a remote call.
enum class RpcSources { StateAuthority, InputAuthority, All };
// Where it runs: on the state authority (the host), on every peer, on the one player its first
// argument names (never on the host itself), or on the object's input authority.
enum class RpcTargets { StateAuthority, All, Player, InputAuthority };

// What the body of a remote call learns of its call: the sender as the host knows it (for calls
// from clients: the connection's player and the user id its authentication verified).
struct RpcInfo {
    PlayerRef Source;
    std::string SourceUserId;
    std::int32_t Tick = 0;
    bool IsInvokeLocal = false;  // ran inside the call, on the calling peer
};

// The part every remote call shares. A call is one of four routes: peer to host (sources All or
// InputAuthority, target StateAuthority), host to all, host to one player, host to the input
// authority (all three sources StateAuthority). Calls are numbered from 1 per behaviour in
// declaration order, a derived class continuing its base's numbers.
//
// The wire form is an 8-byte header (object id, behaviour index as 2 bytes, call number as 2 bytes)
// followed by the arguments in order.
class RpcBase {
public:
    static constexpr std::size_t HeaderSize = 8;

    virtual ~RpcBase() = default;
    RpcBase& operator=(const RpcBase&) = delete;

    const std::string& Name() const { return name_; }
    // 1-based, as the header carries it.
    int Number() const { return index_ + 1; }
    RpcSources Sources() const { return sources_; }
    RpcTargets Targets() const { return targets_; }
    NetworkBehaviour& Owner() const { return *owner_; }

    // Runs the body for a message that arrived and passed the runner's route checks.
    virtual void Receive(NetworkReader& r, const DecodeContext& context, const RpcInfo& info) = 0;
    // The player a host-to-one message names, read from the front of its arguments.
    static PlayerRef PeekTarget(NetworkReader arguments);

protected:
    RpcBase(NetworkBehaviour* owner, std::string name, RpcSources sources, RpcTargets targets);
    RpcBase(const RpcBase& other);

    void WriteHeader(NetworkWriter& w) const;
    // The route of one call: refuses it with a warning, runs it here at once, sends it, or both.
    void Invoke(PlayerRef target, const std::function<void(NetworkWriter&)>& writeArguments,
                const std::function<void(const RpcInfo&)>& runHere);

private:
    NetworkBehaviour* owner_;
    std::ptrdiff_t offset_;
    std::string name_;
    RpcSources sources_;
    RpcTargets targets_;
    int index_ = -1;
};

}  // namespace Platform::Realtime
