#pragma once
// The save in the browser: the page mounts the browser's IndexedDB at
// kSaveFolder and loads it before the program starts; from then on every
// file the game writes there is handed back to the page, which writes it out
// to IndexedDB at once (and again when the page is hidden or closed).

namespace engine::web {

inline constexpr const char* kSaveFolder = "/save";

// Starts handing every write under kSaveFolder to the page.
void keepSavesInBrowser();

}  // namespace engine::web
