#pragma once

// Things to use, look at and walk into. Each faces along its forward axis, towards whoever uses it. Prompts are keys.
// An object is named after its prompt, and a note after its key.

#include <optional>

#include "player/interaction/DejarObjeto.h"
#include "player/interaction/InteractableStaticScript.h"
#include "player/interaction/TarnEventTrigger.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "player/interaction/TarnteractableJournalScript.h"
#include "scenes/kit/items/model.h"

namespace vant {

struct UseOptions {
    std::string prompt = "Use/use";
    bool once = false;
    /// Makes it a switch: this is the prompt while it is on, and switching it off fires DeactivationEvent.
    std::string offPrompt;
    /// The item that it takes, in the hand or in the inventory.
    std::optional<eInventoryItems> needs;
    int quantity = 1;
    bool usesUp = false;
    /// The prompt after a try without the item. By default it names the item.
    std::string refusal;
    std::string sound;
    float reach = 2.2f;
};

/// Makes an object that has a collider usable. Bind its ActivationEvent.
TarnInteraccionActivar& makeUsable(Object& object, const UseOptions& options = {});
/// The same for an activatable that is there already, such as one of a derived class.
TarnInteraccionActivar& setUpUsable(TarnInteraccionActivar& usable, const UseOptions& options);
/// An invisible box, centred on `at`, that makes a piece of the level usable. Let it stand out a little from the piece.
///
///     addUsable(at, {0.4f, 0.5f, 0.4f}, {.prompt = "Office/coffee"}).ActivationEvent.add(ai, &GestorIA::ActivaCafe);
TarnInteraccionActivar& addUsable(const Placement& at, Vec3 size, const UseOptions& options = {});
/// A lit push button on a plate, with its back at `at`.
TarnInteraccionActivar& addButton(const Placement& at, UseOptions options = {}, uint32_t color = 0xe5483a);
/// An invisible box that shows a text while it is looked at.
InteractableStaticScript& addCaption(const Placement& at, Vec3 size, std::string text);

enum class NoteLook { Lying, Pinned };
/// A sheet of paper on a surface or, pinned, on a wall. Reading it opens the menu at the note, whose texts are those of
/// `key` + "/title" and `key` + "/body".
TarnInteraccionActivar& addNote(const std::string& key, const Placement& at, NoteLook look = NoteLook::Lying);

/// A book lying on a surface, which is read once: reading it opens the menu at its note, as a sheet does, and puts
/// the book itself out of reach. Its note's texts are those of `key` + "/title" and `key` + "/body".
TarnteractableJournalScript& addJournal(const std::string& key, const Placement& at);

/// A trigger box, centred on `at`, that neither the player's nor the enemies' sight stops at.
Object& addZone(const Placement& at, Vec3 size, std::string tag = {});
struct TriggerOptions {
    bool armed = true;
    bool once = true;
    std::string targetTag = "Player";
};
/// A zone that fires its ActivationEvent when the player walks in.
TarnEventTrigger& addTrigger(const Placement& at, Vec3 size, const TriggerOptions& options = {});

/// A place on a surface that accepts the pickups of that name.
DejarObjeto& addPutBackSpot(const std::string& pickupName, const Placement& at, Vec3 size = Vec3(0.3f));

}  // namespace vant
