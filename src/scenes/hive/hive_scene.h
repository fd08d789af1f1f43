#pragma once

// What the Hive's areas and quests share. Each has a file of its own with one function, declared below and called from
// hive.cpp in this order. The plan is in assets/levels/hive/README.md.

#include "platform/cutscene/script.h"
#include "scenes/kit/figures/figures.h"
#include "scenes/kit/stage/level_site.h"

namespace vant {

class GestorCables;
class PuzzleAracnido;

struct Parent {
    Ref<Object> root;
    Figure figure;
};

struct Hive : LevelSite {
    Parent father, mother;
    Ref<Object> codeMemo;
    Ref<GestorCables> cables;
    Ref<PuzzleAracnido> spiderPanel;
    Ref<Object> boss;

    /// For a cutscene: a point by a marker, in the marker's own axes.
    Spot by(std::string_view marker, Vec3 offset) const { return at(marker, offset).position; }
    /// With the reveal-items option on, it is outlined.
    void reveal(Object& item) const;
    /// Raised once, when the player is first within that marker's box, even if he is invisible then.
    Event<>& onReaching(std::string_view marker) const;
    /// Shows the text of that key when the cutscene of that code has ended.
    void hintAfter(int code, std::string key) const;
};

void addFurnishings(Hive& hive);
void addParents(Hive& hive);
void addLaundryQuest(Hive& hive);
void addCorridor(Hive& hive);
void addCore(Hive& hive);
void addPassCardQuests(Hive& hive);
void addBoss(Hive& hive);
void addHints(Hive& hive);
void addIntro(Hive& hive);
void addEndings(Hive& hive);

}  // namespace vant
