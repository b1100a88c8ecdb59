#pragma once
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace app {

// One line of an automation script.
struct ScriptCommand {
  enum class Kind {
    Wait,
    WaitFor,
    TapName,
    TapPoint,
    Swipe,
    Key,
    Pinch,
    Pan,
    Background,
    Expect,
    Screenshot,
    Quit
  };
  Kind kind = Kind::Quit;
  int line = 0;         // 1-based line in the file
  std::string name;     // object name or slash path; screenshot path
  double a = 0, b = 0;  // seconds, timeout, x/y, degrees, factor, dx/dy
  engine::Key key = engine::Key::Unknown;
  std::string text;  // the line as written, for messages
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  int errorLine = 0;  // 0 when the whole script was good
  std::string error;
};

// Reads a script: one command a line, blank lines and "#" comments ignored.
ParsedScript parseScript(const std::string& source);

// The command's keyword ("tap", "waitfor", ...).
const char* commandName(ScriptCommand::Kind kind);

}  // namespace app
