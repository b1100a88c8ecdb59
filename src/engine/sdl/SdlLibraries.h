#pragma once
// SDL's picture, text and sound libraries (SDL_image, SDL_ttf, SDL_mixer)
// and the many codec libraries they bring are not linked to the program:
// loading them all before main took as long as the rest of a headless start.
// They are opened on threads of their own (text and pictures as soon as the
// program starts, while the window opens; sound after the first frame) and
// their functions are found when first called (SdlLibraryCalls.cpp: the same
// names the libraries' own headers declare, so the code that calls them is
// unchanged). Asking for a library that was not started starts it.
#include <string>

namespace engine::sdl::libraries {

enum class Library { Text, Pictures, Sound };

// Starts opening a library: Text or Pictures start both of them, on one
// thread; Sound starts on a thread of its own. Calls after the first do
// nothing.
void startOpening(Library which);

// True once the library has been tried (available() then does not wait).
bool ready(Library which);

// Waits until the library has been tried; true when it is there, else false
// with `error` saying which library is missing and why ("cannot load the
// picture library libSDL2_image-2.0.so.0: ...").
bool available(Library which, std::string* error = nullptr);

// The library's function `name` (waits for the library), or null when the
// library or the function is missing.
void* function(Library which, const char* name);

}  // namespace engine::sdl::libraries
