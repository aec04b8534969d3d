/*
 * Turns a typed member function into a remote call. Calling the object hands Invoke one function
 * that encodes the arguments and one that runs the body on this peer, while Receive decodes the
 * arguments of an arriving call. Both paths end in Run, which lets the owner hold the call before
 * running it. Args alone fixes the argument layout, so the peers must declare the same types in
 * the same order.
 */
#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/RpcBase.h"

namespace Platform::Realtime {

// A remote call taking Args, whose body is a member function of its behaviour, with or without a
// leading `const RpcInfo&`:
//
//     Rpc<PlayerRef> RPC_C2S_NotifyInitialized{this, "RPC_C2S_NotifyInitialized", RpcSources::All,
//                                             RpcTargets::StateAuthority, &Session::OnNotifyInitialized};
//     RPC_C2S_NotifyInitialized(Runner()->LocalPlayer());
template <class... Args>
class Rpc : public RpcBase {
public:
    using Body = std::function<void(NetworkBehaviour&, const RpcInfo&, std::decay_t<Args>...)>;

    // Both constructors wrap the member function into the same Body signature; this one drops the
    // RpcInfo.
    template <class Owner>
    Rpc(Owner* owner, std::string name, RpcSources sources, RpcTargets targets, void (Owner::*body)(Args...))
        : RpcBase(owner, std::move(name), sources, targets),
          body_([body](NetworkBehaviour& self, const RpcInfo&, std::decay_t<Args>... args) {
              (static_cast<Owner&>(self).*body)(std::move(args)...);
          }) {
        CheckTarget(targets);
    }
    template <class Owner>
    Rpc(Owner* owner, std::string name, RpcSources sources, RpcTargets targets,
        void (Owner::*body)(const RpcInfo&, Args...))
        : RpcBase(owner, std::move(name), sources, targets),
          body_([body](NetworkBehaviour& self, const RpcInfo& info, std::decay_t<Args>... args) {
              (static_cast<Owner&>(self).*body)(info, std::move(args)...);
          }) {
        CheckTarget(targets);
    }
    // The body receives its behaviour as a parameter instead of capturing it, so a copied call
    // runs on what its own Owner() returns.
    Rpc(const Rpc& other) = default;

    void operator()(const std::decay_t<Args>&... args) {
        PlayerRef target;
        if constexpr (sizeof...(Args) > 0) target = FirstPlayer(args...);
        // The lambdas refer to `args`, so they are valid only until this call returns. The tuple
        // copies the arguments because Run may keep them longer.
        Invoke(
            target, [&](NetworkWriter& w) { (NetworkCodec<std::decay_t<Args>>::Write(w, args), ...); },
            [&](const RpcInfo& info) { Run(info, std::tuple<std::decay_t<Args>...>(args...)); });
    }

    // The whole message as it travels: header, then the arguments.
    std::vector<std::uint8_t> Encode(const std::decay_t<Args>&... args) const {
        NetworkWriter w;
        WriteHeader(w);
        (NetworkCodec<std::decay_t<Args>>::Write(w, args), ...);
        return w.Take();
    }
    std::size_t MessageSize(const std::decay_t<Args>&... args) const { return Encode(args...).size(); }

    void Receive(NetworkReader& r, const DecodeContext& context, const RpcInfo& info) override {
        // Braces read the arguments left to right.
        std::tuple<std::decay_t<Args>...> arguments{NetworkCodec<std::decay_t<Args>>::Read(r, context)...};
        // Refused before Run, so the body does not see a message whose arguments do not match its
        // length.
        if (!r.AtEnd()) throw MalformedMessageException(Name() + " carries bytes after its arguments");
        Run(info, std::move(arguments));
    }

private:
    // The owner may hold the body for later (NetworkBehaviour::HoldRemoteCall); else it runs now.
    void Run(const RpcInfo& info, std::tuple<std::decay_t<Args>...> arguments) {
        // Owns the arguments but only points at this Rpc, so a held call must not outlive the
        // behaviour. It is to be run once: the body receives the arguments by move.
        std::function<void()> run = [this, info, arguments = std::move(arguments)]() mutable {
            std::apply([&](auto&... a) { body_(Owner(), info, std::move(a)...); }, arguments);
        };
        if (!Owner().HoldRemoteCall(*this, run)) run();
    }

    // `targets` is a runtime value, so a wrong declaration throws while its behaviour is being
    // constructed, not at the first call.
    static void CheckTarget(RpcTargets targets) {
        if (targets == RpcTargets::Player) {
            static_assert(sizeof...(Args) == 0 || true);
            if constexpr (sizeof...(Args) == 0) {
                throw std::invalid_argument("a call to one player takes that player as its first argument");
            } else if constexpr (!std::is_same_v<std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>,
                                                 PlayerRef>) {
                throw std::invalid_argument("a call to one player takes that player as its first argument");
            }
        }
    }
    template <class First, class... Rest>
    static PlayerRef FirstPlayer(const First& first, const Rest&...) {
        // Goes by type alone, whatever the targets: an Rpc<PlayerRef> to the state authority also
        // passes its argument on as the target.
        if constexpr (std::is_same_v<First, PlayerRef>) return first;
        else return PlayerRef{};
    }

    Body body_;
};

}  // namespace Platform::Realtime
