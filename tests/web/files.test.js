// The game's files in two packages: the first screens come from the first
// one alone (the splash is drawn, and plays, while the rest is held back),
// nothing of the rest is read before it has arrived, the launch screen
// comes once it is in, and a rest that does not arrive gives the page's
// clear message.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./harness');
const { unpack } = require('../../tools/web/pack_assets');

const FIRST = 'assets-first.data';
const REST = 'assets-rest.data';
const indexOf = (file) => new Set(unpack(fs.readFileSync(path.join(h.WEB_DIR, file))).map((f) => '/assets/' + f.path));

// Every file the program opens under /assets, with the page time, from the
// moment the program's file system exists.
function recordOpens() {
  let m;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => m,
    set: (v) => {
      if (v && !v.trailmazeTestOpens) {
        v.trailmazeTestOpens = [];
        v.preRun.unshift(() => {
          const FS = v.FS || window.FS;
          const open = FS.open;
          FS.open = function (p) {
            if (typeof p === 'string' && p.startsWith('/assets/')) v.trailmazeTestOpens.push([p, performance.now()]);
            return open.apply(this, arguments);
          };
        });
      }
      m = v;
    },
  });
}

describe('the first screen before the rest of the files', () => {
  let server;

  before(async () => {
    server = await h.startServer();
  });
  after(async () => {
    if (server) await server.close();
  });

  it('draws and plays the splash while the rest is held back, then hands over once it is in', async () => {
    const first = indexOf(FIRST);
    const rest = indexOf(REST);
    assert.ok(first.has('/assets/fonts/game.woff2') && rest.size > first.size);
    assert.deepEqual([...first].filter((f) => rest.has(f)), []);

    const b = await h.openBrowser('phone');
    try {
      const page = b.page;
      await page.addInitScript(recordOpens);
      let release;
      const held = new Promise((r) => { release = r; });
      await page.route(`**/${REST}`, async (route) => {
        await held;
        await route.continue();
      });
      await page.goto(server.url);
      const splash = await h.waitState(page, (s) => s.scene === 'Splash' && s.frames > 0, 'the splash');
      assert.equal(splash.page.files.first, 'in');
      assert.equal(splash.page.files.rest, 'loading');
      // The splash plays its part and waits at its last picture, the bar
      // below it showing the download.
      await page.waitForSelector('#waiting', { state: 'visible', timeout: 15000 });
      await page.waitForTimeout(1000);
      const waiting = await h.state(page);
      assert.equal(waiting.scene, 'Splash');
      assert.ok(waiting.frames > splash.frames + 30, `frames ${splash.frames} -> ${waiting.frames}`);
      assert.equal(waiting.launchAt, 0);
      assert.ok(!server.sent.some((r) => r.path === REST), 'no byte of the rest was sent');
      await h.shot(page, 'start_01_splash_waits_for_the_rest');

      release();
      const launch = await h.waitScene(page, 'Launch', 20000);
      await h.find(page, 'LaunchViewController/startButton');
      assert.equal(launch.page.files.rest, 'in');
      assert.ok(launch.filesWaitMs > 1000, `the splash waited ${launch.filesWaitMs} ms`);
      assert.equal(await page.isVisible('#waiting'), false);
      await page.waitForTimeout(500);
      await h.shot(page, 'start_02_launch_once_the_rest_is_in');

      // Until then only the first package's files (and folders) were read.
      const { opens, arrived } = await page.evaluate(() => ({
        opens: window.Module.trailmazeTestOpens,
        arrived: window.trailmaze.state.page.restArrivedMs,
      }));
      const early = opens.filter(([, at]) => at < arrived).map(([p]) => p);
      assert.ok(early.includes('/assets/fonts/game.woff2') && early.includes('/assets/menus/emblem.svg'), early.join(' '));
      const firstFolders = new Set([...first].flatMap((f) => f.split('/').slice(2, -1).map((_, i, parts) => '/assets/' + parts.slice(0, i + 1).join('/'))));
      assert.deepEqual(early.filter((p) => !first.has(p) && !firstFolders.has(p)), []);
      assert.ok(opens.some(([p, at]) => at >= arrived && rest.has(p)), 'the rest is read once it is in');
      assert.deepEqual(b.logs.filter((l) => /missing|cannot/.test(l)), []);
    } finally {
      await b.close();
    }
  });

  // How the rest can fail to arrive: the page says so, with its Reload button.
  for (const [how, shotName, breakIt] of [
    ['is missing on the server', 'bad_04_rest_of_the_files_missing', async (b, s) => s.missing.add(REST)],
    ['loses its connection', null, async (b) => b.page.route(`**/${REST}`, (route) => route.abort('connectionreset'))],
    ['arrives cut short', null, async (b) => b.page.route(`**/${REST}`, async (route) => {
      const whole = await (await route.fetch()).body();
      await route.fulfill({ status: 200, contentType: 'application/octet-stream', body: whole.subarray(0, whole.length >> 1) });
    })],
  ]) {
    it(`the rest of the files that ${how} gives a clear message`, async () => {
      const s = await h.startServer();
      const b = await h.openBrowser('phone');
      try {
        await breakIt(b, s);
        await b.page.goto(s.url);
        const failed = await h.waitState(b.page, (st) => st.page.phase === 'failed', 'the page to fail', 20000);
        assert.equal(failed.page.files.rest, 'failed');
        assert.equal(failed.scene, 'Splash', 'the first screen was drawn');
        assert.match(failed.page.error, new RegExp(REST.replace('.', '\\.')));
        assert.equal(await b.page.isVisible('#message'), true);
        assert.match(await b.page.textContent('#message-text'), /did not download/);
        assert.equal(await b.page.textContent('#message-button'), 'Reload');
        if (shotName) {
          await b.page.waitForTimeout(300);
          await h.shot(b.page, shotName);
        }
      } finally {
        await b.close();
        await s.close();
      }
    });
  }
});
