/*
 * Reads optional JSON side files through FileUtils and picks numbers out of them; an empty file is
 * treated like a missing one.
 */
#include "MediaJson.h"

#include "engine/FileUtils.h"

namespace engine::media {

JsonPtr readJsonResource(const std::string& name) {
    const std::string text = FileUtils::instance().readText(name);
    if (text.empty())
        return nullptr;
    return JsonPtr(cJSON_ParseWithLength(text.data(), text.size()));
}

float numberOr(const cJSON* object, const char* key, float fallback) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsNumber(item) ? static_cast<float>(item->valuedouble) : fallback;
}

}  // namespace engine::media
