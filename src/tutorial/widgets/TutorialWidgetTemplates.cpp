#include "src/tutorial/widgets/TutorialWidgetTemplates.h"

#include "platform/core/GameObject.h"

namespace Orvik::Tutorial {

UI::UITemplates::Template TutorialWidgetTemplates::TutorialTaskMessageTemplate() {
    return Platform::Core::GameObject::CreateTemplate("TutorialTaskMessage");
}

UI::UITemplates::Template TutorialWidgetTemplates::TutorialCharacterMessageTemplate() {
    return Platform::Core::GameObject::CreateTemplate("TutorialCharacterMessage");
}

UI::UITemplates::Template TutorialWidgetTemplates::TutorialPanelTemplate() {
    return Platform::Core::GameObject::CreateTemplate("TutorialPanel");
}

void TutorialWidgetTemplates::Register() {}

void TutorialWidgetTemplates::Unregister() {}

}  // namespace Orvik::Tutorial
