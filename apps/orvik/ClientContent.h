#pragma once

namespace Orvik::Client {

// What the client registers before its first scene: the transform of remote addresses, the scenes,
// templates and template factories of every screen, the battle's bodies, HUD, brains and tasks.
// Tests call it to run on the shipped content exactly as the client does.
void RegisterClientContent();

}  // namespace Orvik::Client
