// What the browser tests share: the built page served from a folder, Chromium
// as a phone or a desktop window, the page's published state, real touches,
// mouse drags and keys, and screenshots kept under docs/web/.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');
const { chromiumPath, chromiumArgs } = require('./browser');
const { serve } = require('./serve');

const ROOT = path.join(__dirname, '..', '..');
// The browser build (./play --web --build-only makes it); TM_WEB_DIR names another.
const WEB_DIR = process.env.TM_WEB_DIR || path.join(ROOT, 'build-web');
const SHOTS = process.env.TM_WEB_SHOTS || path.join(ROOT, 'docs', 'web');
const ROUTE_TOOL = process.env.TM_ROUTE_TOOL || path.join(ROOT, 'build', 'trailmaze-route');

const DEVICES = {
  phone: {
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    userAgent:
      'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
  },
  desktop: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
};

// A browser with a profile of its own (IndexedDB, service worker, caches),
// kept across reloads and gone at close().
async function openBrowser(device, options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tm-web-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args: chromiumArgs(options.args || []),
    locale: options.locale || 'en-US',
    serviceWorkers: 'allow',
    ...DEVICES[device],
  });
  const page = context.pages()[0] || (await context.newPage());
  const logs = [];
  const watch = (p) => {
    p.on('console', (m) => logs.push(m.text()));
    p.on('pageerror', (e) => logs.push('pageerror: ' + e.message));
  };
  watch(page);
  context.on('page', watch);
  return {
    context,
    page,
    logs,
    device,
    async close() {
      await context.close().catch(() => {});
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

async function startServer(options) {
  if (!fs.existsSync(path.join(WEB_DIR, 'index.html')))
    throw new Error(`no browser build in ${WEB_DIR} (./play --web --build-only makes it)`);
  return serve(WEB_DIR, options);
}

const state = (page) => page.evaluate(() => window.trailmaze && window.trailmaze.state);

// Waits until `test(state)` holds; fails with the last state seen.
async function waitState(page, test, what, timeoutMs = 20000) {
  const until = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < until) {
    last = await state(page).catch(() => null);
    if (last && test(last)) return last;
    if (last && last.page && last.page.phase === 'failed' && !what.includes('fail'))
      throw new Error(`waiting for ${what}: the page failed: ${last.page.error}`);
    await page.waitForTimeout(50);
  }
  throw new Error(`waiting for ${what}: timed out; last state ${JSON.stringify(last && { ...last, workMs: undefined, intervalMs: undefined })}`);
}

const waitScene = (page, scene, timeoutMs) => waitState(page, (s) => s.scene === scene, `scene ${scene}`, timeoutMs);

// The result layer of a cleared level with `stars` stars lit: they pop in one
// after another in game time, which slow frames stretch.
const waitStarsLit = (page, stars = 3) => waitState(page, (s) => s.clearStarsLit === stars, `${stars} stars lit`, 15000);

// Where a named object is drawn (CSS px), waiting for it to appear.
async function find(page, name, timeoutMs = 10000) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const at = await page.evaluate((n) => window.trailmaze.find(n), name).catch(() => null);
    if (at) return at;
    await page.waitForTimeout(50);
  }
  // What was on screen instead, for whoever reads the failure.
  const dir = path.join(os.tmpdir(), 'tm-web-failures');
  fs.mkdirSync(dir, { recursive: true });
  const file = path.join(dir, `${Date.now()}-${name.replace(/\W+/g, '_')}.png`);
  await page.screenshot({ path: file, scale: 'css' }).catch(() => {});
  throw new Error(`${name} is not drawn after ${timeoutMs} ms (the screen then: ${file})`);
}

// Real touches through the DevTools protocol: the page sees touchstart,
// touchmove and touchend with ids, as from a finger.
class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
  }
  static async of(browser) {
    return new Fingers(await browser.context.newCDPSession(browser.page));
  }
  point(x, y, id) {
    return { x, y, id, radiusX: 4, radiusY: 4, force: 1 };
  }
  async tap(at) {
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [this.point(at.x, at.y, 1)] });
    await sleep(60);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
  // One finger from `from` by (dx, dy) CSS px over about `ms`.
  async swipe(from, dx, dy, ms = 120, steps = 8) {
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [this.point(from.x, from.y, 1)] });
    for (let i = 1; i <= steps; i++) {
      await sleep(ms / steps);
      await this.cdp.send('Input.dispatchTouchEvent', {
        type: 'touchMove',
        touchPoints: [this.point(from.x + (dx * i) / steps, from.y + (dy * i) / steps, 1)],
      });
    }
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
  // Two fingers about `centre` moving apart from `startGap` to `endGap` CSS px.
  async pinch(centre, startGap, endGap, ms = 400, steps = 12) {
    const pts = (gap) => [this.point(centre.x - gap / 2, centre.y, 1), this.point(centre.x + gap / 2, centre.y, 2)];
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: pts(startGap) });
    for (let i = 1; i <= steps; i++) {
      await sleep(ms / steps);
      await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: pts(startGap + ((endGap - startGap) * i) / steps) });
    }
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
}

// The mouse, as on a desktop: clicks and left-button drags.
class Mouse {
  constructor(page) {
    this.mouse = page.mouse;
  }
  async tap(at) {
    await this.mouse.click(at.x, at.y, { delay: 40 });
  }
  async swipe(from, dx, dy, ms = 120, steps = 8) {
    await this.mouse.move(from.x, from.y);
    await this.mouse.down();
    for (let i = 1; i <= steps; i++) {
      await sleep(ms / steps);
      await this.mouse.move(from.x + (dx * i) / steps, from.y + (dy * i) / steps);
    }
    await this.mouse.up();
  }
}

