#pragma once
// Texts of the game screen in the player's language: the shared table's
// texts, plus the few the game screen adds; the key itself when neither has it.
#include <string>

namespace GameTexts {
std::string Get(const std::string& key);
}
