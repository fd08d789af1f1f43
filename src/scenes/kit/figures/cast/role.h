#pragma once

#include "scenes/kit/figures/figures.h"
#include "scenes/kit/figures/motion/repertoire.h"

namespace vant {

/// All that makes a character.
struct Role {
    Look look;
    Manner manner;
    /// Models what its right hand holds, about the grip, with +Z as the thing's top.
    std::function<void(Shapes&)> prop;
    bool showsProp = false;
    /// Models a mask in the space of the head.
    std::function<void(Shapes&)> mask;
};

Role officeBoss();
Role lord();
Role darkBoss();
Role christmasBoss();
Role smallEnemy();

Role cyborg();
Role securityGuard();
Role patroller();
Role agentGuard();
Role factionMember();

Role secretary();
Role father();
Role mother();
/// From Character::Clerk on.
Role worker(Character who);

}  // namespace vant
