#include "data/GameData.h"

#include <nlohmann/json.hpp>

#include "data/EncryptUtils.h"
#include "data/JsonRead.h"

namespace GameDataType {

using nlohmann::json;
using nlohmann::ordered_json;
using namespace jsonread;

namespace {

// Calls f(key, value) for each member of an object found under key in v; a
// missing or null member is skipped.
template <class F>
void member(const json& v, const char* key, F&& f) {
  auto it = v.find(key);
  if (it != v.end() && !it->is_null()) f(*it);
}

std::optional<std::string> text(const json& v, const std::string& where) {
  if (v.is_null()) return std::nullopt;
  if (!v.is_string()) fail(where, "expected a text or null");
  return v.get<std::string>();
}

Settings readSettings(const json& v, const std::string& where) {
  object(v, where);
  Settings s;
  member(v, "sound", [&](const json& x) { s.Sound = boolean(x, join(where, "sound")); });
  member(v, "bgm", [&](const json& x) { s.Bgm = boolean(x, join(where, "bgm")); });
  member(v, "line_color", [&](const json& x) { s.LineColor = integer<std::int32_t>(x, join(where, "line_color")); });
  member(v, "effect_sound", [&](const json& x) { s.EffectSound = integer<std::int32_t>(x, join(where, "effect_sound")); });
  member(v, "particle", [&](const json& x) { s.Particle = integer<std::int32_t>(x, join(where, "particle")); });
  member(v, "character", [&](const json& x) { s.Character = integer<std::int32_t>(x, join(where, "character")); });
  return s;
}

Stage readStage(const json& v, const std::string& where) {
  object(v, where);
  Stage st;
  member(v, "completed_stage", [&](const json& m) {
    const std::string here = join(where, "completed_stage");
    object(m, here);
    for (auto it = m.begin(); it != m.end(); ++it) {
      const std::string at = join(here, it.key());
      if (it->is_null()) continue;
      object(*it, at);
      CompletedStage c;
      member(*it, "time", [&](const json& x) { c.Time = integer<std::int32_t>(x, join(at, "time")); });
      member(*it, "score", [&](const json& x) { c.Score = integer<std::int32_t>(x, join(at, "score")); });
      st.CompletedStage.emplace(it.key(), c);
    }
  });
  member(v, "min_free_stage_num", [&](const json& x) {
    st.MinFreeStageNum = integer<std::int32_t>(x, join(where, "min_free_stage_num"));
  });
  member(v, "total_stage_count", [&](const json& x) {
    st.TotalStageCount = integer<std::int32_t>(x, join(where, "total_stage_count"));
  });
  member(v, "color", [&](const json& x) { st.Color = text(x, join(where, "color")); });
  member(v, "process_detail", [&](const json& m) {
    const std::string here = join(where, "process_detail");
    object(m, here);
    for (auto it = m.begin(); it != m.end(); ++it) {
      const std::string at = join(here, it.key());
      if (it->is_null()) continue;
      object(*it, at);
      Process p;
      member(*it, "isCompleted", [&](const json& x) { p.IsCompleted = integer<std::int64_t>(x, join(at, "isCompleted")); });
      member(*it, "time", [&](const json& x) { p.Time = integer<std::int64_t>(x, join(at, "time")); });
      member(*it, "star", [&](const json& x) { p.Star = integer<std::int64_t>(x, join(at, "star")); });
      st.Process.emplace(it.key(), p);
    }
  });
  return st;
}

}  // namespace

std::optional<GameData> GameData::FromJson(std::string_view text_, std::string* error) {
  json doc = json::parse(text_.begin(), text_.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
  try {
    object(doc, "the save data");
    GameData g;
    member(doc, "stages", [&](const json& m) {
      object(m, "stages");
      for (auto it = m.begin(); it != m.end(); ++it)
        if (!it->is_null()) g.Stages.emplace(it.key(), readStage(*it, join("stages", it.key())));
    });
    member(doc, "coin", [&](const json& x) { g.Coin = integer<std::int32_t>(x, "coin"); });
    member(doc, "isShowHowToPlay", [&](const json& x) { g.IsShowHowToPlay = boolean(x, "isShowHowToPlay"); });
    member(doc, "isRated", [&](const json& x) { g.IsRated = text(x, "isRated"); });
    member(doc, "settings", [&](const json& x) { g.Settings = readSettings(x, "settings"); });
    return g;
  } catch (const JsonReadError& e) {
    if (error) *error = e.what();
  } catch (const json::exception& e) {
    if (error) *error = e.what();
  }
  return std::nullopt;
}

std::optional<GameData> GameData::FromEncryptJson(std::string_view bytes, std::string* error) {
  std::string why;
  std::optional<std::string> clear = EncryptUtils::Decrypt(bytes, &why);
  if (!clear) {
    if (error) *error = "cannot decipher: " + why;
    return std::nullopt;
  }
  return FromJson(*clear, error);
}

GameData GameData::FirstRunDefaults() {
  GameData g;
  for (const char* kind : {"grid", "hex", "circular"}) {
    Stage st;
    st.TotalStageCount = 200;
    st.Color = "";
    g.Stages.emplace(kind, std::move(st));
  }
  g.IsRated = "no";
  g.Settings.Sound = true;
  g.Settings.Bgm = true;
  return g;
}

namespace Serialize {

std::string ToJson(const GameData& g) {
  auto optText = [](const std::optional<std::string>& t) -> ordered_json {
    return t ? ordered_json(*t) : ordered_json(nullptr);
  };
  ordered_json stages = ordered_json::object();
  for (const auto& [name, st] : g.Stages) {
    // The maps' keys are unique already, so members are appended without
    // the ordered object's look-up.
    ordered_json completed = ordered_json::object();
    auto& completedMembers = completed.get_ref<ordered_json::object_t&>();
    completedMembers.reserve(st.CompletedStage.size());
    for (const auto& [key, c] : st.CompletedStage)
      completedMembers.emplace_back(key, ordered_json{{"time", c.Time}, {"score", c.Score}});
    ordered_json process = ordered_json::object();
    auto& processMembers = process.get_ref<ordered_json::object_t&>();
    for (const auto& [key, p] : st.Process)
      processMembers.emplace_back(
          key, ordered_json{{"isCompleted", p.IsCompleted}, {"time", p.Time}, {"star", p.Star}});
    ordered_json s = ordered_json::object();
    s["completed_stage"] = std::move(completed);
    s["min_free_stage_num"] = st.MinFreeStageNum;
    s["total_stage_count"] = st.TotalStageCount;
    s["color"] = optText(st.Color);
    s["process_detail"] = std::move(process);
    stages[name] = std::move(s);
  }
  ordered_json settings = ordered_json::object();
  settings["sound"] = g.Settings.Sound;
  settings["bgm"] = g.Settings.Bgm;
  settings["line_color"] = g.Settings.LineColor;
  settings["effect_sound"] = g.Settings.EffectSound;
  settings["particle"] = g.Settings.Particle;
  settings["character"] = g.Settings.Character;

  ordered_json root = ordered_json::object();
  root["stages"] = std::move(stages);
  root["coin"] = g.Coin;
  root["isShowHowToPlay"] = g.IsShowHowToPlay;
  root["isRated"] = optText(g.IsRated);
  root["settings"] = std::move(settings);
  // Invalid UTF-8 in a text is replaced rather than failing the save.
  return root.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace Serialize

}  // namespace GameDataType
