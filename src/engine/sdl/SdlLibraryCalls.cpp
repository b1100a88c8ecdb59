// The functions of SDL_ttf, SDL_image and SDL_mixer the game calls, under
// their own names: each finds the library's function once (waiting for the
// library to be opened: SdlLibraries.h) and hands the call on. When the
// library is missing, the call fails the way the library reports failure
// (null, -1 or 0, with SDL's error text saying what is missing).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "engine/sdl/SdlLibraries.h"

namespace {

using engine::sdl::libraries::Library;

template <class Fn>
Fn find(Library which, const char* name) {
  return reinterpret_cast<Fn>(engine::sdl::libraries::function(which, name));
}

template <class R>
R missing(const char* name, R failure) {
  SDL_SetError("%s is not available (its library could not be loaded)", name);
  return failure;
}

void missing(const char* name) {
  SDL_SetError("%s is not available (its library could not be loaded)", name);
}

}  // namespace

// A function returning a value, and what it returns when the library is missing.
// `params` and `args` are whole parenthesised lists, so they cannot be put in
// parentheses of their own.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define TM_CALL(lib, ret, name, params, args, failure)  \
  extern "C" ret SDLCALL name params {                  \
    using Fn = ret(SDLCALL*) params;                    \
    static const Fn fn = find<Fn>(Library::lib, #name); \
    return fn ? fn args : missing<ret>(#name, failure); \
  }
#define TM_CALL_VOID(lib, name, params, args)           \
  extern "C" void SDLCALL name params {                 \
    using Fn = void(SDLCALL*) params;                   \
    static const Fn fn = find<Fn>(Library::lib, #name); \
    if (fn)                                             \
      fn args;                                          \
    else                                                \
      missing(#name);                                   \
  }
// NOLINTEND(bugprone-macro-parentheses)

// Text.
TM_CALL(Text, int, TTF_Init, (void), (), -1)
TM_CALL(Text, int, TTF_WasInit, (void), (), 0)
TM_CALL(Text, TTF_Font*, TTF_OpenFontIndex, (const char* file, int ptsize, long index),
        (file, ptsize, index), nullptr)
TM_CALL_VOID(Text, TTF_CloseFont, (TTF_Font * font), (font))
TM_CALL(Text, int, TTF_SetFontSize, (TTF_Font * font, int ptsize), (font, ptsize), -1)
TM_CALL(Text, int, TTF_FontAscent, (const TTF_Font* font), (font), 0)
TM_CALL(Text, int, TTF_FontDescent, (const TTF_Font* font), (font), 0)
TM_CALL(Text, int, TTF_FontLineSkip, (const TTF_Font* font), (font), 0)
TM_CALL(Text, int, TTF_GlyphIsProvided32, (TTF_Font * font, Uint32 ch), (font, ch), 0)
TM_CALL(Text, int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h),
        (font, text, w, h), -1)
TM_CALL(Text, SDL_Surface*, TTF_RenderUTF8_Blended,
        (TTF_Font * font, const char* text, SDL_Color fg), (font, text, fg), nullptr)

// Pictures.
TM_CALL(Pictures, int, IMG_Init, (int flags), (flags), 0)
TM_CALL(Pictures, SDL_Surface*, IMG_Load_RW, (SDL_RWops * src, int freesrc), (src, freesrc),
        nullptr)
TM_CALL(Pictures, SDL_Surface*, IMG_LoadSizedSVG_RW, (SDL_RWops * src, int width, int height),
        (src, width, height), nullptr)
TM_CALL(Pictures, int, IMG_SavePNG, (SDL_Surface * surface, const char* file), (surface, file), -1)
TM_CALL(Pictures, int, IMG_SavePNG_RW, (SDL_Surface * surface, SDL_RWops* dst, int freedst),
        (surface, dst, freedst), -1)

// Sound.
TM_CALL(Sound, int, Mix_OpenAudioDevice,
        (int frequency, Uint16 format, int channels, int chunksize, const char* device,
         int allowed_changes),
        (frequency, format, channels, chunksize, device, allowed_changes), -1)
TM_CALL(Sound, int, Mix_QuerySpec, (int* frequency, Uint16* format, int* channels),
        (frequency, format, channels), 0)
TM_CALL_VOID(Sound, Mix_CloseAudio, (void), ())
TM_CALL(Sound, int, Mix_AllocateChannels, (int numchans), (numchans), 0)
TM_CALL(Sound, Mix_Chunk*, Mix_LoadWAV, (const char* file), (file), nullptr)
TM_CALL(Sound, Mix_Chunk*, Mix_QuickLoad_RAW, (Uint8 * mem, Uint32 len), (mem, len), nullptr)
TM_CALL_VOID(Sound, Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))
TM_CALL(Sound, Mix_Music*, Mix_LoadMUS, (const char* file), (file), nullptr)
TM_CALL_VOID(Sound, Mix_FreeMusic, (Mix_Music * music), (music))
TM_CALL(Sound, int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops),
        (channel, chunk, loops), -1)
TM_CALL(Sound, int, Mix_HaltChannel, (int channel), (channel), 0)
TM_CALL(Sound, int, Mix_Playing, (int channel), (channel), 0)
TM_CALL(Sound, Mix_Chunk*, Mix_GetChunk, (int channel), (channel), nullptr)
TM_CALL(Sound, int, Mix_Volume, (int channel, int volume), (channel, volume), 0)
TM_CALL(Sound, int, Mix_PlayMusic, (Mix_Music * music, int loops), (music, loops), -1)
TM_CALL(Sound, int, Mix_VolumeMusic, (int volume), (volume), 0)
TM_CALL_VOID(Sound, Mix_PauseMusic, (void), ())
TM_CALL_VOID(Sound, Mix_ResumeMusic, (void), ())
TM_CALL(Sound, int, Mix_HaltMusic, (void), (), 0)
