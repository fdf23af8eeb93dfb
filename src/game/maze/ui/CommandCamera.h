#pragma once

// The camera rig as the command window sees it: it looks at the hero from
// the command view while a window is open. CameraStand implements it.
class CommandCamera {
public:
    virtual void FollowCmdWindow(bool open) = 0;

protected:
    ~CommandCamera() = default;
};
