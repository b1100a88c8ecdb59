// The how-to-play layer (swipes and board gestures off while it is up) and
// the launch screen's end layer (the back key opens and closes it), with
// their layouts by the screen's shape.
#include "LayerFixture.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/RenderPass.h"
#include "engine/gfx/ScreenRect.h"
#include "engine/gfx/TextRenderer.h"
#include "engine/ui/Button.h"
#include "play/gestures/GestureController.h"
#include "play/layers/GameEndLayer.h"
#include "play/layers/HowToPlayLayer.h"
#include "play/layers/Layers.h"
#include "player/Player.h"
#include "player/SwipeManager.h"

namespace layertest {
namespace {

// Each test builds one overlay layer in the headless engine, drives it by Show, back key or button
// click, and reads the result from the layer, the event log or the services. The how-to-play tests
// share a wired setup: the layer gets a player and a gesture controller before the first frame
// runs, and a helper reads both input switches. The launch screen's tests build their layer in the
// test body, because some need another screen shape or language first. The last test renders with
// a measuring renderer to compare text widths with their boxes.
struct HowToPlayTest : LayerFixture {
  HowToPlayLayer* layer = nullptr;
  Player* player = nullptr;
  GestureController* gestures = nullptr;
  void SetUp() override {
    LayerFixture::SetUp();
    layer = makeHowToPlayLayer(nullptr);
    engine::GameObject* token = engine::GameObject::create("GridPlayer");
    token->addComponent<SwipeManager>();
    player = token->addComponent<Player>();
    gestures = engine::GameObject::create("GestureController")->addComponent<GestureController>();
    layer->player = player;
    layer->gestureController = gestures;
    loop.step();
  }
  // Swipes are switched by the component's enabled flag, gestures by their whole object going off.
  // Both must be on, so a close that restores just one of them reads as no input.
  bool boardTakesInput() const {
    return player->getComponent<SwipeManager>()->enabled() && gestures->gameObject()->activeSelf();
  }
};

TEST_F(HowToPlayTest, WhileOpenNeitherSwipesNorGesturesReachTheBoard) {
  EXPECT_FALSE(layer->gameObject()->activeSelf());
  ASSERT_TRUE(boardTakesInput());
  layer->Show();
  EXPECT_TRUE(layer->isShown());
  // The two switches are checked one by one, since a false boardTakesInput() would already follow
  // from one of them being off.
  EXPECT_FALSE(player->getComponent<SwipeManager>()->enabled());
  EXPECT_FALSE(gestures->gameObject()->activeSelf());
  seconds(0.5);
  // No frame runs between the click and the checks, so closing and giving input back must both
  // happen inside the click.
  layer->closeButton->click();
  EXPECT_FALSE(layer->gameObject()->activeSelf());
  EXPECT_TRUE(boardTakesInput());
  // Comparing the whole list also catches an event raised twice or in the wrong order.
  EXPECT_EQ(events.states(),
            (std::vector<State>{State::ShowHowToPlayLayer, State::DismissHowToPlayLayer}));
}

TEST_F(HowToPlayTest, PanelAndCloseButtonFollowTheScreenShape) {
  // The argument is height over width: 1600 / 1000 = 1.6 for the wide screen, and the fixture's
  // 2340 / 1080 = 2.1666667 for the tall one.
  EXPECT_FLOAT_EQ(HowToPlayLayer::PanelUpperOffset(1.6f), 190.0f);
  EXPECT_FLOAT_EQ(HowToPlayLayer::PanelUpperOffset(2.1666667f), -250.0f);
  EXPECT_FLOAT_EQ(HowToPlayLayer::CloseButtonY(1.6f), 350.0f);
  EXPECT_FLOAT_EQ(HowToPlayLayer::CloseButtonY(2.1666667f), 450.0f);
  screen(1000, 1600);
  // The layer was built on the tall screen, so it has to take its layout anew after the size
  // changes; with the old one the panel would stand at -250 and the button at 450.
  layer->Refresh();
  EXPECT_FLOAT_EQ(layer->panel->getComponent<engine::RectTransform>()->offsetMax().y, 190.0f);
  EXPECT_FLOAT_EQ(layer->closeButton->getComponent<engine::RectTransform>()->anchoredPosition.y,
                  350.0f);
}

TEST_F(HowToPlayTest, EveryInstructionIsWrittenInTheThreeLanguages) {
  for (engine::Language lang :
       {engine::Language::Korean, engine::Language::English, engine::Language::Japanese}) {
    // The language is chosen before the layer is made, so each pass checks texts written for that
    // language.
    engine::Services::instance().setLanguageOverride(lang);
    HowToPlayLayer* made = makeHowToPlayLayer(nullptr);
    const std::vector<engine::TextRenderer*> texts =
        made->gameObject()->getComponentsInChildren<engine::TextRenderer>(true);
    ASSERT_GE(texts.size(), 7u);  // title, five steps, the close button
    for (engine::TextRenderer* t : texts)
      EXPECT_FALSE(t->text().empty()) << t->gameObject()->name();
  }
}

using EndLayerTest = LayerFixture;

TEST_F(EndLayerTest, TheBackKeyOpensAndClosesIt) {
  GameEndLayer* layer = makeGameEndLayer(nullptr);
  loop.step();
  EXPECT_FALSE(layer->gameObject()->activeSelf());
  layer->OnBackKey();
  // The flag must be up as soon as the key is handled; whether the layer is shown is looked at one
  // frame later.
  EXPECT_TRUE(GameHelper::isShowEndLayer);
  loop.step();
  EXPECT_TRUE(layer->isShown());
  // Opening it again leaves it open.
  layer->Show();
  seconds(0.1);
  EXPECT_TRUE(layer->isShown());
  EXPECT_TRUE(GameHelper::isShowEndLayer);
  // The same key now closes, and flag and object must both be off without another frame.
  layer->OnBackKey();
  EXPECT_FALSE(GameHelper::isShowEndLayer);
  EXPECT_FALSE(layer->gameObject()->activeSelf());
  // And the close button closes it too.
  layer->OnBackKey();
  seconds(0.1);
  layer->closeButton->click();
  EXPECT_FALSE(GameHelper::isShowEndLayer);
  EXPECT_FALSE(layer->isShown());
}

TEST_F(EndLayerTest, QuitAndLayoutByTheScreenShape) {
  EXPECT_FLOAT_EQ(GameEndLayer::PanelUpperOffset(1.6f), -400.0f);
  EXPECT_FLOAT_EQ(GameEndLayer::PanelUpperOffset(2.1666667f), 500.0f);
  screen(1000, 1600);
  GameEndLayer* layer = makeGameEndLayer(nullptr);
  EXPECT_FLOAT_EQ(layer->panel->getComponent<engine::RectTransform>()->offsetMax().y, -400.0f);
  layer->Show();
  loop.step();
  layer->quitButton->click();
  EXPECT_TRUE(engine::Services::instance().quitRequested());
}

// On every phone shape the three buttons stand inside the card, the close
// button ("Keep playing") below the other two; none lies over the screen
// beneath.
TEST_F(EndLayerTest, EveryButtonIsInsideTheCard) {
  for (auto [w, h] : {std::pair{1000, 1600}, std::pair{1080, 1920}, std::pair{1080, 2340}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    screen(w, h);
    GameEndLayer* layer = makeGameEndLayer(nullptr);
    layer->Show();
    seconds(0.5);
    engine::Rect card{}, quit{}, rate{}, close{};
    ASSERT_TRUE(engine::screenRectOf(*layer->panel->find("card"), card));
    ASSERT_TRUE(engine::screenRectOf(*layer->quitButton->gameObject(), quit));
    ASSERT_TRUE(engine::screenRectOf(*layer->reviewButton->gameObject(), rate));
    ASSERT_TRUE(engine::screenRectOf(*layer->closeButton->gameObject(), close));
    for (const engine::Rect& b : {quit, rate, close}) {
      EXPECT_GE(b.x, card.x);
      EXPECT_LE(b.x + b.width, card.x + card.width);
      EXPECT_GE(b.y, card.y);
      EXPECT_LE(b.y + b.height, card.y + card.height);
    }
    EXPECT_LT(close.y + close.height, quit.y);  // y up: below the row of two
    layer->Dismiss();
    layer->gameObject()->destroy();
    loop.step();
  }
}

// Measures text as the game's font draws it: Latin letters and spaces about
// half as wide as the pixel size, Korean and Japanese characters (three
// bytes of UTF-8) as wide as it.
struct WideTextRenderer : engine::RecordingRenderer {
  // Walks the string by characters, not bytes. At 25 pixels one Latin letter and one Korean
  // character give 12 + 25 = 37, as px / 2 drops the half, and the height is 25 + 5 = 30.
  engine::TextSize measureText(const std::string& utf8, int px) override {
    int w = 0;
    for (size_t i = 0; i < utf8.size();) {
      const auto c = static_cast<unsigned char>(utf8[i]);
      // The first byte of a character tells its length. This holds only while i stands on a first
      // byte, so the step must be the full n.
      const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      w += n >= 3 ? px : px / 2;
      i += n;
    }
    return {w, utf8.empty() ? 0 : px + px / 5};
  }
};

// Each text of the end layer fits its box in all three languages: the body in
// at most two lines with the game's name never split, the button captions on
// one line beside their icons.
TEST_F(EndLayerTest, TextsFitInEveryLanguage) {
  WideTextRenderer rec;
  engine::RenderPass pass{rec};
  for (engine::Language lang :
       {engine::Language::English, engine::Language::Korean, engine::Language::Japanese}) {
    SCOPED_TRACE(static_cast<int>(lang));
    engine::Services::instance().setLanguageOverride(lang);
    GameEndLayer* layer = makeGameEndLayer(nullptr);
    layer->Show();
    seconds(0.5);
    rec.beginFrame();
    // The lines read below are those of this pass, so the layer has to be drawn after it is shown
    // and before lines() is read.
    pass.render(eng.scenes());
    // Font sizes are in layout units; this factor turns them into pixels, the unit of the boxes on
    // the screen.
    const float pxPerUnit = eng.screen().height / GameHelper::MAX_HEIGHT;

    engine::GameObject* body = layer->panel->findPath("card/Body");
    ASSERT_NE(body, nullptr);
    auto* text = body->getComponent<engine::TextRenderer>();
    ASSERT_NE(text, nullptr);
    // The measuring size goes through the same rounding helper as the engine's text class, so
    // widths are taken at a size the renderer can be given.
    const int px = engine::TextRenderer::quantizePixelSize(text->fontSize * pxPerUnit);
    engine::Rect box;
    ASSERT_TRUE(engine::screenRectOf(*body, box));
    ASSERT_FALSE(text->lines().empty());
    EXPECT_LE(text->lines().size(), 2u);
    int named = 0;
    for (const std::string& line : text->lines()) {
      // One pixel of slack absorbs rounding between the whole-pixel text width and the box.
      EXPECT_LE(rec.measureText(line, px).width, box.width + 1) << line;
      // Adds one for a line holding the full name. A name broken over two lines is found in
      // neither, which leaves the count at 0.
      named += line.find("Trail Maze") != std::string::npos;
    }
    EXPECT_EQ(named, 1) << "the name stays on one line";
    EXPECT_LE(text->lines().size() * rec.fontMetrics(px).lineSkip, box.height + 1);

    for (engine::ui::Button* b : {layer->reviewButton, layer->quitButton}) {
      engine::GameObject* caption = b->gameObject()->find("Text");
      ASSERT_NE(caption, nullptr);
      auto* t = caption->getComponent<engine::TextRenderer>();
      engine::Rect area;
      ASSERT_TRUE(engine::screenRectOf(*caption, area));
      const int cpx = engine::TextRenderer::quantizePixelSize(t->fontSize * pxPerUnit);
      // The whole caption is measured as a single string, so one that would need a second line
      // fails here.
      EXPECT_LE(rec.measureText(t->text(), cpx).width, area.width + 1) << t->text();
    }
    // The pass draws all scenes, so this language's layer must be gone before the next one is
    // built.
    layer->gameObject()->destroy();
    loop.step();
  }
  // The services outlive the test; without this the last language would stay forced on them.
  engine::Services::instance().setLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace layertest
