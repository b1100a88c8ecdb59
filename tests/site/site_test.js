// The page's folder as a web server sends it: the compressed copies with
// their encoding, the right types, nothing outside the folder; and the
// folder put together without touching files that are not its own.
'use strict';
const assert = require('assert');
const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const test = require('node:test');
const zlib = require('zlib');

const root = process.env.TM_SOURCE_DIR || path.join(__dirname, '..', '..');
const tools = path.join(root, 'tools', 'web');

function tempDir(t) {
  const d = fs.mkdtempSync(path.join(os.tmpdir(), 'tm-site-'));
  t.after(() => fs.rmSync(d, { recursive: true, force: true }));
  return d;
}

function request(port, pathname, { method = 'GET', encoding } = {}) {
  return new Promise((resolve, reject) => {
    const headers = encoding ? { 'Accept-Encoding': encoding } : {};
    // The path goes out as written (no clean-up of dot segments by the client).
    const req = http.request({ host: '127.0.0.1', port, path: pathname, method, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

async function startServer(t, dir) {
  const child = spawn(process.execPath, [path.join(tools, 'serve.js'), dir, '--port', '0', '--host', '127.0.0.1']);
  t.after(() => child.kill());
  let out = '';
  const port = await new Promise((resolve, reject) => {
    child.stdout.on('data', (d) => {
      out += d;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
      if (m) resolve(Number(m[1]));
    });
    child.on('exit', (code) => reject(new Error(`serve.js ended (${code}): ${out}`)));
  });
  return port;
}

test('serve.js sends the compressed copy the browser takes, with the file type', async (t) => {
  const dir = tempDir(t);
  const js = Buffer.from('console.log("the page");\n'.repeat(50));
  fs.writeFileSync(path.join(dir, 'index.html'), '<!doctype html>');
  fs.writeFileSync(path.join(dir, 'game.js'), js);
  fs.writeFileSync(path.join(dir, 'game.js.br'), zlib.brotliCompressSync(js));
  fs.writeFileSync(path.join(dir, 'game.js.gz'), zlib.gzipSync(js));
  fs.writeFileSync(path.join(dir, 'game.wasm'), Buffer.from([0, 97, 115, 109]));
  fs.writeFileSync(path.join(dir, 'game.wasm.gz'), zlib.gzipSync(Buffer.from([0, 97, 115, 109])));
  const port = await startServer(t, dir);

  const cases = [
    { accept: 'gzip, deflate, br', encoding: 'br', decode: zlib.brotliDecompressSync },
    { accept: 'gzip', encoding: 'gzip', decode: zlib.gunzipSync },
    { accept: undefined, encoding: undefined, decode: (b) => b },
    { accept: 'identity', encoding: undefined, decode: (b) => b },
  ];
  for (const c of cases) {
    const r = await request(port, '/game.js', { encoding: c.accept });
    assert.strictEqual(r.status, 200, c.accept);
    assert.strictEqual(r.headers['content-encoding'], c.encoding, c.accept);
    assert.strictEqual(r.headers['content-type'], 'text/javascript; charset=utf-8');
    assert.strictEqual(r.headers.vary, 'Accept-Encoding');
    assert.deepStrictEqual(c.decode(r.body), js, c.accept);
    assert.strictEqual(Number(r.headers['content-length']), r.body.length);
  }
  // Without a brotli copy the gzip one is sent; the type is the file's own.
  const wasm = await request(port, '/game.wasm', { encoding: 'br, gzip' });
  assert.strictEqual(wasm.headers['content-encoding'], 'gzip');
  assert.strictEqual(wasm.headers['content-type'], 'application/wasm');
  const index = await request(port, '/');
  assert.strictEqual(index.headers['content-type'], 'text/html; charset=utf-8');
  const head = await request(port, '/game.js', { method: 'HEAD' });
  assert.strictEqual(head.status, 200);
  assert.strictEqual(head.body.length, 0);
});

test('serve.js answers nothing outside its folder, no hidden files, no other methods', async (t) => {
  const outer = tempDir(t);
  const dir = path.join(outer, 'site');
  fs.mkdirSync(dir);
  fs.writeFileSync(path.join(outer, 'secret.txt'), 'not for the page');
  fs.writeFileSync(path.join(dir, 'index.html'), '<!doctype html>');
  fs.writeFileSync(path.join(dir, '.trailmaze-site'), 'x');
  const port = await startServer(t, dir);
  const cases = [
    ['/../secret.txt', 404],
    ['/%2e%2e/secret.txt', 404],
    ['/..%2fsecret.txt', 404],
    ['/.trailmaze-site', 404],
    ['/missing.js', 404],
    ['/%zz', 400],
  ];
  for (const [p, status] of cases) {
    const r = await request(port, p);
    assert.strictEqual(r.status, status, p);
    assert.ok(!r.body.toString().includes('not for the page'), p);
  }
  assert.strictEqual((await request(port, '/index.html', { method: 'POST' })).status, 405);
});

test('serve.js refuses bad arguments and a folder without a page', (t) => {
  const empty = tempDir(t);
  for (const args of [['--port', 'eighty'], ['--port', '70000'], ['--speed'], [empty]]) {
    const r = spawnSync(process.execPath, [path.join(tools, 'serve.js'), ...args], { encoding: 'utf8' });
    assert.strictEqual(r.status, 2, args.join(' '));
    assert.match(r.stderr, /serve\.js: /);
  }
});

test('assemble-site.js puts the page together and empties only a folder it made', (t) => {
  const work = tempDir(t);
  const built = path.join(work, 'built');
  fs.mkdirSync(built);
  const program = Buffer.from('var game = 1;\n'.repeat(200));
  fs.writeFileSync(path.join(built, 'trailmaze.js'), program);
  fs.writeFileSync(path.join(built, 'assets-first.data'), Buffer.alloc(4096, 7));
  fs.writeFileSync(path.join(built, 'trailmaze.wasm'), Buffer.alloc(1000, 1));
  const out = path.join(work, 'site');
  const run = () => spawnSync(process.execPath, [path.join(tools, 'assemble-site.js'), path.join(root, 'web'), built, out], { encoding: 'utf8' });

  let r = run();
  assert.strictEqual(r.status, 0, r.stderr);
  for (const f of ['index.html', 'sw.js', 'trailmaze.js', 'assets-first.data']) assert.ok(fs.existsSync(path.join(out, f)), f);
  // The page knows the sizes of the downloads it shows.
  const sizes = JSON.parse(/const SIZES = (\{.*\});/.exec(fs.readFileSync(path.join(out, 'page.js'), 'utf8'))[1]);
  assert.deepStrictEqual(sizes, { 'assets-first.data': 4096, 'trailmaze.wasm': 1000 });
  assert.deepStrictEqual(zlib.brotliDecompressSync(fs.readFileSync(path.join(out, 'trailmaze.js.br'))), program);
  assert.deepStrictEqual(zlib.gunzipSync(fs.readFileSync(path.join(out, 'trailmaze.js.gz'))), program);
  // PNG is compressed already: no copies.
  for (const f of fs.readdirSync(path.join(out, 'icons'))) assert.ok(!/\.png\.(br|gz)$/.test(f), f);
  // The offline copy lists what the folder serves under a version of its bytes.
  const sw = fs.readFileSync(path.join(out, 'sw.js'), 'utf8');
  const version = /const VERSION = '([0-9a-f]{16})';/.exec(sw);
  assert.ok(version, 'sw.js has a version');
  const files = JSON.parse(/const FILES = (\[.*\]);/.exec(sw)[1]);
  assert.ok(files.includes('assets-first.data') && files.includes('trailmaze.js') && files.includes('index.html'));
  assert.ok(!files.some((f) => /\.(br|gz)$/.test(f) || /^\.[^/]/.test(f)), files.join(' '));

  // Again with a changed program: a new version, nothing left of the old.
  fs.writeFileSync(path.join(built, 'trailmaze.js'), Buffer.from('var game = 2;\n'.repeat(200)));
  fs.writeFileSync(path.join(out, 'stale.txt'), 'old');
  r = run();
  assert.strictEqual(r.status, 0, r.stderr);
  assert.ok(!fs.existsSync(path.join(out, 'stale.txt')));
  assert.ok(!fs.readFileSync(path.join(out, 'sw.js'), 'utf8').includes(version[1]));

  // A folder of someone else's files is left alone.
  const foreign = path.join(work, 'mine');
  fs.mkdirSync(foreign);
  fs.writeFileSync(path.join(foreign, 'notes.txt'), 'keep me');
  r = spawnSync(process.execPath, [path.join(tools, 'assemble-site.js'), path.join(root, 'web'), built, foreign], { encoding: 'utf8' });
  assert.strictEqual(r.status, 1);
  assert.match(r.stderr, /did not write/);
  assert.strictEqual(fs.readFileSync(path.join(foreign, 'notes.txt'), 'utf8'), 'keep me');
});

test('pack_assets.js splits the assets into the first screens\' files and the rest', (t) => {
  const { pack, unpack } = require(path.join(tools, 'pack_assets.js'));
  const work = tempDir(t);
  const stage = path.join(work, 'stage');
  const files = {
    'game.json': '{"coin":100}',
    'menus/emblem.svg': '<svg/>',
    'menus/sky/night.svg': '<svg>night</svg>',
    'mazes/grid/maze_grid_1.json': '{"w":3}',
    'sounds/music_loop.mp3': Buffer.alloc(300, 9),
    'sounds/splash_move.mp3': Buffer.alloc(20, 3),
    'sounds/lengths.json': '{}',
    'menus-extra/x.svg': '<svg>not menus</svg>',
  };
  for (const [rel, data] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(stage, rel)), { recursive: true });
    fs.writeFileSync(path.join(stage, rel), data);
  }
  const first = path.join(work, 'out', 'first.data');
  const rest = path.join(work, 'out', 'rest.data');
  const run = (...more) => spawnSync(process.execPath, [path.join(tools, 'pack_assets.js'), stage, first, rest, ...more], { encoding: 'utf8' });
  const r = run('--first', 'game.json', 'menus/', 'sounds/splash_move.mp3');
  assert.strictEqual(r.status, 0, r.stderr);
  const read = (f) => unpack(fs.readFileSync(f));
  // A folder takes what is under it, not its namesakes; the order is sorted.
  assert.deepStrictEqual(read(first).map((f) => f.path),
    ['game.json', 'menus/emblem.svg', 'menus/sky/night.svg', 'sounds/splash_move.mp3']);
  assert.deepStrictEqual(read(rest).map((f) => f.path),
    ['mazes/grid/maze_grid_1.json', 'menus-extra/x.svg', 'sounds/lengths.json', 'sounds/music_loop.mp3']);
  for (const f of [...read(first), ...read(rest)]) assert.deepStrictEqual(Buffer.from(f.data), Buffer.from(files[f.path]), f.path);
  assert.ok(!fs.existsSync(first + '.part'));

  // A first file that is not there, or no --first at all, is an error.
  const typo = run('--first', 'game.json', 'menu');
  assert.strictEqual(typo.status, 1);
  assert.match(typo.stderr, /not in .*: menu$/m);
  assert.strictEqual(run().status, 2);

  // What is not a whole package is refused.
  const bytes = pack([{ path: 'a.txt', data: Buffer.from('hello') }]);
  assert.deepStrictEqual(unpack(bytes).map((f) => [f.path, f.data.toString()]), [['a.txt', 'hello']]);
  assert.throws(() => unpack(bytes.subarray(0, bytes.length - 1)), /holds \d+ bytes, its index says/);
  assert.throws(() => unpack(Buffer.from('<html>not found</html>')), /not a package/);
  assert.throws(() => unpack(bytes.subarray(0, 12)), /cut short/);
});
