#pragma once
#include <memory>
#include <string>

namespace engine {

// A loaded sound, known by its resource name ("sounds/star"). Back ends derive
// from it to hold their sample data.
class AudioClip {
 public:
  AudioClip(std::string name, float lengthSeconds)
      : name_(std::move(name)), length_(lengthSeconds) {}
  virtual ~AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Length at pitch 1, in seconds.
  float length() const { return length_; }

 private:
  std::string name_;
  float length_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
