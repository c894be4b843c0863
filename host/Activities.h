#pragma once

#include <string>

// The activity names --help lists beside their numbers.
std::string activityName(int type);
std::string activityList();
// Grants a run of the activity, as the scheduler does when it starts one; says which and how long.
std::string startActivity(int type);
