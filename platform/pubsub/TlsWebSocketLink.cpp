/*
 * Creates the Link<true> that WebSocket's Connect uses for wss addresses and returns it as an
 * ILink, so callers need not include the stream header themselves.
 */
#include "platform/pubsub/WebSocketLinkStream.h"

namespace Platform::PubSub::Detail {

std::shared_ptr<ILink> MakeTlsLink(boost::asio::io_context& ioc, std::weak_ptr<LinkOwner> owner, std::uint64_t generation,
                                   Net::Url url, std::vector<std::string> subProtocols,
                                   const WebSocketOptions& options) {
    return std::make_shared<Link<true>>(ioc, std::move(owner), generation, std::move(url),
                                         std::move(subProtocols), options);
}

}  // namespace Platform::PubSub::Detail
