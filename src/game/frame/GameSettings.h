#pragma once

// The game's configuration: web addresses, credits and account names. These
// are our own placeholder values; a release build sets the real ones here.
struct GameSettings {
    static constexpr const char* PRIVACY_POLICY_URL = "https://gorvane.example.org/privacy";
    static constexpr const char* DEVELOPER_URL = "https://gorvane.example.org/games";
    static constexpr const char* APP_URL = "https://gorvane.example.org/";
    static constexpr const char* APP_URL_REDIRECT = "https://gorvane.example.org/get";
    static constexpr const char* APP_URL_REDIRECT_SHORT = "https://gorvane.example.org/g";
    static constexpr const char* DEVELOPER_ACCOUNT = "@gorvane_dev";

    // The title's credits: who made the sounds, the backgrounds, the font and the game.
    static constexpr const char* CREDIT_SE_NAME = "Gorvane sound team";
    static constexpr const char* CREDIT_SE_URL = "https://gorvane.example.org/credits/sound";
    static constexpr const char* CREDIT_BGM_NAME = "Gorvane music team";
    static constexpr const char* CREDIT_BGM_URL = "https://gorvane.example.org/credits/music";
    static constexpr const char* CREDIT_BACKGROUND_NAME = "Gorvane art team";
    static constexpr const char* CREDIT_BACKGROUND_URL = "https://gorvane.example.org/credits/art";
    static constexpr const char* CREDIT_FONT_NAME = "DotGothic16 (SIL Open Font License)";
    static constexpr const char* CREDIT_FONT_URL = "https://fonts.google.com/specimen/DotGothic16";
    static constexpr const char* CREDIT_DEVELOPER_NAME = "Gorvane developers";
    static constexpr const char* CREDIT_DEVELOPER_URL = "https://gorvane.example.org/";

    // Advertising: unit identifiers in the "publisher/unit" form and the test
    // device (32 hex digits) added to every request. The shipped provider is
    // our own offline house one; switching it off leaves every ad unloaded.
    static constexpr const char* BANNER_AD_UNIT_ID = "ca-app-pub-0000000000000000/0000000001";
    static constexpr const char* INTERSTITIAL_AD_UNIT_ID = "ca-app-pub-0000000000000000/0000000002";
    static constexpr const char* AD_TEST_DEVICE_ID = "0123456789ABCDEF0123456789ABCDEF";
    static constexpr bool HOUSE_ADS_ENABLED = true;
};
