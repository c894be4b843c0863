#pragma once

#include <string>

namespace engine {
class Node;
}

// A row of the sale screens' text table ("table_level_sales.csv") in the current language.
std::string salesText(int row);

// The title of the sale screens: language 0 shows the picture title, every other language the text
// title, which gets the text. Either may be missing.
void showLanguageTitle(engine::Node* picture, engine::Node* title, const std::string& text);
