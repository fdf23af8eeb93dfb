/*
 * Checks that the device's log is a bounded window that drops its oldest lines first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/headless/HeadlessDevice.h"

namespace {

using engine::HeadlessDevice;

TEST(HeadlessDeviceTest, KeepsTheLatestLogLinesOnly) {
    HeadlessDevice device(::testing::TempDir(), "en");
    for (size_t i = 0; i < HeadlessDevice::MAX_LOG_LINES + 3; ++i) {
        device.Log("line " + std::to_string(i));
    }
    ASSERT_EQ(device.GetLog().size(), HeadlessDevice::MAX_LOG_LINES);
    EXPECT_EQ(device.GetLog().front(), "line 3");
    EXPECT_EQ(device.GetLog().back(), "line " + std::to_string(HeadlessDevice::MAX_LOG_LINES + 2));
}

}  // namespace
