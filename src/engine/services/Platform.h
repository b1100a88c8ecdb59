#pragma once
#include <string>
#include <vector>

namespace engine {

// What the services need from the operating system. The SDL program installs
// SdlPlatform (src/engine/sdl/); tests use NullPlatform.
class Platform {
 public:
  virtual ~Platform() = default;
  // The user's languages, most preferred first, as "ko_KR", "ja", "en_US", ...
  virtual std::vector<std::string> preferredLocales() const = 0;
  // Cheap local test: is there a network interface that is up, other than loopback?
  virtual bool hasNetwork() const = 0;
  // Hands a link to the system's browser or store; false when it refused.
  virtual bool openUrl(const std::string& url) = 0;
};

// A platform with fixed answers, for tests and for runs without a system.
class NullPlatform : public Platform {
 public:
  std::vector<std::string> locales{"en_US"};
  bool network = true;
  bool acceptUrls = true;
  std::vector<std::string> openedUrls;

  std::vector<std::string> preferredLocales() const override { return locales; }
  bool hasNetwork() const override { return network; }
  bool openUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return acceptUrls;
  }
};

}  // namespace engine
