#include "play/SpecialCardRules.h"

#include "play/SpecialRules.h"

namespace {
// Wiring, not saved state: a simulated relaunch keeps it.
std::unique_ptr<SpecialCardRules>& installed() {
    static std::unique_ptr<SpecialCardRules> rules;
    return rules;
}
}  // namespace

SpecialCardRules& SpecialCardRules::current() {
    static SpecialRules special;
    return installed() ? *installed() : special;
}

void SpecialCardRules::install(std::unique_ptr<SpecialCardRules> rules) {
    installed() = std::move(rules);
}
