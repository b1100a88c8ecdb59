#include "engine/sdl/SdlLibraries.h"

#include <dlfcn.h>

#include <array>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

namespace engine::sdl::libraries {

namespace {

struct Slot {
  Slot(const char* f, const char* w) : file(f), what(w) {}
  const char* file;
  const char* what;
  std::promise<void*> promise;
  std::shared_future<void*> handle = promise.get_future().share();
  std::string error;  // written before the promise is kept
};

// Text and pictures are opened together as soon as the program starts; sound
// on a thread of its own when asked for, after the first frame, so that its
// long list of codec libraries does not hold up the window (opening a
// library keeps every other thread from opening one meanwhile).
class Loader {
 public:
  ~Loader() {
    for (std::thread& t : threads_)
      if (t.joinable()) t.join();
  }

  void start(Library which) {
    const std::size_t group = which == Library::Sound ? 1 : 0;
    std::call_once(started_[group], [this, group] {
      auto work = [this, group] {
        if (group == 0) {
          open(slot(Library::Text));
          open(slot(Library::Pictures));
        } else {
          open(slot(Library::Sound));
        }
      };
      try {
        threads_[group] = std::thread(work);
      } catch (const std::system_error&) {
        work();  // no thread to be had: open them here
      }
    });
  }

  Slot& slot(Library which) { return slots_[static_cast<std::size_t>(which)]; }

 private:
  static void open(Slot& s) {
    // Bound at once, on this thread, rather than at each function's first call.
    void* h = dlopen(s.file, RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      const char* why = dlerror();
      s.error = std::string("cannot load the ") + s.what + " library " + s.file + ": " +
                (why ? why : "unknown error");
    }
    s.promise.set_value(h);
  }

  std::array<std::once_flag, 2> started_;
  std::array<std::thread, 2> threads_;
  std::array<Slot, 3> slots_{Slot{"libSDL2_ttf-2.0.so.0", "text"},
                             Slot{"libSDL2_image-2.0.so.0", "picture"},
                             Slot{"libSDL2_mixer-2.0.so.0", "sound"}};
};

Loader& loader() {
  static Loader l;
  return l;
}

void* handleOf(Library which) {
  loader().start(which);
  return loader().slot(which).handle.get();
}

}  // namespace

void startOpening(Library which) {
  loader().start(which);
}

bool ready(Library which) {
  loader().start(which);
  return loader().slot(which).handle.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool available(Library which, std::string* error) {
  if (handleOf(which)) return true;
  if (error) *error = loader().slot(which).error;
  return false;
}

void* function(Library which, const char* name) {
  void* h = handleOf(which);
  return h ? dlsym(h, name) : nullptr;
}

}  // namespace engine::sdl::libraries
