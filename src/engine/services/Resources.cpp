/*
 * Reads and writes whole files, and turns resource and data names into paths under folders that
 * are chosen at run time. The folder settings live in one shared Settings object that the setters
 * fill and each lookup reads again, so a changed setting counts from the next call. Resource reads
 * go from a name check through the assets folder search to a whole-file read, while data writes
 * create the folder first and then replace the file by renaming a temporary one. Failures travel
 * back as a message in the result, which is why the filesystem calls use their error-code forms.
 */
#include "engine/services/Resources.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {

namespace {

// The empty string means "not set" in each folder field, and the lookups then fall back to their
// own search.
struct Settings {
  std::string assetsOverride;
  std::string sourceAssets;
  std::string programFolder;
  std::string dataFolder;
  bool assetsComplete = true;
};

// Being a local static, the object is built on first use, so a setter called during another file's
// static initialisation still finds it ready.
Settings& settings() {
  static Settings s;
  return s;
}

std::string errnoText(int err) {
  return std::strerror(err);
}

// The error-code overload makes an unreadable or missing path answer false rather than throw.
bool isFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

// Gives an empty string when the link cannot be read; assetsCandidates then leaves out both
// folders derived from the program's place.
std::string programFolder() {
  if (!settings().programFolder.empty()) return settings().programFolder;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path().string();
}

// A resource name is a relative path of plain parts: no "..", no leading "/".
bool isSafeName(std::string_view name) {
  // An embedded null character would cut the path short once it is passed on as a C string, so the
  // file opened would not be the one named.
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
    return false;
  // Compares whole path parts: "a/../b" is refused, while "a..b" is an ordinary name and passes.
  for (const auto& part : fs::path(std::string(name)))
    if (part == "..") return false;
  return true;
}

// True when no process has this id any more, or it is this one. A file a
// running process (another copy of the game) is still writing is not a
// leftover; kill(pid, 0) fails with ESRCH only when there is no such process.
bool processGone(pid_t pid) {
  if (pid == ::getpid()) return true;
  // Signal 0 delivers nothing and only checks the process. A failure with EPERM means it exists
  // but belongs to someone else, so it counts as running.
  if (::kill(pid, 0) == 0) return false;
  return errno == ESRCH;
}

Files::WriteObserver writeObserver = nullptr;

WriteResult fail(std::string message) {
  return {false, std::move(message)};
}

}  // namespace

bool Files::exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

ReadResult Files::readAll(const std::string& path) {
  ReadResult r;
  std::error_code ec;
  // Tested first because opening a folder for reading can succeed on Linux and fail only at the
  // first read, with a less helpful message.
  if (fs::is_directory(path, ec)) {
    r.error = path + ": is a folder, not a file";
    return r;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    r.error = path + ": cannot open (" + errnoText(errno) + ")";
    return r;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  // Looks at the input stream, not at buf: inserting an empty file sets the fail flag on buf, yet
  // that is a successful read of zero bytes.
  if (in.bad()) {
    r.error = path + ": read failed";
    return r;
  }
  r.data = std::move(buf).str();
  r.ok = true;
  return r;
}

ReadResult Files::readRegular(const std::string& path, std::size_t limit) {
  ReadResult r;
  // Not blocking: opening a pipe with no writer would wait for one for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    r.error = path + ": cannot open (" + errnoText(errno) + ")";
    return r;
  }
  struct stat st {};
  // Asks about the open descriptor rather than the path, so the file that was checked is the file
  // read below, even if the path is replaced in between.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const char* what = S_ISDIR(st.st_mode)                          ? "a folder"
                       : S_ISFIFO(st.st_mode)                       ? "a pipe"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                       : S_ISSOCK(st.st_mode)                       ? "a socket"
                                                                    : "not a plain file";
    r.error = path + ": is " + std::string(what) + ", not a plain file";
    ::close(fd);
    return r;
  }
  // A file of exactly limit bytes is accepted.
  if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    r.error = path + ": " + std::to_string(st.st_size) + " bytes, more than the " +
              std::to_string(limit) + " such a file can hold";
    ::close(fd);
    return r;
  }
  // In pieces, stopping once past the limit, in case the file grows meanwhile.
  std::string data;
  data.reserve(static_cast<std::size_t>(st.st_size));
  char piece[65536];
  for (;;) {
    const ssize_t n = ::read(fd, piece, sizeof piece);
    // A signal interrupted the call before any byte arrived; nothing is lost by asking again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.error = path + ": read failed (" + errnoText(errno) + ")";
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    data.append(piece, static_cast<std::size_t>(n));
    // Checked after each piece, so data never holds more than limit plus one piece of 65536 bytes.
    if (data.size() > limit) {
      r.error = path + ": grew past " + std::to_string(limit) + " bytes while being read";
      ::close(fd);
      return r;
    }
  }
  ::close(fd);
  r.data = std::move(data);
  r.ok = true;
  return r;
}

