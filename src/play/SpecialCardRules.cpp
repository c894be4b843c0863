#include "play/SpecialCardRules.h"

namespace {
// Wiring, not saved state: a simulated relaunch keeps it.
std::unique_ptr<SpecialCardRules>& installed() {
    static std::unique_ptr<SpecialCardRules> rules;
    return rules;
}
}  // namespace

SpecialCardRules& SpecialCardRules::current() {
    static SpecialCardRules plain;
    return installed() ? *installed() : plain;
}

void SpecialCardRules::install(std::unique_ptr<SpecialCardRules> rules) {
    installed() = std::move(rules);
}
