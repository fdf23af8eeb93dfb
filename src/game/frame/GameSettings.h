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
};
