/*
 * Checks the choices SdlDevice makes on language, data path, capture requests and frame rate,
 * through its public calls alone.
 */
#include <gtest/gtest.h>

#include "engine/sdl/SdlDevice.h"

using engine::SdlDevice;

TEST(SdlDeviceTest, JapaneseLocalesGiveJaAndEverythingElseEn) {
    struct Case {
        const char* mLocale;
        const char* mLanguage;
    };
    // Case is ignored and the language part has to match whole: "JA-jp" gives ja, while "jam"
    // gives en although it starts with the same letters.
    for (const Case& c :
         {Case{"ja", "ja"}, Case{"ja_JP", "ja"}, Case{"JA-jp", "ja"}, Case{"en", "en"},
          Case{"en_US", "en"}, Case{"jam", "en"}, Case{"fr", "en"}, Case{"", "en"}}) {
        EXPECT_EQ(SdlDevice::LanguageOf(c.mLocale), c.mLanguage) << c.mLocale;
    }
}

TEST(SdlDeviceTest, OverridesWinOverTheSystem) {
    SdlDevice device("/tmp/gorvane_device_test", "ja");
    EXPECT_EQ(device.GetSystemLanguage(), "ja");
    EXPECT_EQ(device.GetDataPath(), "/tmp/gorvane_device_test");
}

TEST(SdlDeviceTest, CaptureRequestIsHandedOverOnce) {
    SdlDevice device("/tmp", "en");
    device.CaptureScreen("/tmp/shot.png");
    EXPECT_EQ(device.TakeCapturePath(), "/tmp/shot.png");
    // Taking the path clears it, so one request gives one picture.
    EXPECT_EQ(device.TakeCapturePath(), "");
    // A bare file name is placed in the data path.
    device.CaptureScreen("gn_ss.png");
    EXPECT_EQ(device.TakeCapturePath(), "/tmp/gn_ss.png");
}

TEST(SdlDeviceTest, TargetFrameRateFallsBackToSixty) {
    SdlDevice device("/tmp", "en");
    device.SetTargetFrameRate(30);
    EXPECT_EQ(device.GetTargetFrameRate(), 30);
    device.SetTargetFrameRate(-1);
    EXPECT_EQ(device.GetTargetFrameRate(), 60);
}
