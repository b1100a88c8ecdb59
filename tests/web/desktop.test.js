// The game in a desktop browser window: letterboxed, never cut; played with
// mouse clicks and drags, then the arrow keys and Escape.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness');
const { decodeSave, records, waitForSave } = require('./save');

describe('a desktop window (1280 x 800, mouse and keys)', () => {
  let server;
  let browser;
  let page;
  let mouse;
  const click = (name) => h.tapNamed(browser, mouse, name);

  before(async () => {
    server = await h.startServer();
    browser = await h.openBrowser('desktop');
    page = browser.page;
    mouse = new h.Mouse(page);
  });
  after(async () => {
    if (browser) await browser.close();
    if (server) await server.close();
  });

  it('shows the game letterboxed in the middle of a wide window', async () => {
    await page.goto(server.url);
    await h.waitScene(page, 'Launch', 30000);
    const start = await h.find(page, 'LaunchViewController/startButton');
    await page.waitForTimeout(500);
    await h.shot(page, 'desktop_01_launch');
    // The game's frame is 800 tall and at most 800 / 1.6 = 500 wide, centred:
    // its buttons lie in the middle band, the bars beside it are the page's dark.
    assert.ok(start.x > 390 && start.x < 890, `start button at ${start.x}`);
    const [left, right, middle] = await h.pixels(page, [[100, 400], [1180, 400], [640, 60]]);
    const bars = { left, right, middle, size: await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return [c.width, c.height];
    }) };
    assert.deepEqual(bars.size, [1280, 800]);
    assert.deepEqual(bars.left, bars.right);
    assert.ok(bars.left.every((v) => v < 30), `bars ${bars.left}`);
    assert.notDeepEqual(bars.middle, bars.left);
  });

  it('clears grid level 1 by mouse drags and level 2 by the arrow keys', async () => {
    await click('LaunchViewController/startButton');
    await click('MazeTypeSelectViewController/grid');
    await click('StageSelectViewController/Stage_1');
    await click('HowToPlayLayer/closeButton');
    await h.find(page, 'GridPlayer');
    await page.waitForTimeout(400);
    await h.playRoute(browser, h.route('grid', 1), { hand: mouse, length: 100 });
    await h.find(page, 'GameClearLayer/nextButton', 10000);
    await h.waitStarsLit(page);
    await h.shot(page, 'desktop_02_level_1_cleared');
    await click('GameClearLayer/nextButton');
    await h.dismissAd(browser, mouse);
    await h.find(page, 'GridPlayer');
    await page.waitForTimeout(300);
    await h.playRoute(browser, h.route('grid', 2), { keys: true });
    await h.find(page, 'GameClearLayer/listButton', 10000);
    await h.waitStarsLit(page);
    await h.shot(page, 'desktop_03_level_2_cleared');
    const save = await waitForSave(page, (s) => records(s, 'grid')[2]);
    assert.equal(records(save, 'grid')[1].score, 3);
    assert.equal(records(save, 'grid')[2].score, 3);
    assert.equal(save.coin, 160);
  });

  it('steps back through the screens with Escape', async () => {
    await click('GameClearLayer/listButton');
    await h.dismissAd(browser, mouse);
    await h.find(page, 'StageSelectViewController/Stage_1');
    await page.keyboard.press('Escape');
    await h.find(page, 'MazeTypeSelectViewController/grid');
    await page.keyboard.press('Escape');
    await h.find(page, 'LaunchViewController/startButton');
    await page.waitForTimeout(500);
    await h.shot(page, 'desktop_04_back_at_launch');
    const save = decodeSave(await h.readSavedFile(page));
    assert.equal(save.coin, 160);
  });
});
