#pragma once
#include "platform/core/GameObject.h"
#include "src/ui/UITemplates.h"

namespace Platform::Scenes {
class SceneContext;
}

namespace Orvik {

class BattleMatchMakingBackgroundPresenter;

// The line-up overlay, the battle select dialog and the background's two effects as shipped, built
// as a serialized template would be read: every field set, nothing awake.
class BattleMatchMakingLineupTemplates {
public:
    using Template = UI::UITemplates::Template;

    static constexpr const char* BattleMatchMakingResultUIAddress = "Assets/Orvik/UI/MatchMaking/BattleMatchMakingResultUI.prefab";
    static constexpr const char* BattleSelectDialogAddress = "Assets/Orvik/UI/MatchMaking/BattleSelectDialog.prefab";
    static constexpr const char* KillerEffectAddress = "Assets/Orvik/Effects/MatchMaking/KillerMaskEffect.prefab";
    static constexpr const char* SurvivorEffectAddress = "Assets/Orvik/Effects/MatchMaking/AppearanceEffect.prefab";

    // A screen root (canvas, UIRoot) with the presenter, the view, its fade and the five slots: the
    // killer's at the top, the four survivors' in a row below.
    static Template BattleMatchMakingResultUITemplate();
    // A screen root with the dialog, faded out, and its eight buttons in a column.
    static Template BattleSelectDialogTemplate();
    // The killer effect carries no composite; the appearance effect does.
    static Template KillerEffectTemplate();
    static Template SurvivorEffectTemplate();

    // Builds the background in the scene being built: its installer joins the context's installers
    // after those already listed (a screen's stream, when one binds it, comes first), and the
    // presenter with its five positions on an object of its own.
    static BattleMatchMakingBackgroundPresenter* PlaceBackground(Platform::Scenes::SceneContext& context);

    // Registers the templates above for the asset loader. Idempotent.
    static void Register();
};

}  // namespace Orvik
