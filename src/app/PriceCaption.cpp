/*
 * Formats prices held in whole cents, using integer arithmetic.
 */
#include "app/PriceCaption.h"

#include <cstdio>

#include "app/LocalText.h"

namespace {
constexpr int kBuyTextId = 133;
}  // namespace

std::string priceText(int cents) {
    char text[32];
    // Two digits keep the zero: 305 cents give $3.05.
    std::snprintf(text, sizeof text, "$%d.%02d", cents / 100, cents % 100);
    return text;
}

std::string priceCaption(int cents) {
    return localString(kBuyTextId) + " " + priceText(cents);
}
