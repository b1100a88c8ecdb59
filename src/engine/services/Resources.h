#pragma once
// Plain file access the game needs: the shipped resources by name and the
// persistent data folder. Nothing here throws; failures come back as values
// with a message fit to show or log.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Outcome of reading a file: the bytes, or a message naming the file and
// what went wrong.
struct ReadResult {
  bool ok = false;
  std::string data;
  std::string error;
  explicit operator bool() const { return ok; }
};

// Outcome of writing a file.
struct WriteResult {
  bool ok = false;
  std::string error;
  explicit operator bool() const { return ok; }
};

// Whole-file helpers on plain paths.
class Files {
 public:
  static bool exists(const std::string& path);
  static ReadResult readAll(const std::string& path);
  // The same for a file that must be a plain file of at most `limit` bytes:
  // a device, pipe or socket (even through a link) is refused without
  // waiting on it, and so is a larger file, without reading it.
  static ReadResult readRegular(const std::string& path, std::size_t limit);
  // Replaces the file whole: the bytes go to a temporary file in the same
  // folder, which is flushed to the disk and then renamed over the target, so
  // the target is either the old file or the new one, never a damaged one.
  static WriteResult writeAtomic(const std::string& path, std::string_view bytes);
  static WriteResult rename(const std::string& from, const std::string& to);
  // Removes the temporary files writeAtomic(path) left behind when its
  // process died mid-write: plain files named ".<name>.tmp-<process id>" beside
  // path whose process is gone (or is this one, which writes none while it
  // is not saving). Nothing else is touched. Returns the paths removed.
  static std::vector<std::string> removeLeftoverTemporaries(const std::string& path);
  // Creates the folder and its parents when missing.
  static WriteResult makeFolders(const std::string& path);

  // Told the path of every file writeAtomic or rename has just changed (a
  // rename tells its new name), for storage that keeps files elsewhere too;
  // null for none.
  using WriteObserver = void (*)(const std::string& path);
  static void setWriteObserver(WriteObserver observer);
};

class Resources {
 public:
  // Where the shipped data is looked for, first match wins:
  //  1. the folder given with setAssetsOverride (the app's --assets DIR);
  //  2. assets/ next to the program;
  //  3. the installed share folder (<prefix>/share/trailmaze/assets, next to
  //     <prefix>/bin where the program lives);
  //  4. the source tree's assets folder (setSourceAssets, from the build).
  static void setAssetsOverride(std::string dir);
  static void setSourceAssets(std::string dir);
  static const std::string& sourceAssets();
  // The folder the program runs from (found from /proc/self/exe by default).
  static void setProgramFolder(std::string dir);

  // The assets folder in use, or empty when none of the candidates exists.
  static std::string assetsRoot();
  // The candidate folders in the order they are tried.
  static std::vector<std::string> assetsCandidates();

  // Whether every shipped file is in the assets folder yet. A web page brings
  // them in two parts: what the first screens read before the program
  // starts, the rest while the splash plays; until the rest is in (false),
  // nothing beyond the first screens may be read. True everywhere else.
  static void setAssetsComplete(bool complete);
  static bool assetsComplete();

  // A resource name maps to <assets>/<name>.<ext>, e.g. "mazes/hex/maze_hex_3"
  // -> <assets>/mazes/hex/maze_hex_3.json. Names are relative and never climb
  // out of the assets folder.
  static std::string pathOf(std::string_view name, std::string_view ext = "json");
  static bool exists(std::string_view name, std::string_view ext = "json");
  static ReadResult readText(std::string_view name, std::string_view ext = "json");

  // The persistent data folder (set by the app; until then
  // $XDG_DATA_HOME/trailmaze or ~/.local/share/trailmaze).
  static void setDataFolder(std::string dir);
  static std::string dataFolder();
  static std::string dataPath(std::string_view fileName);
  static bool dataFileExists(std::string_view fileName);
  static ReadResult readDataFile(std::string_view fileName);
  static WriteResult writeDataFile(std::string_view fileName, std::string_view bytes);

  // Forgets every setting (tests).
  static void reset();
};

}  // namespace engine
