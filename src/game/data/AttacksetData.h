#pragma once

#include "game/ids/AttackId.h"

// Five attacks of which a piece's eigenvalue picks one.
struct AttacksetData {
    AttackId::ID mAttack0;
    AttackId::ID mAttack1;
    AttackId::ID mAttack2;
    AttackId::ID mAttack3;
    AttackId::ID mAttack4;
};
