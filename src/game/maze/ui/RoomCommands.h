#pragma once

#include "game/ids/ItemId.h"

class Trap;

// What the dungeon's windows ask of the floor controller. RoomManager
// implements it, so the windows sit below the dungeon's controllers.
class RoomCommands {
public:
    virtual void RecoveryPlayerStamina(int value, bool print) = 0;
    virtual void TakePlayersTrap() = 0;
    // The find on the hero's cell, or null.
    virtual const Trap* GetPlayersTrap() const = 0;
    virtual void PresentMoney(int value) = 0;
    virtual bool IsAbleUsePlayersItem(ItemId::ID id) const = 0;
    virtual void DoUsePlayersItem(ItemId::ID id) = 0;

protected:
    ~RoomCommands() = default;
};
