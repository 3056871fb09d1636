/*
 * Reads the price from the button's own text in each late frame, compares it with the balance that
 * the icon selects, and switches the face and the text's colour between the usual pair and the
 * short one.
 */
#include "services/price_tag.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/prefs_save.h"

namespace nuvi {

void PriceTag::Describe(Schema<PriceTag>& schema) {
    NUVI_FIELDS(schema, Face, Icon, Price, diamondIcon, shortFace, shortColor);
}

void PriceTag::OnCreate() {
    usualFace_ = Face->sprite;
    usualColor_ = Price->color;
}

int PriceTag::Asks() const {
    const std::string& text = Price->text;
    if (text.starts_with('+')) return 0;
    int price = 0;
    for (const char c : text) {
        // Skips whatever is no digit, so "1 250" reads as 1250.
        if (c >= '0' && c <= '9') price = std::min(price * 10 + (c - '0'), 1'000'000'000);
    }
    return price;
}

void PriceTag::OnLateFrame() {
    const bool diamonds = Icon && Icon->sprite == diamondIcon;
    const bool tooShort = Asks() > (diamonds ? PrefsSave::Diamonds() : PrefsSave::Coins());
    Face->sprite = tooShort ? shortFace : usualFace_;
    Price->color = tooShort ? shortColor : usualColor_;
}

}  // namespace nuvi
