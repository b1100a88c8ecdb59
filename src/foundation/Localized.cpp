/*
 * Looks up the game's on-screen texts in a table built into the program, with no resource file to
 * load. A lookup goes through two maps, first by the English text and then by language code, and
 * both steps need an exact match. The one-argument GetString only adds the device's language and
 * hands over to the two-argument one, which reads the table from text(). A miss at either step
 * gives the empty text instead of an error. Results are references into static storage, so nothing
 * is copied on the way out.
 */
#include "foundation/Localized.h"

#include "foundation/DeviceLanguage.h"

// The table is a function-local static: it is built on the first call, once even if several
// threads arrive together, and stays until the program exits. This also lets other static objects
// ask for a text during start-up, whatever order the source files are initialised in.
const Localized::Table& Localized::text() {
  // Keys are compared byte for byte, case and line breaks included, so "LEVEL" and "Level" are two
  // entries. Adjacent literals are joined before the lookup sees them: "when the ", "game " and
  // "closes." make one key ending in "when the game closes.", however the lines are split. If a
  // key is listed twice, the map keeps the first entry and drops the later one silently. Rewording
  // a key cuts off callers still passing the old text, while rewording only its en_US value
  // changes what is shown. Amounts such as 100 coins are plain text, repeated in the key and each
  // translation.
  static const Table table = {
      {"Congratulation, You've got new trophy!",
       {{"ko_KR", "축하합니다. 새로운 트로피가 열렸습니다."},
        {"en_US", "Congratulation, You've got new trophy!"},
        {"ja_JP", "おめでとうございます。新しいトロフィーが開かれました。"}}},
      {"Please try again in a moment.",
       {{"ko_KR", "잠시 후 다시 시도해주세요."},
        {"en_US", "Please try again in a moment."},
        {"ja_JP", "しばらくしてまた試してください。"}}},
      // The box of a second copy of the game on the desktop.
      {"Trail Maze is already running.\n\nClose the other window first: two copies would "
       "overwrite each other's progress.",
       {{"ko_KR",
         "Trail Maze가 이미 실행 중이에요.\n\n다른 창을 먼저 닫아 주세요. 두 개가 함께 "
         "실행되면 서로의 진행 상황을 덮어쓸 수 있어요."},
        {"en_US",
         "Trail Maze is already running.\n\nClose the other window first: two copies would "
         "overwrite each other's progress."},
        {"ja_JP",
         "Trail Mazeはすでに起動しています。\n\n先にもう一方のウィンドウを閉じてください。"
         "二つ同時に動かすと、おたがいの進み具合を上書きしてしまいます。"}}},
      {"GRID MAZE", {{"ko_KR", "사각형 미로"}, {"en_US", "GRID MAZE"}, {"ja_JP", "長方形迷路"}}},
      {"HEXAGON MAZE",
       {{"ko_KR", "육각형 미로"}, {"en_US", "HEXAGON MAZE"}, {"ja_JP", "六角形迷路"}}},
      {"CIRCULAR MAZE",
       {{"ko_KR", "원형 미로"}, {"en_US", "CIRCULAR MAZE"}, {"ja_JP", "円形迷路"}}},
      {"LEVEL", {{"ko_KR", "레벨"}, {"en_US", "LEVEL"}, {"ja_JP", "レベル"}}},
      // The clear layer's level line: this word, a blank and the level number.
      {"Level", {{"ko_KR", "레벨"}, {"en_US", "Level"}, {"ja_JP", "レベル"}}},
      // Overlay layers.
      {"Level clear!",
       {{"ko_KR", "레벨 클리어!"}, {"en_US", "Level clear!"}, {"ja_JP", "レベルクリア！"}}},
      {"List", {{"ko_KR", "목록"}, {"en_US", "List"}, {"ja_JP", "リスト"}}},
      {"Next", {{"ko_KR", "다음"}, {"en_US", "Next"}, {"ja_JP", "次へ"}}},
      {"Paused", {{"ko_KR", "일시 정지"}, {"en_US", "Paused"}, {"ja_JP", "一時停止"}}},
      {"Restart", {{"ko_KR", "다시 시작"}, {"en_US", "Restart"}, {"ja_JP", "やり直す"}}},
      {"Stage list",
       {{"ko_KR", "스테이지 목록"}, {"en_US", "Stage list"}, {"ja_JP", "ステージ一覧"}}},
      {"Continue", {{"ko_KR", "계속하기"}, {"en_US", "Continue"}, {"ja_JP", "つづける"}}},
      {"Need more coins?",
       {{"ko_KR", "코인이 부족해요"},
        {"en_US", "Need more coins?"},
        {"ja_JP", "コインが足りません"}}},
      {"A hint costs 100 coins. Watch a short video and get 50 coins for free.",
       {{"ko_KR", "힌트는 100코인이에요. 짧은 영상을 보면 50코인을 무료로 받을 수 있어요."},
        {"en_US", "A hint costs 100 coins. Watch a short video and get 50 coins for free."},
        {"ja_JP", "ヒントは100コインです。短い動画を見ると、50コインを無料でもらえます。"}}},
      {"Watch video", {{"ko_KR", "영상 보기"}, {"en_US", "Watch video"}, {"ja_JP", "動画を見る"}}},
      {"How to play", {{"ko_KR", "게임 방법"}, {"en_US", "How to play"}, {"ja_JP", "遊び方"}}},
      {"Swipe to send your character along the path. It runs on by itself until the next turn or "
       "fork.",
       {{"ko_KR",
         "화면을 밀면 캐릭터가 길을 따라 달려요. 모퉁이나 갈림길에 닿을 때까지 알아서 움직여요."},
        {"en_US",
         "Swipe to send your character along the path. It runs on by itself until the next turn or "
         "fork."},
        {"ja_JP", "スワイプでキャラクターが道を走ります。曲がり角や分かれ道まで自動で進みます。"}}},
      {"The path you take is painted behind you, so you always see where you have been.",
       {{"ko_KR", "지나온 길은 색칠되어서 어디를 지나왔는지 한눈에 보여요."},
        {"en_US",
         "The path you take is painted behind you, so you always see where you have been."},
        {"ja_JP", "通った道には色がつくので、どこを通ってきたかがひと目でわかります。"}}},
      {"Took a wrong turn? Swipe back the way you came and the paint disappears again.",
       {{"ko_KR", "길을 잘못 들었나요? 왔던 방향으로 다시 밀면 색칠이 지워져요."},
        {"en_US", "Took a wrong turn? Swipe back the way you came and the paint disappears again."},
        {"ja_JP", "道をまちがえたら、来た方向へスワイプしてもどりましょう。色も消えていきます。"}}},
      {"Reach the goal before the time bar runs out. The faster you are, the more stars you keep.",
       {{"ko_KR",
         "시간 막대가 다 줄어들기 전에 목표 지점에 도착하세요. 빠를수록 더 많은 별을 지킬 수 "
         "있어요."},
        {"en_US",
         "Reach the goal before the time bar runs out. The faster you are, the more stars you "
         "keep."},
        {"ja_JP",
         "タイムバーがなくなる前にゴールへ。はやくたどり着くほど、たくさんの星が残ります。"}}},
      {"Stuck? Tap the hint button for 100 coins and a golden line shows you the way.",
       {{"ko_KR", "막혔나요? 100코인으로 힌트 버튼을 누르면 금빛 선이 길을 알려 줘요."},
        {"en_US", "Stuck? Tap the hint button for 100 coins and a golden line shows you the way."},
        {"ja_JP", "迷ったら、100コインでヒントボタンをタップ。金色の線が道を教えてくれます。"}}},
      {"Got it!", {{"ko_KR", "알겠어요!"}, {"en_US", "Got it!"}, {"ja_JP", "わかった！"}}},
      {"Leaving already?",
       {{"ko_KR", "벌써 가시나요?"},
        {"en_US", "Leaving already?"},
        {"ja_JP", "もう終わりますか？"}}},
      {"If you enjoy Trail Maze, a rating helps us a lot.",
       {{"ko_KR", "Trail Maze가 재미있었다면 평가를 남겨 주세요. 큰 힘이 돼요."},
        {"en_US", "If you enjoy Trail Maze, a rating helps us a lot."},
        {"ja_JP", "Trail Mazeが気に入ったら、\nぜひ評価をお願いします。"}}},
      {"Rate", {{"ko_KR", "평가하기"}, {"en_US", "Rate"}, {"ja_JP", "評価する"}}},
      {"Quit", {{"ko_KR", "종료"}, {"en_US", "Quit"}, {"ja_JP", "終了"}}},
      {"Keep playing",
       {{"ko_KR", "계속 플레이"}, {"en_US", "Keep playing"}, {"ja_JP", "あそびつづける"}}},
      // The save file.
      {"Your saved progress could not be read, so a new game was started. The old save was kept.",
       {{"ko_KR",
         "저장된 진행 상황을 읽을 수 없어 새 게임을 시작했습니다. 예전 저장 파일은 보관해 "
         "두었습니다."},
        {"en_US",
         "Your saved progress could not be read, so a new game was started. The old save was "
         "kept."},
        {"ja_JP",
         "保存された進行状況を読み込めなかったため、新しいゲームを始めました。古いセーブデータは残"
         "してあります。"}}},
      {"Your saved progress could not be read, so a new game was started. Progress made now will "
       "not be saved.",
       {{"ko_KR",
         "저장된 진행 상황을 읽을 수 없어 새 게임을 시작했습니다. 지금부터의 진행 상황은 저장되지 "
         "않습니다."},
        {"en_US",
         "Your saved progress could not be read, so a new game was started. Progress made now will "
         "not be saved."},
        {"ja_JP",
         "保存された進行状況を読み込めなかったため、新しいゲームを始めました。これからの進行状況は"
         "保存されません。"}}},
      {"Progress cannot be saved. You can play on, but progress made now will be lost when the "
       "game "
       "closes.",
       {{"ko_KR",
         "진행 상황을 저장할 수 없습니다. 계속 플레이할 수 있지만, 게임을 닫으면 지금부터의 진행 "
         "상황은 사라집니다."},
        {"en_US",
         "Progress cannot be saved. You can play on, but progress made now will be lost when the "
         "game closes."},
        {"ja_JP",
         "進行状況を保存できません。このまま遊べますが、ゲームを閉じるとこれからの進行状況は失われ"
         "ます。"}}},
  };
  return table;
}

// There is no fallback to English or to the key itself: a known key with "fr_FR", or with a bare
// "ko" instead of "ko_KR", gives the empty text just as an unknown key does. The result never
// refers to either argument, so temporaries may be passed for both.
const std::string& Localized::GetString(const std::string& key, const std::string& languageCode) {
  // Static because a reference to it is returned; an ordinary local would be gone by the time the
  // caller read it.
  static const std::string empty;
  const Table& table = text();
  // The table is const, so find is used: operator[] is not available on a const map, and on a
  // mutable one it would add an empty entry for each unknown key.
  auto entry = table.find(key);
  if (entry == table.end()) return empty;
  auto lang = entry->second.find(languageCode);
  if (lang == entry->second.end()) return empty;
  // This refers to the string inside the table, which is not changed after it is built, so the
  // reference stays good until the program shuts down.
  return lang->second;
}

// A reference obtained earlier keeps pointing at the text of the language it was looked up with.
// After a language change the caller has to ask again to get the new text.
const std::string& Localized::GetString(const std::string& key) {
  return GetString(key, DeviceLanguage::Code());
}
