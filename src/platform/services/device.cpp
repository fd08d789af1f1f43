/*
 * Tells the game about the device it runs on and passes a few requests to it. The kind of device
 * and the named settings come from the world's options, while the screen, the switches and the
 * link opener sit in a system of the world, which state() fetches on each use.
 */
#include "platform/device.h"

#include <malloc.h>

#include "platform/log.h"
#include "platform/world.h"

namespace vant::device {
namespace {

struct Device : System {
    Vec2 screenSize{1280, 720};
    std::optional<Rect> safeArea;
    bool keepAwake = false;
    bool verticalSync = true;
    std::function<bool(const std::string&)> linkOpener;
};

Device& state() { return world().system<Device>(); }

// The scheme has to be in lower case, and a space, control character or DEL anywhere refuses the
// address. The unsigned parameter lets bytes above 127 pass, which could be negative as plain
// char.
bool isWebAddress(std::string_view address) {
    const auto isVisible = [](unsigned char c) { return c > ' ' && c != 127; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::all_of(address, isVisible);
}

}  // namespace

bool isMobile() { return world().options.device != DeviceKind::Desktop; }
bool isPcStore() { return world().options.device == DeviceKind::PcStore; }
bool isLaptop() { return world().options.device == DeviceKind::Chromebook; }

Vec2 screenSize() { return state().screenSize; }
Rect safeArea() { return state().safeArea.value_or(Rect{{0, 0}, screenSize()}); }

void setScreen(Vec2 size, std::optional<Rect> safePart) {
    // Neither side goes below 1, so a size of 0 by 720 is kept as 1 by 720.
    state().screenSize = glm::max(size, Vec2(1));
    state().safeArea = safePart;
}

bool keepsAwake() { return state().keepAwake; }
void setKeepAwake(bool keepAwake) { state().keepAwake = keepAwake; }
bool usesVerticalSync() { return state().verticalSync; }
void setVerticalSync(bool on) { state().verticalSync = on; }

int64_t reservedMemory() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps on their own are not part of the arena, so they are added here and
    // in allocatedMemory(). The two results therefore differ by the free bytes within the arena.
    return int64_t(heap.arena + heap.hblkhd);
}

int64_t allocatedMemory() {
    const struct mallinfo2 heap = mallinfo2();
    return int64_t(heap.uordblks + heap.hblkhd);
}

bool openLink(std::string_view address) {
    if (!isWebAddress(address)) {
        logWarning("'{}' is not a web address, so it was not opened", address);
        return false;
    }
    // Without an opener the answer is false; otherwise it is the opener's own.
    return state().linkOpener && state().linkOpener(std::string(address));
}

void setLinkOpener(std::function<bool(const std::string&)> opener) { state().linkOpener = std::move(opener); }

// A setting that is absent and one that is set to nothing give the same answer.
std::string setting(std::string_view name) {
    const auto& settings = world().options.settings;
    const auto found = settings.find(name);
    return found == settings.end() ? "" : found->second;
}

bool createFolder(std::string_view relativePath) {
    std::error_code failure;
    std::filesystem::create_directories(relativePath, failure);
    // A folder that already exists is no failure, so the answer is true for it as well.
    return !failure;
}

void quit() { world().requestQuit(); }

}  // namespace vant::device
