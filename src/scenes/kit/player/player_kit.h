#pragma once

// The player of a level, with his camera, input, HUD, on-screen controls and in-game menu.
//
//                 keyboard and mouse    gamepad
//     use         E, left button        south
//     throw       G, right button       north
//     store       F                     west
//     crouch      C, Ctrl               east
//     get up      Q, Space              east
//     run         Shift                 left trigger, left stick
//     menu        Esc                   start
//     notes       Tab                   back
//     the eye     V                     left shoulder
//     fire        left button           right trigger
//     reload      R                     right shoulder

#include "platform/scene.h"
#include "platform/shapes.h"

namespace vant {

class ActionMap;
class CamController;
class Camera;
class Canvas;
class ControlPlayer;
class DefaultHUD;
class Disparando;
class InteractionManagerScript;
class Salud;
class TarnCore;
class TarniGameMenu;
class TouchActions;

struct PlayerOptions {
    /// On the floor, facing the way that he starts.
    Placement start;
    std::string footsteps = "StepCarpet";
    /// Without it, the eye's button waits for addEye's amulet.
    bool hasEye = true;
};

/// What a level wires to.
struct PlayerKit {
    Ref<Object> player;
    Ref<ControlPlayer> movement;
    Ref<Salud> health;
    Ref<TarnCore> core;
    Ref<InteractionManagerScript> interaction;
    Ref<ActionMap> actions;

    /// On the object "MainCamera", with `view`, the listener and both shakes.
    Ref<CamController> camera;
    Ref<Camera> view;
    Ref<Camera> pickupCamera;
    Ref<Disparando> gun;

    Ref<DefaultHUD> hud;
    Ref<Canvas> hudCanvas;
    Ref<TarniGameMenu> menu;
    Ref<Canvas> menuCanvas;

    Ref<TouchActions> touchActions;
    Ref<Canvas> controlsCanvas;
    /// The safe area of that canvas, for a level's own buttons, which the opacity setting fades. Free are its top left
    /// corner and its right edge between 110 and 300 units from the top.
    Ref<Object> controls;
    // The game manager shows and hides these.
    Ref<Object> joystick;
    Ref<Object> useButton;
    Ref<Object> throwButton;
    Ref<Object> crouchButton;
    Ref<Object> menuButton;
};

/// Call it before adding the game manager, within the same scene build. The player needs that manager and the AI
/// director by his first frame.
PlayerKit addPlayer(const PlayerOptions& options = {});

/// A point to teleport the player to, from a place on the floor: his position is the middle of his body.
Object& addStandingPoint(std::string name, const Placement& onFloor);

}  // namespace vant
