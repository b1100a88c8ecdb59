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
const { finish } = require('../../tools/web/finish_page');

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
      const { version } = finish(dir);
      assert.ok(!cachesBefore[0].endsWith(version));
      // The browser finds the new worker on a visit; it installs beside the
      // running version and takes over at the next start.
      await page.reload();
      await page.waitForFunction(async () => {
        const reg = await navigator.serviceWorker.getRegistration();
        return !!(reg && reg.waiting);
      }, null, { timeout: 20000 }).catch(() => {});
      await page.reload();
      await h.waitScene(page, 'Launch', 30000);
      await page.waitForFunction((v) => caches.keys().then((k) => k.length === 1 && k[0].endsWith(v)), version, { timeout: 20000 });
      const program = await page.evaluate(() => fetch('trailmaze.js').then((r) => r.text()));
      assert.match(program, /the next version/);
    } finally {
      await other.close();
      await copy.close();
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });
});
