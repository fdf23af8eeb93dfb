#pragma once

#include <functional>
#include <utility>

#include "engine/Component.h"

// Sits on a scene object a service keeps pointers into; when the object goes
// (its scene world shuts down), the service hears of it and lets go.
class ServiceHolder : public engine::Component {
public:
    explicit ServiceHolder(std::function<void()> onGone) : mOnGone(std::move(onGone)) {}
    ~ServiceHolder() override {
        if (mOnGone) {
            mOnGone();
        }
    }
    ServiceHolder(const ServiceHolder&) = delete;

    // For a service that lets go first.
    void Disarm() { mOnGone = nullptr; }

private:
    std::function<void()> mOnGone;
};
