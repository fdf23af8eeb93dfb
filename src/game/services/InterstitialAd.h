/*
 * Base for full-screen ads: subclasses implement loading and showing, and call FireClosed when the
 * ad has closed. Handlers accumulate and run in the order they were added.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "game/services/AdRequest.h"

// A full-screen ad of the ads SDK: loaded, shown once, closed by the player.
class InterstitialAd {
public:
    using ClosedHandler = std::function<void(InterstitialAd* sender, const AdEventArgs& args)>;

    virtual ~InterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    void AddClosedHandler(ClosedHandler handler) { mClosedHandlers.push_back(std::move(handler)); }

protected:
    void FireClosed() {
        // Iterates over a copy, so a handler may add another without invalidating the loop. The
        // added one first runs at the next close.
        const std::vector<ClosedHandler> handlers = mClosedHandlers;
        for (const ClosedHandler& handler : handlers) {
            handler(this, AdEventArgs{});
        }
    }

private:
    std::vector<ClosedHandler> mClosedHandlers;
};
