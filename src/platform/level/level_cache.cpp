/*
 * Shares decoded levels between callers and keeps the last few in order of use. The lock is held
 * during reading too, so threads asking for one level at once decode it a single time, and the
 * others wait. A level dropped from the list lives on while someone holds its pointer.
 */
#include "platform/level/level_cache.h"

#include <mutex>

#include "platform/assets.h"
#include "platform/level/level_data.h"
#include "platform/statements.h"

namespace vant {
namespace {

/// Enough to go back and forth between a menu and a level.
constexpr size_t kKeptLevels = 2;

std::shared_ptr<const LevelData> readFromFile(std::string_view name) {
    const std::filesystem::path path = generatedAsset(fmt::format("levels/{}.level", name));
    std::optional<LevelData> decoded = decodeLevelFile(path);
    if (!decoded) throw ContentError(fmt::format("{}: missing or damaged; build \"level-{}\"", path.string(), name));
    return std::make_shared<const LevelData>(std::move(*decoded));
}

}  // namespace

std::shared_ptr<const LevelData> readLevel(std::string_view name) {
    static std::mutex mutex;
    static std::vector<std::shared_ptr<const LevelData>> oldestFirst;
    const std::scoped_lock lock(mutex);
    const auto kept = std::ranges::find(oldestFirst, name, &LevelData::name);
    if (kept != oldestFirst.end()) {
        // Moves the level to the end as the newest: asking for A in [A, B] leaves [B, A], so B
        // goes next.
        std::rotate(kept, kept + 1, oldestFirst.end());
        return oldestFirst.back();
    }
    if (oldestFirst.size() == kKeptLevels) oldestFirst.erase(oldestFirst.begin());
    return oldestFirst.emplace_back(readFromFile(name));
}

}  // namespace vant
