#pragma once

#include <string>
#include <string_view>

/// The player's stored values. A key that is missing or holds another type reads as the fallback.
/// They are written to the data folder by save(), on a scene change, on losing focus and on quit.
namespace vant::prefs {

bool has(std::string_view key);
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
void remove(std::string_view key);
void removeAll();

void save();

}  // namespace vant::prefs
