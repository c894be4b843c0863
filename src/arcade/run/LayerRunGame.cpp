#include "arcade/run/LayerRunGame.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::string> splitOnStar(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t star = text.find('*'); star != std::string::npos; star = text.find('*', start)) {
        parts.push_back(text.substr(start, star - start));
        start = star + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

int LayerRunGame::readNodeConfig(const engine::Node* node, std::string_view key) {
    if (!node)
        return 0;
    const std::string& text = node->getUserData();
    if (text.size() < 3)
        return 0;
    std::vector<std::string> parts = splitOnStar(text);
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        if (parts[i] == key)
            return std::atoi(parts[i + 1].c_str());
    return 0;
}