WriteResult Files::writeAtomic(const std::string& path, std::string_view bytes) {
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // For "/d/save.json" in process 412 the temporary file is "/d/.save.json.tmp-412". It must share
  // the target's folder because rename cannot cross filesystems, and removeLeftoverTemporaries
  // relies on this exact pattern.
  std::string tmpName(1, '.');
  tmpName += target.filename().string();
  tmpName += ".tmp-";
  tmpName += std::to_string(static_cast<long>(::getpid()));
  const std::string tmp = (folder / tmpName).string();
  // The mode 0600 stays with the file through the rename, so a newly created target is readable
  // and writable by its owner alone.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0)
    return fail(path + ": cannot write in " + folder.string() + " (" + errnoText(errno) + ")");
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  // A write may take fewer bytes than asked, so p and left move on by what was taken until nothing
  // remains. Empty input skips the loop and produces an empty file.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Kept before the clean-up, since close and unlink may overwrite errno.
      int err = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      return fail(path + ": write failed (" + errnoText(err) + ")");
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // Must come before the rename; otherwise a power cut could leave the new name pointing at
  // contents that never reached the disk.
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail(path + ": flush to disk failed (" + errnoText(err) + ")");
  }
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return fail(path + ": write failed (" + errnoText(err) + ")");
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return fail(path + ": cannot replace the file (" + errnoText(err) + ")");
  }
  // Make the rename itself durable.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new file is already in place here, so failing to open or flush the folder does not turn
  // the result into an error.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  if (writeObserver) writeObserver(path);
  return {true, {}};
}

std::vector<std::string> Files::removeLeftoverTemporaries(const std::string& path) {
  std::vector<std::string> removed;
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string prefix(1, '.');  // the name writeAtomic gives its temporary file
  prefix += target.filename().string();
  prefix += ".tmp-";
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    // At most nine digits keeps the number below 1000000000, which stol and a 32-bit process id
    // can both hold, so the conversion cannot throw.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const long pid = std::stol(digits);
    std::error_code typeEc;
    // symlink_status looks at the entry itself, so a link with a matching name is left alone.
    if (pid <= 0 || !fs::is_regular_file(it->symlink_status(typeEc)) || typeEc) continue;
    if (!processGone(static_cast<pid_t>(pid))) continue;
    if (::unlink(it->path().c_str()) == 0) removed.push_back(it->path().string());
  }
  return removed;
}

WriteResult Files::rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    return fail(from + ": cannot rename to " + to + " (" + errnoText(errno) + ")");
  if (writeObserver) writeObserver(to);
  return {true, {}};
}

void Files::setWriteObserver(WriteObserver observer) {
  writeObserver = observer;
}

WriteResult Files::makeFolders(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return {true, {}};
  fs::create_directories(path, ec);
  if (ec) return fail(path + ": cannot create the folder (" + ec.message() + ")");
  return {true, {}};
}

