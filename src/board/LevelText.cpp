/*
 * Parses level text into a BoardLevel: the first entry's size, token and target positions, and the
 * wall lists its kind needs. The two list readers report a missing list through their return value
 * and `err`, while JSON errors arrive as exceptions; ParseBoardLevel turns both into nullopt plus
 * a message, so a half-filled level never gets out.
 */
#include "board/LevelText.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Adds the list under `key` to `out`. A null list counts as missing, but an empty one is valid and
// adds nothing; entries without x or y read as 0.
bool ReadGridList(const json& collapse, const char* key, PosSet& out, bool required, std::string& err) {
    auto it = collapse.find(key);
    if (it == collapse.end() || it->is_null()) {
        if (required) err = std::string("the wall list \"") + key + "\" is missing";
        return !required;
    }
    for (const json& p : *it) out.Add(GridPos{p.value("x", 0), p.value("y", 0)});
    return true;
}

// Same contract as ReadGridList with a required list, for ring and angle pairs.
bool ReadRingList(const json& collapse, const char* key, PosSet& out, std::string& err) {
    auto it = collapse.find(key);
    if (it == collapse.end() || it->is_null()) {
        err = std::string("the wall list \"") + key + "\" is missing";
        return false;
    }
    for (const json& p : *it) out.Add(RingPos{p.value("radius", 0), p.value("angle", 0.0f)});
    return true;
}

}  // namespace

std::optional<BoardLevel> ParseBoardLevel(const std::string& text, LevelKind kind, std::string* error) {
    std::string err;
    BoardLevel level;
    try {
        json doc = json::parse(text);
        const json& levels = doc.at("levels");
        if (!levels.is_array() || levels.empty()) throw std::runtime_error("the level list is empty");
        // Further entries are ignored. `at` throws for a missing key, and the handler below
        // reports it.
        const json& l = levels.at(0);
        const json& size = l.at("size");
        level.sizeX = size.value("x", 0);
        level.sizeY = size.value("y", 0);
        const json& pp = l.at("playerPos");
        const json& tp = l.at("targetPos");
        const json& c = l.at("collapse");
        bool ok = true;
        if (kind == LevelKind::Circular) {
            level.playerRing = {pp.value("radius", 0), pp.value("angle", 0.0f)};
            level.targetRing = {tp.value("radius", 0), tp.value("angle", 0.0f)};
            // The && chain stops at the first missing list, so `err` names that one.
            ok = ReadRingList(c, "top", level.open.top, err) && ReadRingList(c, "left", level.open.left, err) &&
                 ReadRingList(c, "bottom", level.open.bottom, err) && ReadRingList(c, "right", level.open.right, err);
        } else {
            level.playerPos = {pp.value("x", 0), pp.value("y", 0)};
            level.targetPos = {tp.value("x", 0), tp.value("y", 0)};
            bool grid = kind == LevelKind::Grid;
            ok = ReadGridList(c, "left", level.open.left, true, err) &&
                 ReadGridList(c, "right", level.open.right, true, err) &&
                 (!grid || ReadGridList(c, "top", level.open.top, true, err)) &&
                 (!grid || ReadGridList(c, "bottom", level.open.bottom, true, err)) &&
                 (grid || ReadGridList(c, "top_left", level.open.topLeft, true, err)) &&
                 (grid || ReadGridList(c, "top_right", level.open.topRight, true, err)) &&
                 (grid || ReadGridList(c, "bottom_left", level.open.bottomLeft, true, err)) &&
                 (grid || ReadGridList(c, "bottom_right", level.open.bottomRight, true, err));
        }
        if (!ok) {
            if (error) *error = err;
            return std::nullopt;
        }
    } catch (const std::exception& e) {
        if (error) *error = std::string("not a readable level: ") + e.what();
        return std::nullopt;
    }
    return level;
}
