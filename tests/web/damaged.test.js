// Bad input in the browser: damaged saves in IndexedDB are kept aside as on
// the desktop and the game starts afresh with the notice; storage that
// refuses writes gives one notice and play goes on; missing files and a
// browser without WebGL give clear messages.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const h = require('./harness');
const { decodeSave, encodeSave } = require('./save');
const { pack, unpack } = require('../../tools/web/pack_assets');

const GAME = process.env.TM_GAME || path.join(h.ROOT, 'build', 'trailmaze');

// A save holding progress (777 coins), made by the desktop game.
function progressSave() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tm-web-base-'));
  try {
    execFileSync(GAME, ['--headless', '--data-dir', dir, '--frames', '3'], { stdio: 'ignore' });
    const json = decodeSave(fs.readFileSync(path.join(dir, 'game.dat'), 'latin1'));
    json.coin = 777;
    return { text: encodeSave(json), json };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The same damage the desktop's damaged-input table does to a save file.
async function damaged(kind, base) {
  switch (kind) {
    case 'truncated':
      return base.text.slice(0, 300);
    case 'tampered': {
      const c = base.text[100] === 'A' ? 'B' : 'A';
      return base.text.slice(0, 100) + c + base.text.slice(101);
    }
    case 'other_key': {
      const { cbc } = await import('@noble/ciphers/aes.js');
      const key = Buffer.from('00112233445566778899aabbccddeeff', 'hex');
      const iv = require('crypto').randomBytes(16);
      const sealed = cbc(key, iv).encrypt(new TextEncoder().encode(JSON.stringify(base.json)));
      return Buffer.concat([iv, Buffer.from(sealed)]).toString('base64');
    }
    case 'empty':
      return '';
    case 'not_base64':
      return 'this is not a save file\n';
    case 'clear_json':
      return JSON.stringify(base.json);
    default:
      throw new Error(kind);
  }
}

// Clears the origin's storage and plants `text` as the save, from a page of
// the same origin where the game does not run.
async function plantSave(page, url, text) {
  await page.goto(url + 'no-game-here');
  await page.evaluate(
    () => new Promise((res) => {
      const r = indexedDB.deleteDatabase('/save');
      r.onsuccess = r.onerror = r.onblocked = () => res();
    }));
  if (text !== null) await h.writeSavedFile(page, 'game.dat', text);
}

describe('bad input in the browser', () => {
  let server;
  let browser;
  let base;

  before(async () => {
    server = await h.startServer();
    browser = await h.openBrowser('phone');
    base = progressSave();
  });
  after(async () => {
    if (browser) await browser.close();
    if (server) await server.close();
  });

  it('a good save from the desktop plays on in the browser', async () => {
    const page = browser.page;
    await plantSave(page, server.url, base.text);
    await page.goto(server.url);
    await h.waitScene(page, 'Launch', 30000);
    await page.waitForTimeout(1500);
    const s = await h.state(page);
    assert.equal(s.notice, null);
    assert.equal(decodeSave(await h.readSavedFile(page)).coin, 777);
    // Everything the game ships came with it: no message about missing files.
    assert.deepEqual(browser.logs.filter((l) => /missing/.test(l)), []);
  });

  for (const kind of ['truncated', 'tampered', 'other_key', 'empty', 'not_base64', 'clear_json']) {
    it(`a ${kind.replace('_', ' ')} save is kept aside byte for byte and the game starts afresh with the notice`, async () => {
      const page = browser.page;
      const bad = await damaged(kind, base);
      await plantSave(page, server.url, bad);
      await page.goto(server.url);
      const s = await h.waitState(page, (st) => st.notice && /could not be read/.test(st.notice), 'the notice about the save');
      assert.match(s.notice, /was kept/);
      if (kind === 'truncated') {
        await page.waitForTimeout(500);
        await h.shot(page, 'bad_01_damaged_save_notice');
      }
      // The page writes the kept copy and the fresh save out as they are made.
      let files = [];
      let aside = [];
      for (let i = 0; i < 50 && aside.length === 0; i++) {
        await page.waitForTimeout(100);
        files = await h.readSavedFile(page, '*');
        aside = files.filter((f) => /^\/save\/game\.dat\.unreadable-/.test(f));
      }
      assert.equal(aside.length, 1, `files: ${files}`);
      assert.equal(await h.readSavedFile(page, aside[0].slice('/save/'.length)), bad);
      assert.equal(decodeSave(await h.readSavedFile(page)).coin, 100);
    });
  }

  it('storage that refuses writes gives one notice and play goes on in memory', async () => {
    // A browser of its own: one the site has been granted lasting storage in
    // keeps to its grant rather than to the quota set here.
    const own = await h.openBrowser('phone');
    const page = own.page;
    const cdp = await own.context.newCDPSession(page);
    const origin = server.url.replace(/\/$/, '');
    try {
      await page.goto(server.url + 'no-game-here');
      // A quota of one byte: every write IndexedDB is asked for is refused.
      await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
      await page.goto(server.url);
      const s = await h.waitState(page, (st) => st.notice && /cannot be saved/.test(st.notice), 'the notice about the storage');
      assert.ok(s.page.storage.refused);
      await page.waitForTimeout(300);
      await h.shot(page, 'bad_02_storage_refused_notice');
      // Play goes on: the menus answer, the game saves in memory, and the
      // notice does not come back with every save.
      const fingers = await h.Fingers.of(own);
      await h.waitScene(page, 'Launch', 15000);
      await h.tapNamed(own, fingers, 'LaunchViewController/startButton');
      await h.find(page, 'MazeTypeSelectViewController/grid');
      await h.waitState(page, (st) => !st.notice, 'the notice to go', 15000);
      await h.tapNamed(own, fingers, 'MazeTypeSelectViewController/grid');
      await h.find(page, 'StageSelectViewController/Stage_1');
      await page.waitForTimeout(1000);
      const later = await h.state(page);
      assert.equal(later.notice, null);
      assert.equal(later.page.phase, 'running');
    } finally {
      await own.close();
    }
  });

  it('sounds missing from the package give the desktop\'s message and the game plays without them', async () => {
    // A browser of its own: the others' offline copy would answer for the server.
    const own = await h.openBrowser('phone');
    try {
      // The rest of the files arrive without their sounds.
      await own.page.route('**/assets-rest.data', async (route) => {
        const files = unpack(await (await route.fetch()).body());
        const kept = files.filter((f) => !f.path.startsWith('sounds/'));
        assert.ok(kept.length < files.length, 'the rest holds sounds');
        await route.fulfill({ status: 200, contentType: 'application/octet-stream', body: pack(kept) });
      });
      await own.page.goto(server.url);
      await h.waitScene(own.page, 'Launch', 30000);
      const line = own.logs.find((l) => /sounds? (is|are) missing from/.test(l));
      assert.ok(line, 'no message about the sounds');
      assert.match(line, /^trailmaze: \d+ sounds are missing from \/assets\/sounds \((.*)\); the game plays without them$/);
      // The splash's own sounds came with the first files.
      const named = /\((.*)\)/.exec(line)[1].split(', ');
      assert.ok(named.includes('music_loop') && named.includes('step'), line);
      assert.ok(!named.some((n) => n.startsWith('splash_')), line);
    } finally {
      await own.close();
    }
  });

  it('a browser without WebGL gets a clear message', async () => {
    const other = await h.openBrowser('phone', { args: ['--disable-webgl'] });
    try {
      await other.page.goto(server.url);
      const s = await h.waitState(other.page, (st) => st.page.phase === 'failed', 'the page to fail', 20000);
      assert.match(s.page.error, /cannot draw the game: WebGL/);
      assert.equal(await other.page.isVisible('#message'), true);
      assert.match(await other.page.textContent('#message-text'), /WebGL is switched off or missing/);
    } finally {
      await other.close();
    }
  });

  // (The rest of the files, fetched after the first frame: files.test.js.)
  for (const [what, name] of [
    ['the compiled game', 'trailmaze.wasm'],
    ['the program', 'trailmaze.js'],
    ['the first screens\' files', 'assets-first.data'],
  ]) {
    it(`${what} not downloading gives a clear message`, async () => {
      assert.ok(fs.existsSync(path.join(h.WEB_DIR, name)), `no ${name} in the build`);
      const broken = await h.startServer({ missing: new Set([name]) });
      const other = await h.openBrowser('phone');
      try {
        await other.page.goto(broken.url);
        const s = await h.waitState(other.page, (st) => st.page.phase === 'failed', 'the page to fail', 20000);
        assert.equal(await other.page.isVisible('#message'), true);
        const shown = await other.page.textContent('#message-text');
        assert.match(shown, /did not download/);
        assert.ok(s.page.error);
        await h.shot(other.page, `bad_03_missing_${name.replace(/\W+/g, '_')}`);
      } finally {
        await other.close();
        await broken.close();
      }
    });
  }
});
