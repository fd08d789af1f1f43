#pragma once

// The application and the device that it runs on.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace vant::device {

/// A build for phones. The store's PC edition and laptops run that same build.
bool isMobile();
/// The store's edition for PCs.
bool isPcStore();
/// A laptop-class system that runs phone applications.
bool isLaptop();

/// In pixels.
Vec2 screenSize();
/// The part of the screen that no notch or rounded corner covers.
Rect safeArea();
void setScreen(Vec2 size, std::optional<Rect> safePart = {});

bool keepsAwake();
void setKeepAwake(bool keepAwake);
bool usesVerticalSync();
void setVerticalSync(bool on);

/// Bytes that the program has taken from the system, and how many of them are in use.
int64_t reservedMemory();
int64_t allocatedMemory();

/// Opens the address in the player's browser. Anything but an http or https address is refused with a warning.
bool openLink(std::string_view address);
/// What opens a link that has been accepted. Without one, links go nowhere.
void setLinkOpener(std::function<bool(const std::string&)> opener);

/// A host, link or identifier that was given on the command line or in the environment; empty when it was not.
std::string setting(std::string_view name);

/// Creates a folder relative to the working directory. False when it cannot be made.
bool createFolder(std::string_view relativePath);

/// The program ends after this frame.
void quit();

}  // namespace vant::device
