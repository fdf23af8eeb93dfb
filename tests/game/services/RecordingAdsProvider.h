/*
 * Stands in for an ads SDK in tests by writing each request as a line of text into a Log that the
 * test owns. The provider and the ads it creates share that Log by reference, so it must outlive
 * them. Banners stay with the provider, while interstitials are handed over to the caller.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/services/AdsProvider.h"

// An ads SDK that writes down what the game asks of it. Loads finish at once
// unless `mLoadsFinish` is cleared; the player's closing is simulated.
class RecordingAdsProvider : public AdsProvider {
public:
    struct Log {
        std::vector<std::string> mEvents;
        std::vector<AdRequest> mRequests;
        // Counts whole-line matches, so "interstitial load" does not count "interstitial show".
        int Count(const std::string& event) const {
            int n = 0;
            for (const std::string& e : mEvents) {
                n += e == event ? 1 : 0;
            }
            return n;
        }
    };

    class Interstitial : public InterstitialAd {
    public:
        // The flag is kept by reference, so clearing mLoadsFinish on the provider also affects
        // later loads of ads already created. The provider must therefore still exist when LoadAd
        // runs.
        Interstitial(Log& log, const bool& loadsFinish) : mLog(log), mLoadsFinish(loadsFinish) {}
        void LoadAd(const AdRequest& request) override {
            mLog.mEvents.push_back("interstitial load");
            mLog.mRequests.push_back(request);
            // With the flag cleared the ad stays unloaded, and a reload drops an earlier loaded
            // state.
            mLoaded = mLoadsFinish;
        }
        bool IsLoaded() const override { return mLoaded; }
        void Show() override {
            mLog.mEvents.push_back("interstitial show");
            mLoaded = false;
        }
        void Destroy() override { mLog.mEvents.push_back("interstitial destroy"); }
        void PlayerCloses() { FireClosed(); }

    private:
        Log& mLog;
        const bool& mLoadsFinish;
        bool mLoaded = false;
    };

    class Banner : public BannerView {
    public:
        explicit Banner(Log& log) : mLog(log) {}
        void LoadAd(const AdRequest& request) override {
            mLog.mEvents.push_back("banner load");
            mLog.mRequests.push_back(request);
        }

    private:
        Log& mLog;
    };

    explicit RecordingAdsProvider(Log& log) : mLog(log) {}

    BannerView* CreateBanner(const std::string& adUnitId, AdSize size,
                             AdPosition position) override {
        // A bottom smart banner with id "x" is logged as "banner x smart bottom".
        mLog.mEvents.push_back("banner " + adUnitId +
                               (size == AdSize::SMART_BANNER ? " smart" : " standard") +
                               (position == AdPosition::BOTTOM ? " bottom" : " top"));
        // Each banner has its own allocation, so the pointer returned stays valid when the vector
        // grows.
        mBanners.push_back(std::make_unique<Banner>(mLog));
        return mBanners.back().get();
    }

    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override {
        mLog.mEvents.push_back("interstitial " + adUnitId);
        auto ad = std::make_unique<Interstitial>(mLog, mLoadsFinish);
        mLastInterstitial = ad.get();
        return ad;
    }

    bool mLoadsFinish = true;
    // The newest interstitial handed out; it belongs to the game.
    Interstitial* mLastInterstitial = nullptr;

private:
    Log& mLog;
    std::vector<std::unique_ptr<Banner>> mBanners;
};
