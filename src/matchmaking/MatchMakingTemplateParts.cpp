/*
 * Builds small UI objects from code. Node makes the positioned rectangle that Label and Sprite add
 * their components to, and Picture adds an image to an object that already exists. AlphaFadeParts
 * prepares an object for a fade component.
 */
#include "src/matchmaking/MatchMakingTemplateParts.h"

#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "src/ui/CanvasGroupAlphaTween.h"

namespace Orvik {

using Platform::Core::GameObject;
using Platform::Math::Vector2;

GameObject* MatchMakingTemplateParts::Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<Platform::UI::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

Platform::UI::Image* MatchMakingTemplateParts::Picture(GameObject* go, Platform::Math::Color color) {
    auto* image = go->AddComponent<Platform::UI::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Platform::UI::Text* MatchMakingTemplateParts::Label(const std::string& name, GameObject* parent, const std::string& text, Vector2 size,
                                                    Vector2 position) {
    auto* label = Node(name, parent, size, position)->AddComponent<Platform::UI::Text>();
    label->SetText(text);
    label->raycastTarget = false;
    return label;
}

UI::AsyncSprite* MatchMakingTemplateParts::Sprite(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    auto* go = Node(name, parent, size, position);
    auto* sprite = go->AddComponent<UI::AsyncSprite>();
    // The image sits on the same object as the AsyncSprite, which gets it as its icon target.
    sprite->icon = Picture(go, Platform::Math::Color::white());
    return sprite;
}

// AlphaFade calls this before adding the fade component, so group, tween and binding are already
// on the object by then.
void MatchMakingTemplateParts::AlphaFadeParts(GameObject* go) {
    auto* group = go->AddComponent<Platform::UI::CanvasGroup>();
    // Alpha and both input flags start closed together, so an object that has not been shown yet
    // is invisible and takes no input.
    group->SetAlpha(0.0f);
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* tween = go->AddComponent<Platform::Tween::TweenAnimation>();
    tween->duration = 0.2f;
    tween->ease = Platform::Tween::Ease::OutQuad;
    auto* binding = go->AddComponent<UI::CanvasGroupAlphaTween>();
    // The binding needs both references: it connects the tween to the group whose alpha it
    // changes.
    binding->tween = tween;
    binding->group = group;
}

}  // namespace Orvik
