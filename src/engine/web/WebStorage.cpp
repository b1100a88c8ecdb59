#include "engine/web/WebStorage.h"

#include <emscripten/emscripten.h>

#include <string>

#include "engine/services/Resources.h"

namespace engine::web {

namespace {

bool underSaveFolder(const std::string& path) {
  const std::string folder = std::string(kSaveFolder) + "/";
  return path.compare(0, folder.size(), folder) == 0;
}

void savedOne(const std::string& path) {
  if (!underSaveFolder(path)) return;
  // The page writes the whole folder out; saves made while it is writing are
  // written right after.
  EM_ASM({
    if (Module.trailmazeSaved) Module.trailmazeSaved();
  });
}

}  // namespace

void keepSavesInBrowser() {
  Files::setWriteObserver(&savedOne);
}

}  // namespace engine::web
