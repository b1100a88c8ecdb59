// The page around the game: installable (manifest and icons), one playing
// tab at a time, and a new version of the offline copy taking over cleanly.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const h = require('./harness');
const { serve } = require('./serve');

// A new version's name in the offline copy's worker, as the build gives one
// to every build that changes a file.
function stampAgain(swPath) {
  const version = 'next' + Date.now().toString(16);
  const sw = fs.readFileSync(swPath, 'utf8');
  const stamped = sw.replace(/^const VERSION = '[^']*';$/m, `const VERSION = '${version}';`);
  assert.notEqual(stamped, sw, 'the worker has no version to change');
  fs.writeFileSync(swPath, stamped);
  return version;
}

// Polls `fn` in the page until it gives something true.
async function until(page, fn, arg, timeoutMs, what) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if (await page.evaluate(fn, arg).catch(() => false)) return;
    await page.waitForTimeout(250);
  }
  const seen = await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    const st = (w) => w && w.state;
    return { caches: await caches.keys(), active: st(reg.active), waiting: st(reg.waiting), page: window.trailmaze.state.page.serviceWorker };
  }).catch((e) => e.message);
  throw new Error(`waiting for ${what}: timed out (${JSON.stringify(seen)})`);
}

describe('the page', () => {
  let server;
  let browser;

  before(async () => {
    server = await h.startServer();
    browser = await h.openBrowser('phone');
  });
  after(async () => {
    if (browser) await browser.close();
    if (server) await server.close();
  });

  it('can be installed: a manifest with the name, portrait, standalone, theme colour and icons that load', async () => {
    const page = browser.page;
    await page.goto(server.url);
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const url = new URL(link.getAttribute('href'), location.href);
      const m = await (await fetch(url)).json();
      const icons = [];
      for (const icon of m.icons) {
        const img = new Image();
        img.src = new URL(icon.src, url).href;
        await img.decode();
        icons.push({ sizes: icon.sizes, purpose: icon.purpose, w: img.naturalWidth, h: img.naturalHeight });
      }
      return { ...m, icons, themeMeta: document.querySelector('meta[name=theme-color]').content };
    });
    assert.equal(manifest.name, 'Trail Maze');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    assert.equal(manifest.theme_color, manifest.themeMeta);
    for (const size of [192, 512]) {
      for (const purpose of ['any', 'maskable']) {
        const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}` && i.purpose === purpose);
        assert.ok(icon, `no ${purpose} icon of ${size} px`);
        assert.deepEqual([icon.w, icon.h], [size, size]);
      }
    }
    // Chromium's own check of what an installable page needs.
    const cdp = await browser.context.newCDPSession(page);
    await h.waitState(page, (s) => s.page.serviceWorker === 'active', 'an active service worker');
    const errors = await cdp.send('Page.getInstallabilityErrors').catch(() => null);
    if (errors) assert.deepEqual(errors.installabilityErrors.map((e) => e.errorId), []);
  });

  it('lets one tab play; a second says so, writes nothing, and plays once the first is closed', async () => {
    const first = browser.page;
    await h.waitScene(first, 'Launch', 30000);
    const second = await browser.context.newPage();
    await second.goto(server.url);
    await h.waitState(second, (s) => s.page.phase === 'elsewhere', 'the second tab to wait');
    await second.waitForTimeout(800);
    const waiting = await h.state(second);
    assert.equal(waiting.frames, undefined); // the program was never started there
    assert.equal(waiting.page.storage.mounted, false);
    assert.equal(await second.isVisible('#message'), true);
    await h.shot(second, 'page_01_second_tab');
    await first.close();
    await h.waitScene(second, 'Launch', 30000);
    assert.equal(await second.isVisible('#message'), false);
    browser.page = second;
  });

  it('takes a new version over cleanly and deletes the old offline copy', async () => {
    // A copy of the build served on its own, changed and stamped again.
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tm-web-version-'));
    fs.cpSync(h.WEB_DIR, dir, { recursive: true });
    const copy = await serve(dir);
    const other = await h.openBrowser('phone');
    try {
      const page = other.page;
      await page.goto(copy.url);
      await h.waitScene(page, 'Launch', 30000);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const cachesBefore = await page.evaluate(() => caches.keys());
      assert.equal(cachesBefore.length, 1);

      fs.appendFileSync(path.join(dir, 'trailmaze.js'), '\n// the next version\n');
      const version = stampAgain(path.join(dir, 'sw.js'));
      assert.ok(!cachesBefore[0].endsWith(version));
      // The browser finds the new worker when it checks for one (asked here
      // at once rather than at its own time); it installs beside the running
      // version, takes over once it has every file and deletes the old copy.
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((reg) => reg.update()));
      await until(page, (v) => caches.keys().then((k) => k.length === 1 && k[0].endsWith(v)), version, 60000,
        'the old offline copy to go');
      // The page playing went on undisturbed; the next start is the new version.
      assert.equal((await h.state(page)).page.phase, 'running');
      await page.reload();
      await h.waitScene(page, 'Launch', 30000);
      // What the page is served now is the new version's.
      const program = await page.evaluate(() => fetch('trailmaze.js').then((r) => r.text()));
      assert.ok(program.includes('// the next version'), `the old program is served (${program.length} bytes)`);
    } finally {
      await other.close();
      await copy.close();
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });
});
