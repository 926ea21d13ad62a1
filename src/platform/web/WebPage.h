// The page around the game: what the script on the page (web/pre.js, web/index.html) prepared
// before the game started, and the calls the backend makes into it.
#pragma once

#include <string>

namespace WebPage {
// Whether another tab of the game holds the lock on the saves (Web Locks API).
bool SecondTab();
// Stores the saves folder's changes in IndexedDB (web/saves.js); a store asked for while one
// runs follows it.
void StoreFiles();
// The text on the clipboard. With `announce`, the page calls plimbo_web_copied() once the text
// is there, never if the browser refused it.
void CopyText(const std::string& text, bool announce);
// The phone's share sheet (Web Share API); false when the browser has none.
bool ShareText(const std::string& text);
// Opens an address in a new tab that has no hold on this page (noopener).
void OpenAddress(const std::string& address);
// The page's own address, without its query or fragment.
std::string Address();
// The first frame went up: the page notes the time (performance.now()) for the benchmarks and
// starts what waits for it (the offline copy).
void MarkFirstFrame();
// The game has quit: the page says so and offers to start it again.
void ShowClosed();
}  // namespace WebPage
