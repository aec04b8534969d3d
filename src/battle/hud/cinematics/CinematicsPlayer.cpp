/*
 * Stages one cinematics from start to finish: it moves the object so its pivot meets the local
 * character, plays it while the letter box fades in, hides it and fades the letter box out.
 * Everything used after a wait goes through a reference that is checked again, since the objects
 * can be destroyed in between.
 */
#include "src/battle/hud/cinematics/CinematicsPlayer.h"

#include <stdexcept>

#include "platform/async/CancellationToken.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/app/App.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/cinematics/CinematicsObject.h"
#include "src/battle/hud/cinematics/LetterBox.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;

void CinematicsPlayer::RemapReferences(const Platform::Core::CloneMap& map) { letterBox = map.Map(letterBox.get()); }

Task<> CinematicsPlayer::Play(Cinematics::CinematicsObject* cinematics, std::string missionText) {
    // Both checks come before any change, so a refused call leaves the letter box and the
    // cinematics as they were.
    if (!cinematics || cinematics->IsDestroyed()) throw std::invalid_argument("No cinematics object to play");
    auto* environment = GameEnvironment::Instance();
    auto* local = environment ? environment->LocalCharacter() : nullptr;
    if (!local) throw std::logic_error("No local character to place the cinematics at");
    const auto position = local->transform()->position();

    // The player may go with its scene while the cinematics plays.
    Ref<CinematicsPlayer> self(this);
    Ref<Cinematics::CinematicsObject> object(cinematics);
    Ref<GameObject> objectRoot(cinematics->gameObject());
    // Not awaited, so the fade runs alongside the cinematics.
    if (auto* box = letterBox.get()) box->FadeIn().Forget();
    if (auto* pivot = cinematics->Pivot()) {
        auto* moved = cinematics->transform();
        // Shifts the whole object by the pivot's distance to the character: with the object at 10,
        // the pivot at 12 and the character at 50, it moves by 38 to 48 and the pivot lands on 50.
        moved->SetPosition(moved->position() + (position - pivot->position()));
    }
    cinematics->gameObject()->SetActive(true);
    try {
        co_await cinematics->Play(std::move(missionText));
    } catch (const Platform::Async::OperationCanceledException&) {
        // Its waits end with the object; say so rather than report a cancellation nobody asked for.
        if (!object.get()) throw std::runtime_error("The cinematics object was destroyed before it finished");
        throw;
    }

    auto hide = [objectRoot]() -> Task<> {
        if (auto* go = objectRoot.get()) go->SetActive(false);
        co_return;
    };
    // With an App the hiding is handed to its transition; without one it happens directly.
    if (App::Instance()) co_await App::Transit(hide);
    else co_await hide();
    // This player may be gone by now, so its letter box is reached only through self.
    if (auto* player = self.get())
        if (auto* box = player->letterBox.get()) box->FadeOut().Forget();
}

}  // namespace Orvik::Battle
