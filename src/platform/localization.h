#pragma once

// Texts by key. Each language is a folder under assets/text/ that holds files of "key = text" lines.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/event.h"

namespace vant {

/// The text in the current language, or the key itself when there is no such text.
std::string translate(std::string_view key);
bool hasTranslation(std::string_view key);

/// By their English names, such as "English" and "Spanish".
std::vector<std::string> availableLanguages();
const std::string& currentLanguage();
/// Remembered for the next run. An unknown language is a logged error and changes nothing.
void setLanguage(std::string_view language);
Event<>& languageChanged();

/// Every key of that language, sorted.
std::vector<std::string> translationKeys(std::string_view language);

}  // namespace vant