void Resources::setAssetsOverride(std::string dir) {
  settings().assetsOverride = std::move(dir);
}
void Resources::setSourceAssets(std::string dir) {
  settings().sourceAssets = std::move(dir);
}
const std::string& Resources::sourceAssets() {
  return settings().sourceAssets;
}
void Resources::setProgramFolder(std::string dir) {
  settings().programFolder = std::move(dir);
}

std::vector<std::string> Resources::assetsCandidates() {
  std::vector<std::string> out;
  // Listed without checking that it exists. With a program folder of "/opt/x/bin", the next two
  // entries are "/opt/x/bin/assets" and "/opt/x/share/trailmaze/assets".
  if (!settings().assetsOverride.empty()) out.push_back(settings().assetsOverride);
  const std::string prog = programFolder();
  if (!prog.empty()) {
    out.push_back((fs::path(prog) / "assets").string());
    out.push_back((fs::path(prog).parent_path() / "share" / "trailmaze" / "assets").string());
  }
  if (!settings().sourceAssets.empty()) out.push_back(settings().sourceAssets);
  return out;
}

std::string Resources::assetsRoot() {
  // An explicit override is used even when it does not exist, so a wrong
  // --assets folder shows up as "missing file" errors naming that folder.
  if (!settings().assetsOverride.empty()) return settings().assetsOverride;
  for (const std::string& dir : assetsCandidates())
    if (isFolder(dir)) return dir;
  return {};
}

void Resources::setAssetsComplete(bool complete) {
  settings().assetsComplete = complete;
}

bool Resources::assetsComplete() {
  return settings().assetsComplete;
}

std::string Resources::pathOf(std::string_view name, std::string_view ext) {
  std::string root = assetsRoot();
  // Without any assets folder the path is still formed, relative to the working directory, so
  // error messages have a file to name.
  if (root.empty()) root = "assets";
  std::string file(name);
  if (!ext.empty()) {
    // The extension is appended, not substituted: "a.b" with "json" becomes "a.b.json". An empty
    // extension leaves the name as it is.
    file += '.';
    file += ext;
  }
  return (fs::path(root) / file).string();
}

bool Resources::exists(std::string_view name, std::string_view ext) {
  return isSafeName(name) && Files::exists(pathOf(name, ext));
}

ReadResult Resources::readText(std::string_view name, std::string_view ext) {
  if (!isSafeName(name)) {
    ReadResult r;
    r.error = "resource name \"" + std::string(name) + "\" is not a plain relative name";
    return r;
  }
  const std::string path = pathOf(name, ext);
  if (!Files::exists(path)) {
    ReadResult r;
    r.error = path + ": file not found";
    if (assetsRoot().empty()) r.error += " (no assets folder found)";
    return r;
  }
  return Files::readAll(path);
}

void Resources::setDataFolder(std::string dir) {
  settings().dataFolder = std::move(dir);
}

std::string Resources::dataFolder() {
  if (!settings().dataFolder.empty()) return settings().dataFolder;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative value is ignored, and so is a relative HOME below; when neither serves, the result
  // is a folder relative to the working directory.
  if (xdg != nullptr && *xdg == '/') return (fs::path(xdg) / "trailmaze").string();
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/')
    return (fs::path(home) / ".local" / "share" / "trailmaze").string();
  return "trailmaze-data";
}

std::string Resources::dataPath(std::string_view fileName) {
  return dataFolder() + "/" + std::string(fileName);
}

bool Resources::dataFileExists(std::string_view fileName) {
  return Files::exists(dataPath(fileName));
}

ReadResult Resources::readDataFile(std::string_view fileName) {
  return Files::readAll(dataPath(fileName));
}

WriteResult Resources::writeDataFile(std::string_view fileName, std::string_view bytes) {
  // The folder has to exist before writeAtomic opens its temporary file there.
  WriteResult made = Files::makeFolders(dataFolder());
  if (!made) return made;
  return Files::writeAtomic(dataPath(fileName), bytes);
}

// Assigning a fresh object also sets assetsComplete back to true. The write observer is kept
// outside Settings and stays installed.
void Resources::reset() {
  settings() = Settings{};
}

}  // namespace engine
