/*
 * Turns icon and frame ids into records and shows their pictures. The public setters share one
 * sequence: switch the frame background, look up the records, hide all sprites, load through
 * ShowFrame or ShowIcon, and store the shown ids last. The component can be destroyed during a
 * wait, so after one its members are touched only once a Ref to it has tested true.
 */
#include "src/ui/ProfileIcon.h"

#include <stdexcept>
#include <vector>

#include "platform/async/WhenAll.h"
#include "src/ui/IconAlpha.h"

namespace Orvik::Icon {

using Platform::Async::Task;
using Platform::Core::Ref;

ProfileIcon::ProfileIcon()
    : profileIconMasterDataRepository(std::make_shared<MasterData::ProfileIconMasterDataRepository>()),
      profileFrameMasterDataRepository(std::make_shared<MasterData::ProfileFrameMasterDataRepository>()) {}

// The copy gets repositories of its own. The current ids and alphas are left at their initial
// values, so a copy starts with no ids and transparent even if the source shows a picture.
ProfileIcon::ProfileIcon(const ProfileIcon& other)
    : Behaviour(other),
      iconImage(other.iconImage),
      frameBgImage(other.frameBgImage),
      frameFgImage(other.frameFgImage),
      iconFadeTime(other.iconFadeTime),
      profileIconMasterDataRepository(std::make_shared<MasterData::ProfileIconMasterDataRepository>()),
      profileFrameMasterDataRepository(std::make_shared<MasterData::ProfileFrameMasterDataRepository>()) {}

void ProfileIcon::RemapReferences(const Platform::Core::CloneMap& map) {
    iconImage = map.Map(iconImage.get());
    frameBgImage = map.Map(frameBgImage.get());
    frameFgImage = map.Map(frameFgImage.get());
}

void ProfileIcon::Awake() {
    // The fields start at 0, which hides the sprites until something is shown. A completed Set
    // leaves them at 1, so an Awake that runs later keeps the picture visible.
    IconAlpha::Set(iconImage, IconCurrentAlpha);
    IconAlpha::Set(frameBgImage, FrameCurrentAlpha);
    IconAlpha::Set(frameFgImage, FrameCurrentAlpha);
}

void ProfileIcon::EnableFrameBackground(bool enabled) const {
    auto* background = frameBgImage.get();
    // The setters call this before their lookup, so a missing background fails them before any
    // record is requested.
    if (!background) throw std::logic_error("ProfileIcon has no frame background");
    if (auto* image = background->Image()) image->SetEnabled(enabled);
}

void ProfileIcon::MakeAllTransparent() const {
    IconAlpha::Set(iconImage, 0.0f);
    IconAlpha::Set(frameBgImage, 0.0f);
    IconAlpha::Set(frameFgImage, 0.0f);
}

// Static, with the Ref and the record taken by value, so the coroutine's own frame keeps both
// usable across the wait.
Task<> ProfileIcon::ShowFrame(Ref<ProfileIcon> self, std::shared_ptr<const MasterData::ProfileFrameMasterData> frame) {
    auto* background = self ? self->frameBgImage.get() : nullptr;
    auto* foreground = self ? self->frameFgImage.get() : nullptr;
    if (!background || !foreground) co_return;  // half a frame is not shown
    auto both = Platform::Async::WhenAll(background->Show(frame->FrameBgAssetReference()),
                                         foreground->Show(frame->FrameFgAssetReference()));
    // Both sprites load together and the alphas are raised only after this wait, so neither half
    // appears before the other is ready.
    co_await both;
    if (!self) co_return;
    IconAlpha::Set(self->frameBgImage, 1.0f);
    IconAlpha::Set(self->frameFgImage, 1.0f);
}

Task<> ProfileIcon::ShowIcon(Ref<ProfileIcon> self, std::shared_ptr<const MasterData::ProfileIconMasterData> record) {
    auto* image = self ? self->iconImage.get() : nullptr;
    if (!image) co_return;
    auto show = image->Show(record->IconAssetReference());
    co_await show;
    // The fade is started but not awaited, so a setter can finish and store its ids while the icon
    // is still fading in.
    if (self) IconAlpha::FadeIn(self->iconImage, self->iconFadeTime);
}

Task<> ProfileIcon::Set(std::string iconId, std::string frameId) {
    Ref<ProfileIcon> self(this);
    EnableFrameBackground(true);
    // These local owners keep the repositories alive if the component is destroyed during a
    // lookup.
    auto icons = profileIconMasterDataRepository;
    auto frames = profileFrameMasterDataRepository;
    auto iconLookup = icons->Get(std::move(iconId));
    const auto icon = co_await iconLookup;
    auto frameLookup = frames->Get(std::move(frameId));
    const auto frame = co_await frameLookup;
    if (!self) co_return;
    // Checked before anything is hidden, so a failed lookup leaves the sprites' alphas as they
    // were.
    if (!icon || !frame) throw std::logic_error("The profile index names no default record");
    MakeAllTransparent();
    auto showFrame = ShowFrame(self, frame);
    // The icon starts loading only after the frame is up.
    co_await showFrame;
    auto showIcon = ShowIcon(self, icon);
    co_await showIcon;
    if (!self) co_return;
    currentIconId = icon->Id();
    currentFrameId = frame->Id();
    IconCurrentAlpha = 1.0f;
    FrameCurrentAlpha = 1.0f;
}

Task<> ProfileIcon::SetIconOnly(std::string iconId) {
    Ref<ProfileIcon> self(this);
    EnableFrameBackground(false);
    auto icons = profileIconMasterDataRepository;
    auto lookup = icons->Get(std::move(iconId));
    const auto icon = co_await lookup;
    if (!self) co_return;
    if (!icon) throw std::logic_error("The profile icon index names no default icon");
    MakeAllTransparent();
    auto showIcon = ShowIcon(self, icon);
    co_await showIcon;
    if (!self) co_return;
    currentIconId = icon->Id();
    // No value here means that no frame is shown, which differs from an empty id.
    currentFrameId.reset();
    IconCurrentAlpha = 1.0f;
}

Task<> ProfileIcon::SetFrameOnly(std::string frameId) {
    Ref<ProfileIcon> self(this);
    EnableFrameBackground(true);
    auto frames = profileFrameMasterDataRepository;
    auto lookup = frames->Get(std::move(frameId));
    const auto frame = co_await lookup;
    if (!self) co_return;
    if (!frame) throw std::logic_error("The profile frame index names no default frame");
    // Hides the icon as well, and nothing in this method raises it again.
    MakeAllTransparent();
    auto showFrame = ShowFrame(self, frame);
    co_await showFrame;
    if (!self) co_return;
    currentIconId.reset();
    currentFrameId = frame->Id();
    FrameCurrentAlpha = 1.0f;
}

}  // namespace Orvik::Icon
