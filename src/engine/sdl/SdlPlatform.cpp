/*
 * Answers the engine's questions about the system through SDL, and through getifaddrs for the
 * network test. Nothing is kept between calls: what the system allocates is copied or examined,
 * then freed before returning.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace engine {

std::vector<std::string> SdlPlatform::preferredLocales() const {
  std::vector<std::string> out;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return out;
  // The list ends at an entry with a null language. The country may be null too: "en" with "GB"
  // gives "en_GB", without it plain "en".
  for (SDL_Locale* l = list; l->language; ++l) {
    std::string s = l->language;
    if (l->country) s += std::string("_") + l->country;
    out.push_back(s);
  }
  SDL_free(list);
  return out;
}

// Cheap and local: some interface other than loopback is up and has an
// address. Nothing is sent over the network.
bool SdlPlatform::hasNetwork() const {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
    if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
    const int family = a->ifa_addr->sa_family;
    // Entries of other families, such as link-layer ones, don't count as an address.
    found = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return found;
}

bool SdlPlatform::openUrl(const std::string& url) {
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine

namespace engine {

void SdlPlatform::discardStartupWindowEvents() {
  // Pumping first brings the waiting events into SDL's queue, since the flush removes only what is
  // already there. Other kinds of event stay queued.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
}

std::string SdlPlatform::prefPath() {
  char* p = SDL_GetPrefPath("", "trailmaze");
  if (!p) return {};
  std::string out = p;
  SDL_free(p);
  return out;
}

bool SdlPlatform::showErrorBox(const std::string& title, const std::string& message) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) ==
         0;
}

}  // namespace engine
