/*
 * Keeps one program-wide set of links, empty until set replaces it whole.
 */
#include "arcade/run/RunSceneLinks.h"

namespace {
RunSceneLinks& links() {
    static RunSceneLinks held;
    return held;
}
}  // namespace

void RunSceneLinks::set(RunSceneLinks newLinks) {
    links() = std::move(newLinks);
}

const RunSceneLinks& RunSceneLinks::get() {
    return links();
}
