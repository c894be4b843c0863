#pragma once

namespace engine {
class Node;
}

// The names the merge stores open under.
inline constexpr const char* kMergeStoreName = "LayerMergeStore";
inline constexpr const char* kMergeSeasideStoreName = "LayerMergeStoreSeaside";

// Why a screen sends the player to the merge store, which picks the store and its name.
enum class MergeStoreFor {
    // The store button, or too few coins: the store of the season's variant (LayerMergeStore in
    // variant 1, LayerMergeStoreDiscount in variant 0), as "LayerMergeStore".
    Coins,
    // A chest button with no chest left: the same store; in variant 0 named "LayerMergeStoreSeaside".
    ChestButton,
    // Too few rubies: the store that sells them (LayerMergeStore) whatever the variant.
    Rubies,
};

// Opens the store on the parent at z-order 0, unless a child of its name is open there; that child,
// or null.
engine::Node* openMergeStore(engine::Node* parent, MergeStoreFor why = MergeStoreFor::Coins);

// The stores' products on the purchase road.
void registerMergeShop();
