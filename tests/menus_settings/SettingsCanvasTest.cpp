/*
 * Drives the settings screen by taps and checks three results of each choice: what the screen
 * shows, what the save file holds and which events go out. The fixture builds the closed screen
 * once, and the tests open it with Show and close it with Dismiss or a tap. Both calls raise their
 * event at once while the movement runs on for several frames, so tests let time pass before they
 * tap or read a resting position. Sound tests also need PlayServices::Ensure before they use the
 * sound controller.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/audio/SoundSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/settings/RichButton.h"
#include "menus/settings/SettingsLook.h"
#include "play/PlayServices.h"
#include "play/SoundController.h"

using menutest::MenuFixture;
using menutest::Recorder;
using GS = pEventBus::GameEvent::State;
using SS = pEventBus::SettingsEvent::State;

namespace {

struct SettingsTest : MenuFixture {
  SettingsCanvas* s = nullptr;
  void SetUp() override {
    MenuFixture::SetUp();
    GameHelper::currentScene = GameHelper::GameScene::Launch;
    s = makeSettings();
  }
  engine::Canvas* canvas() { return s->getComponent<engine::Canvas>(); }
  // The object can be active while its canvas is still off, as right after Show, so both are
  // asked.
  bool drawn() { return s->gameObject()->activeInHierarchy() && canvas()->isActiveAndEnabled(); }
  // Waits 0.6 s so that the panel has slid in before a test taps its buttons.
  void open() {
    s->Show();
    seconds(0.6f);
  }
  float x(engine::Component* c) {
    return c->getComponent<engine::RectTransform>()->anchoredPosition.x;
  }
  float y(engine::Component* c) {
    return c->getComponent<engine::RectTransform>()->anchoredPosition.y;
  }
};

}  // namespace

// The position falls in a straight line from 1500 at ratio 1.6 to 1300 at 2.1667, and the line
// goes on outside that range. For 16:9 it gives 1500 - 200 * 0.1778 / 0.5667 = 1437.25, cut to
// 1437; for 2.5 it gives 1182.
TEST(SettingsPanelPlace, ClosedPositionFollowsTheScreenShape) {
  struct Case {
    float ratio;
    int initX;
  } cases[] = {
      {1.6f, 1500}, {2.1666667f, 1300}, {1.8833333f, 1400}, {16.0f / 9.0f, 1437}, {2.5f, 1182}};
  for (const Case& c : cases) EXPECT_EQ(SettingsCanvas::InitXFor(c.ratio), c.initX) << c.ratio;
}

TEST_F(SettingsTest, ClosedAtFirstThenSlidesInOverADimmedBackdropAndOut) {
  // Has to exist before Show, since the event is raised inside that call.
  Recorder rec;
  EXPECT_FALSE(s->gameObject()->activeSelf());
  EXPECT_EQ(s->initX, 1300);  // 1080 x 2340 is a 2.1666667 screen
  EXPECT_FLOAT_EQ(x(s->panel), 1300);

  s->Show();
  EXPECT_EQ(rec.count(GS::ShowSettings), 1) << "raised at once";
  EXPECT_TRUE(s->gameObject()->activeSelf());
  EXPECT_FALSE(canvas()->enabled()) << "drawn only 0.01 s later";
  frames(2);
  EXPECT_TRUE(drawn());
  // Twelve frames, or 0.2 s, after Show. The way from 1300 to 100 has its middle at 700, so a
  // steady slide that lasted twice as long or more would not be past it yet.
  frames(10);
  const float midway = x(s->panel);
  EXPECT_LT(midway, 700) << "out-expo covers most of the way early";
  EXPECT_GT(midway, 100);
  seconds(0.5f);
  EXPECT_FLOAT_EQ(x(s->panel), 100);
  EXPECT_NEAR(s->backdropAlpha(), 100.0f / 255.0f, 1e-4);
  EXPECT_EQ(s->state(), SettingsCanvas::State::Open);

  s->Dismiss();
  EXPECT_EQ(rec.count(GS::DismissSettings), 1) << "raised at once";
  seconds(0.2f);
  EXPECT_TRUE(drawn()) << "still fading";
  // At 0.3 s the fade is over and the object is switched off; the panel's position is read later,
  // 0.6 s after Dismiss.
  seconds(0.1f);
  EXPECT_FALSE(drawn());
  EXPECT_FALSE(s->gameObject()->activeSelf());
  seconds(0.3f);
  EXPECT_FLOAT_EQ(x(s->panel), 1300) << "the slide out ends off screen";
  // Opening and closing have run to their ends, and neither raised its event a second time.
  EXPECT_EQ(rec.count(GS::ShowSettings), 1);
  EXPECT_EQ(rec.count(GS::DismissSettings), 1);
}

TEST_F(SettingsTest, TheCloseButtonAndTheBackdropCloseThePanelOnce) {
  Recorder rec;
  for (const char* closer : {"settingsButton", "dimmedAreaButton"}) {
    SCOPED_TRACE(closer);
    open();
    engine::GameObject* go = s->gameObject()->find(closer);
    if (std::string(closer) == "dimmedAreaButton") {
      // The strip of backdrop left of the panel.
      engine::Rect r;
      ASSERT_TRUE(engine::screenRectOf(*s->panel->gameObject(), r));
      // Keeps both backdrop taps honest: with the panel's edge beyond 60, half of it and the later
      // tap at 40 both lie left of the panel.
      ASSERT_GT(r.x, 60);
      tapPoint({r.x / 2, 1170});
    } else {
      ASSERT_TRUE(tap(go));
    }
    tapPoint({40, 1170});  // a second tap while it closes changes nothing
    seconds(0.6f);
    EXPECT_EQ(s->state(), SettingsCanvas::State::Closed);
  }
  // Two rounds with two closing taps each must give two events, not four.
  EXPECT_EQ(rec.count(GS::ShowSettings), 2);
  EXPECT_EQ(rec.count(GS::DismissSettings), 2);
}

TEST_F(SettingsTest, TogglesAreSavedAtOnceAndMusicFollowsTheToggle) {
  PlayServices::Ensure();
  auto* sound = dynamic_cast<SoundController*>(GameHelper::soundController);
  ASSERT_NE(sound, nullptr);
  auto& st = GameHelper::gameData().Settings;
  st.Sound = true;
  st.Bgm = true;
  // Starts the music while Bgm is on, so that the switch has something to stop.
  sound->PlayCurrentClip();
  open();
  EXPECT_TRUE(s->soundButton->isClicked());
  EXPECT_TRUE(s->bgmButton->isClicked());
  EXPECT_EQ(s->soundButton->image->picture(), s->soundButton->selectedImage);

  ASSERT_TRUE(tap(s->soundButton));
  EXPECT_FALSE(s->soundButton->isClicked());
  EXPECT_EQ(s->soundButton->image->picture(), s->soundButton->unselectedImage);
  // reloaded reads the save file and then puts the data in memory back, so this passes only if the
  // tap itself has written the file.
  EXPECT_FALSE(reloaded().Settings.Sound);

  ASSERT_TRUE(tap(s->bgmButton));
  EXPECT_FALSE(reloaded().Settings.Bgm);
  EXPECT_FALSE(sound->controlledAudioSource->isPlaying()) << "music off stops it at once";

  // Music paused by a clear layer starts again when switched on.
  ASSERT_TRUE(tap(s->bgmButton));
  EXPECT_TRUE(reloaded().Settings.Bgm);
  EXPECT_TRUE(sound->controlledAudioSource->isPlaying());
  // Off and on again after a pause must end with music playing, not with the pause kept. The two
  // taps leave Bgm on, while Sound is still off from the first tap.
  sound->Pause();
  ASSERT_TRUE(tap(s->bgmButton));
  ASSERT_TRUE(tap(s->bgmButton));
  EXPECT_TRUE(sound->controlledAudioSource->isPlaying());
  EXPECT_TRUE(reloaded().Settings.Sound == false && reloaded().Settings.Bgm);
}

TEST_F(SettingsTest, TrailColourChoiceMovesTheRingSavesAndRecolours) {
  Recorder rec;
  open();
  const RichButton* buttons[3] = {s->lineColorButton0, s->lineColorButton1, s->lineColorButton2};
  for (int i : {2, 1, 0}) {
    ASSERT_TRUE(tap(const_cast<RichButton*>(buttons[i])));
    // The ring marks the choice by sharing the button's x; the buttons differ in that direction.
    EXPECT_FLOAT_EQ(x(s->lineColorCheckmark), x(const_cast<RichButton*>(buttons[i])));
    EXPECT_EQ(reloaded().Settings.LineColor, i);
    const engine::Color want = SettingsLook::kLineColors[i].color;
    EXPECT_EQ(GameHelper::GetLineColor(), want) << "the board reads the button's colour";
    EXPECT_EQ(GameHelper::lineColor, want);
  }
  // One event for each of the three taps.
  EXPECT_EQ(rec.settings,
            (std::vector<SS>{SS::LineColorChange, SS::LineColorChange, SS::LineColorChange}));
  // One past the last of the three colours: the getter falls back to white.
  GameHelper::gameData().Settings.LineColor = 3;
  EXPECT_EQ(GameHelper::GetLineColor(), engine::Color::white());
}

TEST_F(SettingsTest, OneStepSoundIsSelectedAndTappingItAgainKeepsIt) {
  Recorder rec;
  PlayServices::Ensure();
  open();
  RichButton* b[3] = {s->effectSoundButton0, s->effectSoundButton1, s->effectSoundButton2};
  // Reads the lit state of the three buttons in order, so one comparison shows both that the right
  // one is lit and that the others are not.
  auto selected = [&] {
    std::vector<bool> v;
    for (RichButton* x : b) v.push_back(x->isClicked());
    return v;
  };
  EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));
  ASSERT_TRUE(tap(b[2]));
  EXPECT_EQ(selected(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(reloaded().Settings.EffectSound, 2);
  EXPECT_EQ(GameHelper::GetEffectSound(), GameHelper::soundController->effectSound(2));
  // A second tap must not switch the button off as it would a toggle, yet it still raises the
  // event, hence two entries at the end.
  ASSERT_TRUE(tap(b[2]));
  EXPECT_EQ(selected(), (std::vector<bool>{false, false, true}))
      << "the selected one stays selected";
  EXPECT_EQ(b[2]->image->picture(), b[2]->selectedImage);
  EXPECT_EQ(rec.settings, (std::vector<SS>{SS::EffectSoundChange, SS::EffectSoundChange}));
}

TEST_F(SettingsTest, CharacterChoiceMovesTheCheckMarkUpAndDown) {
  Recorder rec;
  open();
  RichButton* b[3] = {s->characterButton0, s->characterButton1, s->characterButton2};
  ASSERT_TRUE(tap(b[1]));
  EXPECT_FLOAT_EQ(y(s->characterCheckmark), y(b[1]));
  EXPECT_EQ(reloaded().Settings.Character, 1);
  EXPECT_EQ(rec.settings, (std::vector<SS>{SS::CharacterChange}));
  // Guards the check above: if the buttons shared one height, the mark would match without having
  // moved.
  EXPECT_NE(y(b[0]), y(b[1]));
}

TEST_F(SettingsTest, EveryOpeningReadsTheSaveAgain) {
  // Values changed elsewhere (or out of range) show the next time.
  struct Case {
    int lineColor, effect, character;
    int ring, lit, check;
  } cases[] = {{1, 2, 0, 1, 2, 0}, {0, 1, 5, 0, 1, 2}, {7, -1, 2, 2, 2, 2}};
  RichButton* colors[3] = {s->lineColorButton0, s->lineColorButton1, s->lineColorButton2};
  RichButton* sounds[3] = {s->effectSoundButton0, s->effectSoundButton1, s->effectSoundButton2};
  RichButton* chars[3] = {s->characterButton0, s->characterButton1, s->characterButton2};
  for (const Case& c : cases) {
    auto& st = GameHelper::gameData().Settings;
    st.LineColor = c.lineColor;
    st.EffectSound = c.effect;
    st.Character = c.character;
    // Flipped for every case, so a button still showing the last opening's value would be caught.
    st.Sound = !st.Sound;
    open();
    EXPECT_FLOAT_EQ(x(s->lineColorCheckmark), x(colors[c.ring]));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sounds[i]->isClicked(), i == c.lit) << i;
    EXPECT_EQ(s->selectedEffectSoundButton, sounds[c.lit]);
    EXPECT_FLOAT_EQ(y(s->characterCheckmark), y(chars[c.check]));
    EXPECT_EQ(s->soundButton->isClicked(), st.Sound);
    // Closes fully before the next case, since the save is read on opening.
    s->Dismiss();
    seconds(0.6f);
  }
}

TEST_F(SettingsTest, HowToPlayButtonOnlyOnGameScreens) {
  using Scene = GameHelper::GameScene;
  for (Scene sc : {Scene::Launch, Scene::Trophy, Scene::MazeTypeSelect, Scene::StageSelect,
                   Scene::GridGame, Scene::HexGame, Scene::CircularGame}) {
    // Set before opening, because the button's visibility is checked against the scene current at
    // that opening.
    GameHelper::currentScene = sc;
    open();
    EXPECT_EQ(s->howToPlayButton->gameObject()->activeInHierarchy(), GameHelper::IsGameScene())
        << static_cast<int>(sc);
    s->Dismiss();
    seconds(0.6f);
  }
}

TEST_F(SettingsTest, KeptAliveAcrossScreenSets) {
  eng.scenes().registerScene("Other",
                             [](engine::Scene&) { engine::GameObject::create("OtherRoot"); });
  // Loads another scene while the settings screen is closed; the pointer in GameHelper must still
  // lead to the same screen, and it must still open.
  eng.scenes().load("Other");
  frames(2);
  ASSERT_NE(engine::GameObject::findInLoadedScenes("SettingsCanvas", true), nullptr);
  EXPECT_EQ(GameHelper::settingsCanvas, s);
  open();
  EXPECT_TRUE(drawn());
}

TEST_F(SettingsTest, ARichButtonWithoutAPictureForTheNewStateKeepsItsPicture) {
  auto* go = engine::GameObject::create("rich");
  auto* img = go->addComponent<engine::ui::Image>();
  img->setPicture("a.svg");
  auto* rb = go->addComponent<RichButton>();
  EXPECT_EQ(rb->image, img) << "found on its object";
  // Both picture names are still empty, so the state changes but the picture stays.
  rb->setIsClicked(true);
  EXPECT_TRUE(rb->isClicked());
  EXPECT_EQ(img->picture(), "a.svg");
  rb->selectedImage = "on.svg";
  rb->unselectedImage = "off.svg";
  // The state is already true, yet the call must apply the new picture; skipping an unchanged
  // state would leave a.svg in place.
  rb->setIsClicked(true);
  EXPECT_EQ(img->picture(), "on.svg");
  rb->setIsClicked(false);
  EXPECT_EQ(img->picture(), "off.svg");
}
