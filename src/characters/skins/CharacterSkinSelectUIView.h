/*
 * Declares the surface through which a caller drives the skin select screen. State goes in through
 * the setters and the Add and Remove calls, and taps come out as observables, so the class shows
 * no decision of its own about what a tap means. The public Refs are authored data, while the
 * private row and mark vectors hold what is on the page at run time. Show and Hide are tasks, so a
 * caller can wait for either to end before it goes on.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "src/app/AdditionalScene.h"
#include "src/characters/skins/Carousel.h"
#include "src/characters/skins/CharacterSkinListSelectItem.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Characters {

// The skin select screen's widgets: a page of rows (the n-th from the n-th template), page marks,
// the selected skin's texts and the buttons. It shows what it is told and reports taps.
class CharacterSkinSelectUIView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<AdditionalSceneLoader> additionalSceneLoader;
    std::vector<Platform::Core::Ref<CharacterSkinListSelectItem>> characterSkinListSelectItemTemplates;
    Platform::Core::Ref<Platform::Core::GameObject> skinListContentRoot;
    Platform::Core::Ref<Carousel> carouselTemplate;
    Platform::Core::Ref<Platform::Core::GameObject> carouselContentRoot;
    Platform::Core::Ref<Platform::UI::RawImage> characterShot;
    Platform::Core::Ref<Platform::UI::Text> selectedSkinNameText;
    Platform::Core::Ref<Platform::UI::Text> selectedDisplayNameText;
    Platform::Core::Ref<Platform::UI::Text> selectedDescriptionText;
    Platform::Core::Ref<Platform::Core::GameObject> descriptionObj;
    Platform::Core::Ref<Platform::UI::Button> textSwitchButton;
    Platform::Core::Ref<Platform::UI::Button> decideButton;
    Platform::Core::Ref<Platform::UI::Button> getButton;
    Platform::Core::Ref<Platform::UI::Button> rightButton;
    Platform::Core::Ref<Platform::UI::Button> leftButton;
    std::vector<Platform::Core::Ref<Platform::Tween::TweenAnimation>> anims;

    // Has to be spelled out: the declared copy constructor below suppresses the implicit default
    // one.
    CharacterSkinSelectUIView() = default;
    CharacterSkinSelectUIView(const CharacterSkinSelectUIView& other);
    // A Ref taken over by a copy still names the original's object until it has been put through
    // the map. A newly added authored Ref, or vector of Refs, needs the same treatment.
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // A plain pointer without ownership, null when no image is set; check it on each use and do
    // not keep it across an await.
    Platform::UI::RawImage* CharacterShot() const { return characterShot.get(); }
    // Hands the subject out as an Observable, so subscribers can listen while pushing an id stays
    // with the view.
    Platform::Reactive::Observable<CharacterSkinId> OnItemClicked() const { return onClickItem; }
    // Unit carries no payload: a subscriber to this or the four streams below learns that a tap
    // happened, not which skin was selected, and has to keep track of that itself.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnTextSwitchButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDecideButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnGetButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnRightButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnLeftButtonClicked() const;

    // This and Carousels return the live vector, not a snapshot. Adding or removing entries can
    // invalidate iterators and element references, so do not change the page while looping over
    // it.
    const std::vector<Platform::Core::Ref<CharacterSkinListSelectItem>>& SkinListItems() const { return skinListItems; }
    const std::vector<Platform::Core::Ref<Carousel>>& Carousels() const { return carousels; }

    void RemoveAll();
    void AddCarousel(int count);
    // No mark with that number leaves every mark unlit.
    void SetCarousel(int number);
    void AddSkinItem(const SkinListItemModel& skinListItemModel);
    // With no row of that skin on the page, buttons and texts stay as they are.
    void SelectSkin(const std::string& skinId);
    // Skins are named by a plain string here and in SelectSkin, while OnItemClicked emits a
    // CharacterSkinId; the two types have to be kept apart when a tap is fed back in.
    void SettingSkin(const std::string& skinId, bool canDecide);
    void SetSkinName(const std::string& skinName);
    void SwitchText();
    void SetRightButton(bool isActive);
    void SetLeftButton(bool isActive);
    void ShowEffect();
    // Once the background scene is in.
    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();

protected:
    void Awake() override;

private:
    static Platform::Reactive::Observable<Platform::Reactive::Unit> Clicks(const Platform::Core::Ref<Platform::UI::Button>& button);

    // Run-time state from here on, separate from the authored templates above.
    std::vector<Platform::Core::Ref<CharacterSkinListSelectItem>> skinListItems;
    std::vector<Platform::Core::Ref<Carousel>> carousels;
    Platform::Reactive::Subject<CharacterSkinId> onClickItem;
    int templateNumber = 0;
};

}  // namespace Orvik::Characters
