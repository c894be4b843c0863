/*
 * Groups running actions by target node, so that adding, removing, pausing and stepping all work
 * on one shared map.
 */
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Action;
class Node;

// Runs every node's actions. Actions are retained while they run; targets are not.
class ActionManager {
  public:
    static ActionManager& instance();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float dt);

  private:
    struct Entry {
        std::vector<RefPtr<Action>> actions;
        // Covers the node's whole list; one action cannot be paused alone.
        bool paused = false;
    };
    // Keys are bare pointers: an entry outliving its node could be matched by a new node at that
    // address.
    std::map<const Node*, Entry> targets_;
};

}  // namespace engine
