/*
 * Keeps the running actions of each node, with one paused flag per node, and steps them by the
 * frame time. Starting, stepping or stopping an action may run code that comes back here and
 * changes the table. Removals therefore take actions out of the table before stopping them, and
 * update works from a copy.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

ActionManager& ActionManager::instance() {
    static ActionManager manager;
    return manager;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target)
        return;
    Entry& entry = targets_[target];
    // The paused argument counts only when the node has no actions yet; otherwise its present
    // state stays.
    if (entry.actions.empty())
        entry.paused = paused;
    entry.actions.emplace_back(action);
    // Comes last, with the action already registered, as starting it may change the table and make
    // entry invalid.
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    auto it = targets_.find(action->getOriginalTarget());
    if (it == targets_.end())
        return;
    auto& list = it->second.actions;
    auto pos =
        std::find_if(list.begin(), list.end(), [&](const RefPtr<Action>& a) { return a.get() == action; });
    if (pos != list.end()) {
        // The list may hold the last reference, and stop must not run on a destroyed action.
        RefPtr<Action> keep = *pos;
        list.erase(pos);
        keep->stop();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target))
        removeAction(action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = targets_.find(target);
    if (it == targets_.end())
        return;
    std::vector<RefPtr<Action>> removed;
    // Taken out first, so actions added while these stop go into a new entry and are kept.
    removed.swap(it->second.actions);
    targets_.erase(it);
    for (auto& action : removed)
        action->stop();
}

void ActionManager::removeAllActions() {
    auto all = std::move(targets_);
    // A moved-from map is not guaranteed to be empty.
    targets_.clear();
    for (auto& [target, entry] : all)
        for (auto& action : entry.actions)
            action->stop();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end())
        return nullptr;
    for (const auto& action : it->second.actions)
        if (action->getTag() == tag)
            return action.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second.actions.size();
}

// A node without an entry is left alone, and the pause is not remembered for actions added later.
void ActionManager::pauseTarget(Node* target) {
    auto it = targets_.find(target);
    if (it != targets_.end())
        it->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = targets_.find(target);
    if (it != targets_.end())
        it->second.paused = false;
}

void ActionManager::update(float dt) {
    // Actions may add or remove actions of any target while they step: work on a snapshot
    // and check that each action is still registered before stepping it.
    std::vector<std::pair<const Node*, RefPtr<Action>>> snapshot;
    // The snapshot's references keep actions alive when removed midway. Actions added during this
    // update wait for the next one.
    for (auto& [target, entry] : targets_)
        if (!entry.paused)
            for (auto& action : entry.actions)
                snapshot.emplace_back(target, action);
    auto registered = [this](const Node* target, const Action* action) {
        // Looks the node up by address without reading it, so it may have been destroyed since the
        // snapshot. A node paused midway is skipped too.
        auto it = targets_.find(target);
        if (it == targets_.end() || it->second.paused)
            return false;
        const auto& list = it->second.actions;
        return std::any_of(list.begin(), list.end(),
                           [&](const RefPtr<Action>& a) { return a.get() == action; });
    };
    for (auto& [target, action] : snapshot) {
        if (!registered(target, action.get()))
            continue;
        action->step(dt);
        // Asked again because the step itself may have removed the action.
        if (action->isDone() && registered(target, action.get()))
            removeAction(action.get());
    }
    // removeAction leaves empty entries behind, and they go here, once no step is under way; the
    // node's paused flag goes with them.
    std::erase_if(targets_, [](const auto& kv) { return kv.second.actions.empty(); });
}

}  // namespace engine
