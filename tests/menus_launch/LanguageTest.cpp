// Every text the menus, the game screen and their layers show is in the
// player's language: in Korean and Japanese no English word is left, apart
// from the game's name and the titles the shared text table keeps in English.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "engine/gfx/TextRenderer.h"
#include "play/GameScreen.h"
#include "play/layers/GameClearLayer.h"

namespace launchtest {
namespace {

// The runs of two or more Latin letters in a text.
std::vector<std::string> latinWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + " ") {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (letter) {
      word += c;
      continue;
    }
    if (word.size() >= 2) words.push_back(word);
    word.clear();
  }
  return words;
}

void eachText(engine::GameObject& go, const std::function<void(const engine::TextRenderer&)>& fn) {
  for (const auto& c : go.components())
    if (auto* t = dynamic_cast<const engine::TextRenderer*>(c.get())) fn(*t);
  for (const auto& child : go.children()) eachText(*child, fn);
}

struct LanguageTest : LaunchFixture {
  // Builds the launch and game screens in `lang`, shows the clear layer (its
  // texts are filled in then) and checks every text of every loaded set.
  void expectNoEnglish(engine::Language lang, const std::set<std::string>& allowed) {
    engine::Services::instance().setLanguageOverride(lang);
    GameScreen::Register(eng->scenes());
    openLaunch();
    // The launch screen loads the game screen a moment after it starts; a
    // level and its clear layer fill in their texts.
    loop->seconds(0.2);
    ASSERT_NE(eng->scenes().getScene("Game"), nullptr);
    GameHelper::gameData().IsShowHowToPlay = true;
    GameScreen::StartLevel(*eng, MazeKind::Grid, 11);
    loop->seconds(1);
    find("GameClearLayer")->getComponent<GameClearLayer>()->Show(12, 75, 3, 30, 0);
    loop->seconds(0.2);

    int texts = 0;
    eng->scenes().forEachRoot([&](engine::GameObject& root) {
      eachText(root, [&](const engine::TextRenderer& t) {
        ++texts;
        for (const std::string& w : latinWords(t.text()))
          EXPECT_TRUE(allowed.count(w)) << t.gameObject()->name() << ": \"" << t.text() << "\"";
      });
    });
    EXPECT_GT(texts, 50) << "the screens were not all built";
  }
};

// Allowed: the game's name and, in Japanese, the music switch's "BGM".
TEST_F(LanguageTest, NoEnglishIsLeftInJapanese) {
  expectNoEnglish(engine::Language::Japanese, {"Trail", "Maze", "BGM"});
}

TEST_F(LanguageTest, NoEnglishIsLeftInKorean) {
  expectNoEnglish(engine::Language::Korean, {"Trail", "Maze"});
}

}  // namespace
}  // namespace launchtest
