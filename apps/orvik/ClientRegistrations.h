#pragma once

namespace Orvik::Client {

// Everything the client registers at start: the transform of remote addresses, its scenes, templates, template installers, stage
// marker builders, body kinds, brains and behaviour-tree tasks. The client calls it once before it
// loads the boot scene; checks of the shipped content call it to see what the client would see.
class ClientRegistrations {
public:
    static void Register();
};

}  // namespace Orvik::Client
