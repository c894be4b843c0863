#pragma once

#include <string>

namespace engine {
class Node;
}

// The names the merge stores open under: most openers use the first, the chest buttons the second.
inline constexpr const char* kMergeStoreName = "LayerMergeStore";
inline constexpr const char* kMergeSeasideStoreName = "LayerMergeStoreSeaside";

// Opens the store of the season's variant (LayerMergeStore in variant 1, LayerMergeStoreDiscount in
// variant 0) on the parent under the name, at z-order 0, unless a child of that name is open; that
// child, or null.
engine::Node* openMergeStore(engine::Node* parent, const std::string& name = kMergeStoreName);

// The stores' products on the purchase road.
void registerMergeShop();
