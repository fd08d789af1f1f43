/*
 * Builds the things that are used, read or walked into, mostly as a trigger box from addSensor
 * with a component on it. Buttons, notes and plain usables pass through makeUsable to setUpUsable,
 * which turns the options into prompts, a firing mode, an item requirement and sounds. Notes and
 * journals both end in openMenuAtNote, which relies on the note being in the inventory's list by
 * then. Zones and triggers use the same box on a hidden layer.
 */
#include "scenes/kit/items/usables.h"

#include "common/layers.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/inventory/InventoryManagerScript.h"
#include "player/inventory/TarnAttachedNote.h"
#include "player/menu/TarniGameMenu.h"
#include "scenes/kit/items/items.h"

namespace vant {
namespace {

using Firing = GenericEvent::eEventFireType;

/// Metres, as far as a sheet can be read from.
constexpr float kReadingReach = 2.2f;

// The box is a trigger, so it can be found without blocking anything. `center` shifts it from the
// object's origin, which lets `at` be the back of a button or the surface under a book.
Object& addSensor(std::string name, const Placement& at, Vec3 size, Vec3 center = {}) {
    Object& sensor = placeObject(std::move(name), at);
    sensor.add<BoxCollider>(size, center).setTrigger(true);
    return sensor;
}

/// Lies flat, with its top edge towards -Z, so that it reads upright from the front.
Shapes noteModel() {
    Shapes sheet;
    sheet.glow(0xbfb592).box({0, 0.002f, 0}, {0.21f, 0.003f, 0.28f});
    sheet.paint(0xa32a22).box({0.02f, 0.004f, -0.1f}, {0.12f, 0.001f, 0.016f});
    sheet.paint(0x2a3050);
    for (int line = 0; line < 7; ++line) {
        // The widths repeat as 0.16, 0.12 and 0.14, like lines of writing. Subtracting half the
        // width below keeps one end of each line at x 0.08, and the other end is ragged.
        const float width = 0.16f - 0.02f * float(line * 5 % 3);
        sheet.box({0.08f - width / 2, 0.004f, -0.06f + 0.026f * float(line)}, {width, 0.001f, 0.006f});
    }
    return sheet;
}

void openMenuAtNote(const std::string& title) {
    const Ref<TarniGameMenu> menu = TarnMenu::Instance().as<TarniGameMenu>();
    const std::vector<NoteEntry>& notes = InventoryManagerScript::Instance->notes;
    // Without a match this is the number of notes, one past the last, so the note must have been
    // taken before this is called.
    const int index = int(std::ranges::find(notes, title, &NoteEntry::noteTitle) - notes.begin());
    InteractionManagerScript::Instance->openMenu();
    menu->previouslySelectedNoteSlotIndex = index;
    // Whole division gives the page, counted from 0: with six slots to a page, index 8 is on page
    // 1.
    menu->previouslySelectedPage[size_t(eMenuTab::NOTES)] = index / int(menu->noteSlots.size());
    menu->SacaNotasAntes();
}

}  // namespace

TarnInteraccionActivar& makeUsable(Object& object, const UseOptions& options) {
    return setUpUsable(object.add<TarnInteraccionActivar>(), options);
}

TarnInteraccionActivar& setUpUsable(TarnInteraccionActivar& usable, const UseOptions& options) {
    usable.interactionString = usable.toggleOnInteractionString = options.prompt;
    usable.toggleOffInteractionString = options.offPrompt;
    usable.interactionDistance = options.reach;
    // An offPrompt makes it a switch and wins over `once`, which is then ignored.
    usable.eventFireType = !options.offPrompt.empty() ? Firing::TOGGLE
                           : options.once             ? Firing::ONCE
                                                      : Firing::EVERYTIME;
    usable.failedInteractionString = options.refusal.empty() ? "Use/locked" : options.refusal;
    if (options.needs) {
        usable.requiereObjetoInventario = true;
        usable.requiredItemType = *options.needs;
        usable.requiredInventoryQuantity = options.quantity;
        usable.removeOnUse = options.usesUp;
        // One in the hand would pass for any quantity.
        if (options.quantity > 1)
            usable.requiredToBeInHand = TarnInteraccionActivar::eInventoryRequirementMode::IN_INVENTORY;
        // A refusal given by the caller stays. A kind that cannot be found keeps the locked text,
        // since naming it would send the player looking for something that does not exist.
        if (options.refusal.empty() && canBeFound(*options.needs)) {
            usable.failedInteractionString = translate("Use/needs") + " " + translate(itemNameKey(*options.needs));
        }
    }
    // A switch is left out, because it has two prompts and this would put the first one back each
    // time.
    if (options.offPrompt.empty() && options.needs) {
        // Otherwise an earlier refusal would stay up as the prompt.
        usable.ActivationEvent.add(usable, &TarnInteraccionActivar::setInteractionString, options.prompt);
    }
    if (!options.sound.empty()) {
        // The sound is copied into the handler, as the options are often a temporary that is gone
        // when the event fires.
        const auto playSound = [sound = options.sound, place = Ref(usable.object())] { audio::playAt(sound, place); };
        usable.ActivationEvent.add(playSound);
        usable.DeactivationEvent.add(playSound);
    }
    return usable;
}

TarnInteraccionActivar& addUsable(const Placement& at, Vec3 size, const UseOptions& options) {
    const Wiring wiring;
    return makeUsable(addSensor(options.prompt, at, size), options);
}

TarnInteraccionActivar& addButton(const Placement& at, UseOptions options, uint32_t color) {
    const Wiring wiring;
    // The box is 0.1 deep and centred 0.05 forward, so it starts at the wall and stands out in
    // front of the plate.
    Object& button = addSensor(options.prompt, at, {0.26f, 0.3f, 0.1f}, {0, 0, 0.05f});
    Shapes plate;
    plate.paint(0x8d949c).box({0, 0, 0.015f}, {0.16f, 0.2f, 0.03f}, 0.008f);
    plate.paint(0x1c1f24).cylinder({{0, 0, 0.033f}, {90, 0, 0}}, 0.058f, 0.012f);
    showModel(button, plate);
    // The cap is a child of its own so that the clip can move it without the plate. The clip finds
    // it by this name, so the two must match.
    showModel(button.addChild("Cap"),
              Shapes().glow(color).cylinder({{0, 0, 0.048f}, {90, 0, 0}}, 0.044f, 0.03f, 0.008f));
    auto& clips = button.add<ClipPlayer>();
    // The cap goes in by 0.02 within 0.08 seconds and is back out at 0.3. Pressed, its front is at
    // z 0.043, still just proud of the dark ring at 0.039.
    clips.add(Clip("Press", 0.3f).move("Cap", Clip::Keys{{0, {}}, {0.08f, {0, 0, -0.02f}}, {0.3f, {}}}));

    // Has to be set before makeUsable, which binds the sound.
    if (options.sound.empty()) options.sound = "Switch";
    TarnInteraccionActivar& usable = makeUsable(button, options);
    // The cap moves on a refused press too. The switch sound is bound only to the other two
    // events, so a refusal is heard as the refusing sound alone.
    for (GenericEvent* event : {&usable.ActivationEvent, &usable.DeactivationEvent, &usable.ActivationFailureEvent}) {
        event->add([clips = Ref(clips)] { clips->play(); });
    }
    usable.ActivationFailureEvent.add([place = Ref(button)] { audio::playAt("MachineRefuse", place); });
    return usable;
}

InteractableStaticScript& addCaption(const Placement& at, Vec3 size, std::string text) {
    const Wiring wiring;
    // The text is copied for the object's name first and moved into the prompt afterwards. The
    // other way round, the name would be lost.
    auto& caption = addSensor(text, at, size).add<InteractableStaticScript>();
    caption.interactionString = std::move(text);
    caption.interactionDistance = 2.5f;
    return caption;
}

TarnInteraccionActivar& addNote(const std::string& key, const Placement& at, NoteLook look) {
    const Wiring wiring;
    Object& sheet = addSensor(key, at, {0.42f, 0.12f, 0.46f}, {0, 0.06f, 0});
    Shapes model = noteModel();
    if (look == NoteLook::Pinned) {
        // Turns the face of the sheet from up to forward, and its top edge from -Z to up. The
        // collider is on the same object and turns with it.
        sheet.rotate({90, 0, 0});
        model.paint(0xd8362b).sphere({0, 0.008f, -0.125f}, 0.009f);
    }
    showModel(sheet, model);

    auto& note = sheet.add<TarnAttachedNote>();
    note.noteTitle = key + "/title";
    note.noteBody = key + "/body";
    note.seconds = kInfinity;
    TarnInteraccionActivar& usable = makeUsable(sheet, {.prompt = "Use/read", .sound = "PageTurn"});
    // The title is asked for at the time of reading, and it must equal the one in the inventory's
    // list for the menu to open at this note.
    usable.ActivationEvent.add([note = Ref(note)] { openMenuAtNote(note->NoteTitle()); });
    return usable;
}

TarnteractableJournalScript& addJournal(const std::string& key, const Placement& at) {
    const Wiring wiring;
    Object& book = addSensor(key, at, {0.3f, 0.1f, 0.36f}, {0, 0.05f, 0});
    Shapes model;
    model.paint(0x5a2420).box({0, 0.022f, 0}, {0.2f, 0.044f, 0.27f}, 0.004f);
    // The pages show only at the +X side, where they reach 0.104 against the cover's 0.1.
    // Elsewhere they are inside the cover.
    model.glow(0xd8d0b8).box({0.006f, 0.022f, 0}, {0.196f, 0.036f, 0.258f});
    model.paint(0xc9a040).box({0, 0.0445f, -0.06f}, {0.1f, 0.001f, 0.02f});
    showModel(book, model);

    auto& note = book.add<TarnAttachedNote>();
    note.noteTitle = key + "/title";
    note.noteBody = key + "/body";
    note.seconds = kInfinity;
    auto& journal = book.add<TarnteractableJournalScript>();
    // A journal does not pass through setUpUsable, so its prompt, reach and sound are set here to
    // match those of a note.
    journal.interactionString = "Use/read";
    journal.interactionDistance = kReadingReach;
    journal.opened.add(journal, [&journal, note = Ref(note)] {
        audio::playAt("PageTurn", journal.object());
        // The note is taken once the book has been used, later in the same frame.
        journal.callLater("OpenAtNote", 0, [note] { openMenuAtNote(note->NoteTitle()); });
    });
    return journal;
}

Object& addZone(const Placement& at, Vec3 size, std::string tag) {
    // The tag also names the object, so it is copied here before it is moved below.
    Object& zone = addSensor(tag.empty() ? "Zone" : tag, at, size);
    zone.tag = std::move(tag);
    zone.setLayer(layers::Hidden);
    return zone;
}

TarnEventTrigger& addTrigger(const Placement& at, Vec3 size, const TriggerOptions& options) {
    const Wiring wiring;
    auto& trigger = addZone(at, size).add<TarnEventTrigger>();
    trigger.armOnStart = options.armed;
    trigger.disarmOnActivation = options.once;
    trigger.targetTag = options.targetTag;
    return trigger;
}

DejarObjeto& addPutBackSpot(const std::string& pickupName, const Placement& at, Vec3 size) {
    const Wiring wiring;
    // Raised by half its height, so that the box stands on `at` and does not sink into the
    // surface.
    auto& spot = addSensor(pickupName + "PutBackObject", at, size, {0, size.y / 2, 0}).add<DejarObjeto>();
    // This is compared with the name of the object and not with the one shown to the player: for
    // the gun it is "Hunter", not "Item/Hunter".
    spot.objectNameToMatch = pickupName;
    return spot;
}

}  // namespace vant
