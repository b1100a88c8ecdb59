// The game in a phone's browser, played as a player would with real touches:
// first paint, splash, launch screen, the menus, level 1 of each kind by
// swipes, the save in IndexedDB, a reload, a pinch, and a reload offline.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness');
const { decodeSave, records, waitForSave } = require('./save');

describe('a phone (390 x 844 CSS px at pixel ratio 3, touch)', () => {
  let server;
  let browser;
  let page;
  let fingers;
  const tap = (name) => h.tapNamed(browser, fingers, name);
  // A swipe of 60 CSS px (180 device pixels), a little over the game's own.
  const swipes = { hand: null, length: 60 };

  before(async () => {
    server = await h.startServer();
    browser = await h.openBrowser('phone');
    page = browser.page;
    fingers = await h.Fingers.of(browser);
    swipes.hand = fingers;
  });
  after(async () => {
    if (browser) await browser.close();
    if (server) await server.close();
  });

  it('paints the night sky at once, then the splash hands over to the launch screen', async () => {
    await page.goto(server.url, { waitUntil: 'commit' });
    await page.waitForSelector('#emblem', { state: 'visible' });
    await page.evaluate(() => document.getElementById('emblem').decode());
    await h.shot(page, 'phone_01_first_paint');
    const splash = await h.waitScene(page, 'Splash', 30000);
    assert.ok(splash.frames > 0);
    await page.waitForTimeout(400);
    await h.shot(page, 'phone_02_splash');
    await h.waitScene(page, 'Launch', 15000);
    await h.find(page, 'LaunchViewController/startButton');
    await page.waitForTimeout(500);
    await h.shot(page, 'phone_03_launch');
    // The cover is gone and the canvas is drawn at the device's pixels.
    const look = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      const body = getComputedStyle(document.body);
      return {
        css: [r.width, r.height],
        drawable: [c.width, c.height],
        coverGone: document.getElementById('cover').classList.contains('gone'),
        scrolls: document.scrollingElement.scrollHeight > innerHeight,
        touchAction: getComputedStyle(c).touchAction,
        overscroll: body.overscrollBehaviorY,
        select: body.userSelect || body.webkitUserSelect,
      };
    });
    assert.deepEqual(look.css, [390, 844]);
    assert.deepEqual(look.drawable, [1170, 2532]);
    assert.equal(look.coverGone, true);
    assert.equal(look.scrolls, false);
    assert.equal(look.touchAction, 'none');
    assert.equal(look.overscroll, 'none');
    assert.equal(look.select, 'none');
  });

  it('clears grid level 1 by swipes: three stars, 30 coins, kept in IndexedDB', async () => {
    await tap('LaunchViewController/startButton');
    await h.find(page, 'MazeTypeSelectViewController/grid');
    await page.waitForTimeout(400);
    await h.shot(page, 'phone_04_maze_kinds');
    await tap('MazeTypeSelectViewController/grid');
    await h.find(page, 'StageSelectViewController/Stage_1');
    await page.waitForTimeout(400);
    await h.shot(page, 'phone_05_stage_list');
    await tap('StageSelectViewController/Stage_1');
    await h.find(page, 'HowToPlayLayer/closeButton');
    await page.waitForTimeout(400);
    await h.shot(page, 'phone_06_how_to_play');
    await tap('HowToPlayLayer/closeButton');
    await h.find(page, 'GridPlayer');
    await page.waitForTimeout(400);
    await h.shot(page, 'phone_07_level_1');
    await h.playRoute(browser, h.route('grid', 1), swipes);
    await h.find(page, 'GameClearLayer/listButton', 10000);
    await h.waitStarsLit(page);
    await h.shot(page, 'phone_08_level_1_cleared');

    const save = await waitForSave(page, (s) => records(s, 'grid')[1]);
    assert.equal(records(save, 'grid')[1].score, 3);
    assert.equal(save.coin, 130);
  });

  it('after a reload the launch screen and the stage list show level 1 done and 130 coins', async () => {
    await page.reload();
    await h.waitScene(page, 'Launch', 30000);
    await h.find(page, 'LaunchViewController/startButton');
    await page.waitForTimeout(600);
    await h.shot(page, 'phone_09_reloaded_launch');
    const save = decodeSave(await h.readSavedFile(page));
    assert.equal(save.coin, 130);
    assert.equal(records(save, 'grid')[1].score, 3);
    await tap('LaunchViewController/startButton');
    await tap('MazeTypeSelectViewController/grid');
    await h.find(page, 'StageSelectViewController/Stage_2');
    await page.waitForTimeout(500);
    await h.shot(page, 'phone_10_reloaded_stage_list');
  });

  for (const [kind, token, file] of [
    ['hex', 'HexPlayer', 'phone_11_hex_level_1_cleared'],
    ['circular', 'CircularPlayer', 'phone_12_circular_level_1_cleared'],
  ]) {
    it(`clears ${kind} level 1 by swipes`, async () => {
      // Back from the stage list to the maze kinds by the browser's back.
      await h.find(page, 'StageSelectViewController/Stage_1');
      await page.goBack().catch(() => {});
      await h.find(page, `MazeTypeSelectViewController/${kind}`);
      await page.waitForTimeout(300);
      await tap(`MazeTypeSelectViewController/${kind}`);
      await page.waitForTimeout(300);
      await tap('StageSelectViewController/Stage_1');
      await h.find(page, token);
      await page.waitForTimeout(300);
      await h.playRoute(browser, h.route(kind, 1), swipes);
      await h.find(page, 'GameClearLayer/listButton', 10000);
      await h.waitStarsLit(page);
      await h.shot(page, file);
      const save = await waitForSave(page, (s) => records(s, kind)[1]);
      assert.equal(records(save, kind)[1].score, 3);
      await tap('GameClearLayer/listButton');
      await h.dismissAd(browser, fingers);
    });
  }

  it('zooms the board with a two-finger pinch', async () => {
    await page.goto(server.url + '?level=grid-10');
    await h.find(page, 'GridPlayer');
    await page.waitForTimeout(400);
    assert.equal(await page.evaluate(() => window.trailmaze.find('MinimapCard')), null);
    const before = await page.screenshot();
    const middle = { x: 195, y: 450 };
    await fingers.pinch(middle, 60, 300);
    await h.find(page, 'MinimapCard', 3000);
    await page.waitForTimeout(400);
    const afterPinch = await page.screenshot();
    assert.notDeepEqual(before, afterPinch);
    await h.shot(page, 'phone_13_pinched');
  });

  it('starts again from its offline copy with the network off', async () => {
    const sw = await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.ready;
      return { active: !!reg.active, controlled: !!navigator.serviceWorker.controller };
    });
    assert.equal(sw.active, true);
    assert.equal(sw.controlled, true);
    await browser.context.setOffline(true);
    try {
      await page.goto(server.url);
      await h.waitScene(page, 'Launch', 30000);
      await h.find(page, 'LaunchViewController/startButton');
      await page.waitForTimeout(500);
      await h.shot(page, 'phone_14_offline');
      const s = await h.state(page);
      assert.equal(s.page.phase, 'running');
    } finally {
      await browser.context.setOffline(false);
    }
  });
});
