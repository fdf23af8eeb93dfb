/*
 * Turns C++ calls into calls of the page script's C functions, converting strings to C pointers
 * and integer answers to bool. Nothing is stored on this side; the state belongs to the page. The
 * Take calls use up what they return, so a second caller would miss what the first one took.
 */
#include "engine/web/WebPage.h"

#include <array>

extern "C" {
int gorvane_page_prefers_japanese();
void gorvane_page_open_url(const char* url);
void gorvane_page_share(const char* text, const char* url, const char* image);
void gorvane_page_persist();
int gorvane_page_persist_failures();
int gorvane_page_take_back_presses();
void gorvane_page_set_text_input(int enabled);
// Fills at most size bytes of the buffer and returns how many were written.
int gorvane_page_take_text(int composition, char* buffer, int size);
void gorvane_page_set_scene_name(const char* name);
void gorvane_page_show_ended();
int gorvane_page_take_arrivals();
int gorvane_page_is_scene_ready(const char* scene);
}

namespace engine {

namespace {

constexpr size_t kTextChunk = 1024;

// The page answers -1 when it has nothing (more) to hand over.
bool TakeText(int composition, std::string& text) {
    std::array<char, kTextChunk> buffer{};
    const int length =
        gorvane_page_take_text(composition, buffer.data(), static_cast<int>(buffer.size()));
    // Zero is an answer as well: the result is then true with an empty text, which a caller can
    // tell from having nothing to take. On false the text is left untouched.
    if (length < 0) {
        return false;
    }
    // Uses the returned length, so the text does not depend on a terminator in the buffer.
    text.assign(buffer.data(), static_cast<size_t>(length));
    return true;
}

}  // namespace

bool WebPage::PrefersJapanese() {
    return gorvane_page_prefers_japanese() != 0;
}

void WebPage::OpenUrl(const std::string& url) {
    gorvane_page_open_url(url.c_str());
}

void WebPage::Share(const std::string& text, const std::string& url, const std::string& imagePath) {
    gorvane_page_share(text.c_str(), url.c_str(), imagePath.c_str());
}

void WebPage::Persist() {
    gorvane_page_persist();
}

int WebPage::CountPersistFailures() {
    return gorvane_page_persist_failures();
}

int WebPage::TakeBackPresses() {
    return gorvane_page_take_back_presses();
}

void WebPage::SetTextInput(bool enabled) {
    gorvane_page_set_text_input(enabled ? 1 : 0);
}

std::string WebPage::TakeCommittedText() {
    std::string text;
    std::string chunk;
    // Text longer than one chunk comes in pieces, so this asks again until the page has no more.
    while (TakeText(0, chunk)) {
        text += chunk;
    }
    return text;
}

bool WebPage::TakeComposition(std::string& text) {
    // Takes one piece only, so a composition is limited to a single chunk of 1024 bytes.
    return TakeText(1, text);
}

void WebPage::SetSceneName(const std::string& name) {
    gorvane_page_set_scene_name(name.c_str());
}

void WebPage::ShowEnded() {
    gorvane_page_show_ended();
}

bool WebPage::TakeArrivals() {
    return gorvane_page_take_arrivals() != 0;
}

bool WebPage::IsSceneReady(const std::string& scene) {
    return gorvane_page_is_scene_ready(scene.c_str()) != 0;
}

}  // namespace engine
