/*
 * Turns the calls a component receives into strings such as "a.awake" and appends them to a Log
 * the test owns, so a test can compare the exact order of calls across objects. Frame calls are
 * logged only when frames is true, while onUpdate runs either way.
 */
#pragma once
// A component that writes its lifecycle calls into a shared log.

#include <string>
#include <vector>

#include "engine/Component.h"

struct Log {
  std::vector<std::string> lines;
  void add(std::string s) { lines.push_back(std::move(s)); }
  void clear() { lines.clear(); }
};

class Recorder : public engine::Component {
 public:
  Recorder(Log& log, std::string tag, bool frames = false)
      : log_(log), tag_(std::move(tag)), frames_(frames) {}
  void awake() override {
    log_.add(tag_ + ".awake" + (configured.empty() ? "" : "(" + configured + ")"));
  }
  void onEnable() override { log_.add(tag_ + ".enable"); }
  void start() override { log_.add(tag_ + ".start"); }
  void update(float) override {
    if (frames_) log_.add(tag_ + ".update");
    if (onUpdate) onUpdate();
  }
  void lateUpdate(float) override {
    if (frames_) log_.add(tag_ + ".late");
  }
  void onDisable() override { log_.add(tag_ + ".disable"); }
  void onDestroy() override { log_.add(tag_ + ".destroy"); }

  std::string configured;
  std::function<void()> onUpdate;

 private:
  // Held by reference, so the Log must outlive the component, including its destruction during
  // engine teardown.
  Log& log_;
  std::string tag_;
  bool frames_;
};
