#pragma once

// Floors, ceilings and walls, and the openings in them.

#include "levels/plan.h"

namespace vant::levels {

/// One of a room's four walls. `along` is a world coordinate, and `depth` runs from the wall's middle into the room.
struct Wall {
    /// The axis that it stands across: 0 or 2.
    int across = 0;
    float middle = 0;
    /// 1 when the room lies on the side of the higher coordinates, else -1.
    float inward = 1;

    static std::array<Wall, 4> around(const Bounds& room);
    /// For "north" (+Z), "east" (+X), "south" and "west".
    static std::optional<Wall> named(std::string_view name, const Bounds& room);

    int axis() const { return 2 - across; }
    Vec3 normal() const;
    Vec3 point(float along, float y, float depth) const;
    /// Stands at that point and faces into the room.
    Mat4 frameAt(float along, float y, float depth) const;
    /// Over a rectangle of (along, y).
    Bounds slab(const Rect& area, float fromDepth, float toDepth) const;
};

/// A hole through a wall, which the rooms on both sides share.
struct Opening {
    /// In (along, y).
    Rect area;
    std::optional<Surface> frame;
    bool isGlazed = false;
    /// What closes it when there is no room behind.
    std::optional<Surface> view;
};

/// What a room is lined with.
struct Lining {
    std::optional<Surface> floor;
    Surface wall;
    std::optional<Surface> ceiling;
    /// The lower part of the walls, under a rail.
    std::optional<Surface> dado;
    float dadoHeight = 0;
    std::optional<Surface> skirting;
};

/// The openings in each wall, in the order of Wall::around.
using Openings = std::array<std::vector<Opening>, 4>;

bool isOpeningWord(std::string_view word);
/// Reads a door, window, vent or open side of one room, and adds it to the walls of the rooms that it joins.
void readOpening(const Statement& line, size_t roomIndex, Plan& plan, std::vector<Openings>& openings);

void buildShell(Room& room, const Lining& lining, const Openings& openings);
/// The face of a wall between two ends, with its dado and skirting, and without the holes.
void buildWallFace(Room& room, const Lining& lining, const Wall& wall, float from, float to,
                   const std::vector<Opening>& holes = {});
/// The frame or the bare sides of an opening, and its pane.
void buildOpening(Room& room, const Lining& lining, const Wall& wall, const Opening& opening);

/// Adds a flat face that shows towards `normal`, from the corners of a box with no thickness that way.
void addSheet(Room& room, const Bounds& box, Vec3 normal, const Surface& surface);
void addBlock(Room& room, const Bounds& box, const Surface& surface);
Occluder::Panel panelOn(const Wall& wall, const Rect& area, float depth);

}  // namespace vant::levels
