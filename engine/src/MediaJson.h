#pragma once

#include <cjson/cJSON.h>

#include <memory>
#include <string>

namespace engine::media {

struct JsonDeleter {
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

// The resource's contents parsed as JSON; null when the file is missing or is not JSON (the
// media side files are optional, and a sheet or particle file may be in another format).
JsonPtr readJsonResource(const std::string& name);

// A number member of an object, or the fallback when it is absent or not a number.
float numberOr(const cJSON* object, const char* key, float fallback);

}  // namespace engine::media