async function tapNamed(browser, hand, name) {
  await hand.tap(await find(browser.page, name));
}

// An advertisement card that came up between screens is closed as a player
// would: its close button once it shows (after the card's countdown).
async function dismissAd(browser, hand, timeoutMs = 20000) {
  const page = browser.page;
  const until = Date.now() + timeoutMs;
  await page.waitForTimeout(600);
  while (Date.now() < until) {
    const card = await page.evaluate(() => window.trailmaze.find('HouseAdCanvas')).catch(() => null);
    if (!card) return;
    const close = await page.evaluate(() => window.trailmaze.find('HouseAdCanvas/closeButton')).catch(() => null);
    if (close) await hand.tap(close);
    await page.waitForTimeout(500);
  }
  throw new Error('the advertisement card did not close');
}

// A level's swipes as the route tool prints them ("swipe DEGREES" clockwise
// from straight up, "wait SECONDS").
function route(kind, n) {
  const text = execFileSync(ROUTE_TOOL, [kind, String(n)], { encoding: 'utf8' });
  return text
    .split('\n')
    .map((l) => l.trim().split(/\s+/))
    .filter((w) => w[0] === 'swipe' || w[0] === 'wait')
    .map((w) => ({ kind: w[0], value: Number(w[1]) }));
}

// Plays a route from the middle of the canvas, by finger or mouse swipes of
// `length` CSS px, or by arrow keys when the route only goes straight.
async function playRoute(browser, steps, how) {
  const page = browser.page;
  const r = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
  });
  for (const step of steps) {
    if (step.kind === 'wait') {
      // The token runs in real time here; a little slack for a slow software GPU.
      await page.waitForTimeout(step.value * 1000 * 1.25 + 60);
      continue;
    }
    if (how.keys) {
      const key = { 0: 'ArrowUp', 90: 'ArrowRight', 180: 'ArrowDown', 270: 'ArrowLeft' }[step.value];
      if (!key) throw new Error(`no arrow key swipes ${step.value} degrees`);
      await page.keyboard.press(key);
      continue;
    }
    const rad = (step.value * Math.PI) / 180;
    await how.hand.swipe(r, Math.sin(rad) * how.length, -Math.cos(rad) * how.length);
  }
}

async function shot(page, name) {
  fs.mkdirSync(SHOTS, { recursive: true });
  const file = path.join(SHOTS, name + '.png');
  await page.screenshot({ path: file, scale: 'css' });
  return file;
}

// The colours (r, g, b) of the page as shown at these CSS points, read from a
// screenshot (a WebGL canvas cannot be read back once it is shown).
async function pixels(page, points) {
  const png = (await page.screenshot({ scale: 'css' })).toString('base64');
  return page.evaluate(
    async ([b64, pts]) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return pts.map(([x, y]) => Array.from(g.getImageData(x, y, 1, 1).data).slice(0, 3));
    },
    [png, points]);
}

// The save as the page keeps it: the bytes of /save/<name> in IndexedDB.
async function readSavedFile(page, name = 'game.dat') {
  return page.evaluate(async (fileName) => {
    const db = await new Promise((res, rej) => {
      const r = indexedDB.open('/save');
      r.onsuccess = () => res(r.result);
      r.onerror = () => rej(r.error);
    });
    const all = await new Promise((res, rej) => {
      const tx = db.transaction('FILE_DATA', 'readonly');
      const store = tx.objectStore('FILE_DATA');
      const out = {};
      const req = store.openCursor();
      req.onsuccess = () => {
        const c = req.result;
        if (!c) return res(out);
        out[c.key] = c.value.contents ? Array.from(c.value.contents) : null;
        c.continue();
      };
      req.onerror = () => rej(req.error);
    });
    db.close();
    if (fileName === '*') return Object.keys(all);
    const bytes = all['/save/' + fileName];
    return bytes ? String.fromCharCode(...bytes) : null;
  }, name);
}

// Writes bytes to /save/<name> in IndexedDB as the page's storage keeps them
// (before the game starts, to plant a save).
async function writeSavedFile(page, name, text) {
  return page.evaluate(
    async ([fileName, body]) => {
      const db = await new Promise((res, rej) => {
        const r = indexedDB.open('/save', 21);
        r.onupgradeneeded = () => {
          const store = r.result.createObjectStore('FILE_DATA');
          store.createIndex('timestamp', 'timestamp', { unique: false });
        };
        r.onsuccess = () => res(r.result);
        r.onerror = () => rej(r.error);
      });
      await new Promise((res, rej) => {
        const tx = db.transaction('FILE_DATA', 'readwrite');
        const store = tx.objectStore('FILE_DATA');
        const now = new Date();
        store.put({ timestamp: now, mode: 16877 }, '/save');
        store.put({ timestamp: now, mode: 33188, contents: new TextEncoder().encode(body) }, '/save/' + fileName);
        tx.oncomplete = res;
        tx.onerror = () => rej(tx.error);
      });
      db.close();
    },
    [name, text]);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

module.exports = {
  ROOT,
  WEB_DIR,
  SHOTS,
  DEVICES,
  openBrowser,
  startServer,
  state,
  waitState,
  waitScene,
  waitStarsLit,
  find,
  Fingers,
  Mouse,
  tapNamed,
  dismissAd,
  route,
  playRoute,
  shot,
  pixels,
  readSavedFile,
  writeSavedFile,
  sleep,
};
