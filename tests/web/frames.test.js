// Frames in a phone's browser: a screen at rest presents none, the canvas
// going on showing the last one, until something changes what it shows (a
// tap, a new size, the drawing context lost and given back); and where WebGL
// runs on the CPU the walls of a big level are drawn through a picture of
// them that looks as drawing them direct does.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness');

// How the two screenshots differ: pixels that differ at all, and the
// largest difference of a colour channel (0-255). `kinds` is the number of
// colours on a coarse grid of the first, to tell a screen from a blank one.
async function compareShots(page, a, b) {
  return page.evaluate(
    async ([x, y]) => {
      const load = async (b64) => {
        const img = new Image();
        img.src = 'data:image/png;base64,' + b64;
        await img.decode();
        const c = document.createElement('canvas');
        c.width = img.width;
        c.height = img.height;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        return g.getImageData(0, 0, img.width, img.height);
      };
      const p = await load(x);
      const q = await load(y);
      if (p.width !== q.width || p.height !== q.height) return { size: false };
      let differ = 0;
      let most = 0;
      for (let i = 0; i < p.data.length; i += 4) {
        let d = 0;
        for (let k = 0; k < 3; k++) d = Math.max(d, Math.abs(p.data[i + k] - q.data[i + k]));
        if (d > 0) differ++;
        most = Math.max(most, d);
      }
      const kinds = new Set();
      for (let y0 = 0; y0 < p.height; y0 += 16)
        for (let x0 = 0; x0 < p.width; x0 += 16) {
          const i = (y0 * p.width + x0) * 4;
          kinds.add((p.data[i] << 16) | (p.data[i + 1] << 8) | p.data[i + 2]);
        }
      return { size: true, differ, most, pixels: p.width * p.height, kinds: kinds.size };
    },
    [a.toString('base64'), b.toString('base64')]);
}

const presented = async (page) => (await h.state(page)).draw.presented;

// Waits until no frame has been presented for `quietMs`; the count then.
async function atRest(page, quietMs = 1200, timeoutMs = 20000) {
  const until = Date.now() + timeoutMs;
  let last = await presented(page);
  let since = Date.now();
  while (Date.now() < until) {
    await page.waitForTimeout(200);
    const now = await presented(page);
    if (now !== last) {
      last = now;
      since = Date.now();
    } else if (Date.now() - since >= quietMs) {
      return now;
    }
  }
  throw new Error(`the screen did not come to rest (${last} frames presented)`);
}

async function waitPresented(page, than, what, timeoutMs = 10000) {
  await h.waitState(page, (s) => s.draw && s.draw.presented > than, what, timeoutMs);
}

