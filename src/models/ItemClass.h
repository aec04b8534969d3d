/*
 * Wraps the class text of a catalog item and answers which known class it names. The tests compare
 * with different texts, so at most one is true for an item; an unknown or empty text is kept and
 * fails them all.
 */
#pragma once
#include <string>

namespace Orvik {

// The class text of a backend catalog item, with one test per class the client knows. Exact,
// case-sensitive comparisons.
class ItemClass {
public:
    explicit ItemClass(std::string itemClass) : class_(std::move(itemClass)) {}

    const std::string& Class() const { return class_; }

    bool IsPortableItem() const { return class_ == "Portable"; }
    bool IsCharacterItem() const { return class_ == "Character"; }
    bool IsSkinItem() const { return class_ == "Skin"; }
    bool IsProfileIconItem() const { return class_ == "Icon"; }
    bool IsProfileFrameItem() const { return class_ == "Frame"; }
    bool IsProfileTitleItem() const { return class_ == "Title"; }
    bool IsRealMoneyProduct() const { return class_ == "rm_stone"; }
    // Differs from IsLoginPackDeed below: "rm_loginpack" passes here and "LoginPack" passes there.
    bool IsRealMoneyLoginPack() const { return class_ == "rm_loginpack"; }
    bool IsLoginPackDeed() const { return class_ == "LoginPack"; }
    bool IsTicketItem() const { return class_ == "Ticket"; }
    bool IsShareableSkill() const { return class_ == "ShareableSkill"; }

    friend bool operator==(const ItemClass&, const ItemClass&) = default;

private:
    std::string class_;
};

}  // namespace Orvik
