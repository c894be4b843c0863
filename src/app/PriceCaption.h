#pragma once

#include <string>

// Prices as the game's buy buttons show them. The Java side's store charges its own; these are the
// figures a player reads before the tap.

// "$2.99" for 299 cents.
std::string priceText(int cents);
// The caption of a button that buys: text 133 ("Buy") and the price, "Buy $2.99".
std::string priceCaption(int cents);
