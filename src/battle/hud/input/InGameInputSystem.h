#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/Observable.h"
#include "src/battle/hud/ButtonActionType.h"
#include "src/battle/hud/input/ButtonInteractionType.h"
#include "src/battle/hud/input/ButtonControlResolver.h"
#include "src/battle/hud/input/OrvikButtonControl.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik::Repository {
class OptionSettingRepository;
}

namespace Orvik::Battle {

// The battle scene's virtual button system: one control per action the current resolver maps,
// each updated once a frame, and the pressed state, paths and interactive flag per action.
class InGameInputSystem : public UniqueBehaviour<InGameInputSystem> {
public:
    using ButtonControlResolver = Orvik::UI::Input::ButtonControlResolver;
    using OrvikButtonControl = Orvik::UI::Input::OrvikButtonControl;
    using ButtonInteractionType = Orvik::UI::Input::ButtonInteractionType;

    InGameInputSystem() = default;
    InGameInputSystem(const InGameInputSystem& other) : UniqueBehaviour(other), optionSettingRepository(other.optionSettingRepository) {}

    void Inject(Repository::OptionSettingRepository* repository) { optionSettingRepository = repository; }

    // Both make the resolver the current one and rebuild every control (a toggled look-behind kept
    // when the stored option says so), then the input view's layout rebinds its buttons. A null
    // resolver leaves no controls.
    void Merge(std::shared_ptr<ButtonControlResolver> resolver);
    void Override(std::shared_ptr<ButtonControlResolver> resolver);

    bool IsPress(ButtonActionType actionType) const;
    void SetInteractive(ButtonActionType actionType, bool interactive);
    // One empty path for an unmapped action, or before any resolver.
    std::vector<std::string> GetPaths(ButtonActionType actionType) const;
    // The control's flag (current value first); an empty stream without a control.
    Platform::Reactive::Observable<bool> OnChangeInteractive(ButtonActionType actionType) const;
    Platform::Reactive::Observable<ButtonInteractionType> OnChangeInteraction(ButtonActionType actionType) const;

    const std::shared_ptr<ButtonControlResolver>& Resolver() const { return resolver_; }
    // Null without a control for the action.
    OrvikButtonControl* Control(ButtonActionType actionType) const;

    // Runs once the controls were rebuilt; the input view's current layout rebinds its buttons here.
    static void SetRebindCurrentLayout(std::function<void()> rebind);

    // After the event system (order 0), so a press made this frame counts this frame; the layouts
    // and the input view read after it.
    static constexpr int UpdateOrder = 10;
    int ExecutionOrder() const override { return UpdateOrder; }

protected:
    void Update() override;

private:
    void Rebuild(std::shared_ptr<ButtonControlResolver> resolver);

    Repository::OptionSettingRepository* optionSettingRepository = nullptr;
    std::shared_ptr<ButtonControlResolver> resolver_;
    // In ascending action order, which is the order they are made and updated in.
    std::map<ButtonActionType, std::unique_ptr<OrvikButtonControl>> buttonControlMap_;
};

}  // namespace Orvik::Battle
