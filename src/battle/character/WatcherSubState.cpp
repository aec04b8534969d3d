/*
 * Brackets the spectator view: End stops only the watcher, leaving the input view and the
 * contextual button as Start set them.
 */
#include "src/battle/character/WatcherSubState.h"

#include "src/battle/character/ICharacterStateContext.h"

namespace Orvik::Battle {

void WatcherSubState::Start() {
    Context.ShowInputView();
    Context.StartWatcher();
    Context.EnableInputButton(ButtonActionType::Contextual, false);
}

void WatcherSubState::End() { Context.StopWatcher(); }

}  // namespace Orvik::Battle
