#pragma once

// Wires the timed sale, its offer popups and the magical contract into the game: their popups by
// ELayers, the packs they sell with the purchase road, and the contract as activity 10.
void registerSalesOffers();