describe('frames in a phone\'s browser', () => {
  let server;
  let browser;
  let page;
  let fingers;

  before(async () => {
    server = await h.startServer();
    browser = await h.openBrowser('phone');
    page = browser.page;
    fingers = await h.Fingers.of(browser);
  });
  after(async () => {
    if (browser) await browser.close();
    if (server) await server.close();
  });

  it('a screen at rest presents no frames and goes on showing; a touch presents frames again', async () => {
    await page.goto(server.url);
    await h.waitScene(page, 'Launch', 30000);
    await h.tapNamed(browser, fingers, 'LaunchViewController/startButton');
    await h.tapNamed(browser, fingers, 'MazeTypeSelectViewController/grid');
    await h.find(page, 'StageSelectViewController/Stage_1');
    const resting = await atRest(page);
    const first = await h.state(page);
    const shotBefore = await page.screenshot();
    await page.waitForTimeout(3000);
    const later = await h.state(page);
    // The game ran its frames all along; none of them was drawn.
    assert.ok(later.frames - first.frames >= 60, `only ${later.frames - first.frames} game frames in 3 s`);
    assert.equal(later.draw.presented, resting, 'frames were presented at rest');
    const shotAfter = await page.screenshot();
    await h.shot(page, 'frames_01_stage_list_at_rest');
    const same = await compareShots(page, shotBefore, shotAfter);
    assert.equal(same.differ, 0, 'the canvas changed while nothing was drawn');
    assert.ok(same.kinds > 20, `the stage list is not on the canvas (${same.kinds} colours)`);

    // Scrolling the list a little and letting go.
    const at = await h.find(page, 'StageSelectViewController/Stage_5');
    await fingers.swipe(at, 0, -40, 200);
    await waitPresented(page, resting, 'a frame after the touch');
  });

  it('a new size, and a drawing context lost and given back, bring fresh frames', async () => {
    let count = await atRest(page);
    const shotBefore = await page.screenshot();

    // The phone turned, and back.
    await page.setViewportSize({ width: 844, height: 390 });
    await waitPresented(page, count, 'a frame at the new size');
    count = await atRest(page);
    const turned = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return [c.width, c.height];
    });
    assert.deepEqual(turned, [2532, 1170]);
    const shotTurned = await page.screenshot();
    await h.shot(page, 'frames_02_turned');
    const wide = await compareShots(page, shotTurned, shotTurned);
    assert.ok(wide.kinds > 20, `the turned screen is blank (${wide.kinds} colours)`);
    await page.setViewportSize({ width: 390, height: 844 });
    await waitPresented(page, count, 'a frame back at the first size');
    count = await atRest(page);

    // The browser takes the context away and gives it back: the program
    // makes its programs and textures again and draws the same screen.
    const lost = await page.evaluate(() => {
      const gl = document.getElementById('canvas').getContext('webgl');
      const lose = gl && gl.getExtension('WEBGL_lose_context');
      if (!lose) return false;
      window.tmLose = lose;
      lose.loseContext();
      return true;
    });
    assert.ok(lost, 'this browser cannot lose a WebGL context on purpose');
    await page.waitForTimeout(500);
    assert.equal(await presented(page), count, 'frames presented without a context');
    await page.evaluate(() => window.tmLose.restoreContext());
    await waitPresented(page, count, 'a frame once the context was back');
    await atRest(page);
    const again = await compareShots(page, shotBefore, await page.screenshot());
    assert.ok(again.size, 'the page changed size');
    assert.ok(again.most <= 2 && again.differ < again.pixels / 1000,
      `after the context came back ${again.differ} pixels differ, by up to ${again.most}`);
  });

  it('where WebGL runs on the CPU, level 200\'s walls are a picture that looks as the walls drawn direct', async (t) => {
    const shots = {};
    for (const asked of ['auto', 'direct']) {
      const own = await h.openBrowser('phone');
      try {
        if (asked === 'direct') {
          // Module.trailmazeMeshPictures = 0 before the program reads it.
          await own.page.addInitScript(() => {
            let module;
            Object.defineProperty(window, 'Module', {
              configurable: true,
              get: () => module,
              set: (m) => {
                m.trailmazeMeshPictures = 0;
                module = m;
              },
            });
          });
        }
        await own.page.goto(server.url + '?level=hex-200');
        await h.find(own.page, 'HowToPlayLayer/closeButton', 20000);
        // The level waits under its how-to-play card (its pointer bobs
        // beneath the card, so the screen never quite rests).
        await own.page.waitForTimeout(2500);
        shots[asked] = { png: await own.page.screenshot(), draw: (await h.state(own.page)).draw };
      } finally {
        await own.close();
      }
    }
    const { auto, direct } = shots;
    if (!/SwiftShader|llvmpipe|softpipe|Software/.test(auto.draw.renderer)) {
      t.skip(`WebGL runs on ${auto.draw.renderer}: the walls are drawn direct`);
      return;
    }
    assert.ok(auto.draw.meshPictures >= 1, 'no picture of the walls was made');
    assert.equal(direct.draw.meshPictures, 0);
    assert.ok(auto.draw.triangles * 5 < direct.draw.triangles,
      `${auto.draw.triangles} triangles a frame through the picture, ${direct.draw.triangles} direct`);
    const d = await compareShots(page, auto.png, direct.png);
    assert.ok(d.size, 'the screenshots differ in size');
    // Only the smoothed edges may round differently, by a level or two.
    assert.ok(d.most <= 3 && d.differ < d.pixels / 1000, `${d.differ} pixels differ, by up to ${d.most}`);
  });
});
