/*
 * Default answers for the calls of the host's spawner: each throws InvalidOperationException with
 * the name of the operation. As they are not pure virtual, a derived class compiles without them,
 * and a forgotten override shows only when it is called.
 */
#include "src/network/AbstractNetworkCharacter.h"

#include "src/data/Exceptions.h"

namespace Orvik::Network {

namespace {

// [[noreturn]] tells the compiler that the callers with a return type need no return statement.
// For LoadMob the text starts with "AbstractNetworkCharacter.LoadMob".
[[noreturn]] void NotSpawnable(const char* operation) {
    throw InvalidOperationException(std::string("AbstractNetworkCharacter.") + operation +
                                    " is not answered by this character class");
}

}  // namespace

// Throws at the call itself, before there is an observable, so a subscriber's error handler does
// not see it.
Platform::Reactive::Observable<Platform::Realtime::PlayerRef> AbstractNetworkCharacter::OnSpawned() const {
    NotSpawnable("OnSpawned");
}
Platform::Reactive::Observable<Platform::Realtime::PlayerRef> AbstractNetworkCharacter::OnLoaded() const {
    NotSpawnable("OnLoaded");
}
Platform::Reactive::Observable<Platform::Realtime::PlayerRef> AbstractNetworkCharacter::OnLoadFailed() const {
    NotSpawnable("OnLoadFailed");
}
// Throws for a null sender too.
void AbstractNetworkCharacter::SetSituationEventSender(Battle::ISituationEventSender*) { NotSpawnable("SetSituationEventSender"); }
void AbstractNetworkCharacter::SetPlayerName(const std::string&) { NotSpawnable("SetPlayerName"); }
void AbstractNetworkCharacter::SetInventory(AbstractNetworkInventory*) { NotSpawnable("SetInventory"); }
void AbstractNetworkCharacter::LoadCharacter(const CharacterWithSkin&, const std::vector<NetworkSkill>&,
                                             const std::vector<NetworkSkill>&, const std::vector<std::string>&) {
    NotSpawnable("LoadCharacter");
}
void AbstractNetworkCharacter::LoadMob(const std::string&) { NotSpawnable("LoadMob"); }
void AbstractNetworkCharacter::LoadImmoralKiller(const CharacterWithSkin&) { NotSpawnable("LoadImmoralKiller"); }
void AbstractNetworkCharacter::LoadMimic(const CharacterWithSkin&) { NotSpawnable("LoadMimic"); }
// A class with nothing to announce must override this with an empty body; the default is not a
// no-op.
void AbstractNetworkCharacter::SynchronizeParameter() { NotSpawnable("SynchronizeParameter"); }
void AbstractNetworkCharacter::SetDefaultState() { NotSpawnable("SetDefaultState"); }

}  // namespace Orvik::Network
