/*
 * Plain types passed to the ads provider: banner size and position, and the request with its test
 * devices.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

enum class AdSize { SMART_BANNER, BANNER };
enum class AdPosition { BOTTOM, TOP };

// What an ad is loaded with.
struct AdRequest {
    std::vector<std::string> mTestDevices;

    // Returns the request itself, so calls can be chained.
    AdRequest& AddTestDevice(std::string id) {
        mTestDevices.push_back(std::move(id));
        return *this;
    }
};

struct AdEventArgs {};
