#!/usr/bin/env node
// Puts the page together in one folder of static files: what the browser
// build made (the program and the assets' packages), the page's own files
// (web/) with the sizes of the downloads the page shows (filled into
// page.js), the offline copy's list of files and a version made from their
// bytes (filled into sw.js), and a brotli and a gzip copy beside every file
// that compresses, for servers that send them as they are.
// Usage: assemble-site.js WEB_DIR BUILT_DIR OUT_DIR
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [webDir, builtDir, outDir] = process.argv.slice(2);
if (!webDir || !builtDir || !outDir) {
  console.error('usage: assemble-site.js WEB_DIR BUILT_DIR OUT_DIR');
  process.exit(2);
}
const MARK = '.trailmaze-site';
// Formats that are compressed already.
const PACKED = new Set(['.png', '.jpg', '.webp', '.woff2', '.mp3', '.m4a', '.ogg', '.opus']);

function files(dir, base = dir) {
  const out = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) out.push(...files(p, base));
    else if (e.isFile()) out.push(path.relative(base, p));
  }
  return out.sort();
}

// The folder is ours to empty only when it is empty or was made here.
if (fs.existsSync(outDir)) {
  const entries = fs.readdirSync(outDir);
  if (entries.length && !entries.includes(MARK)) {
    console.error(`assemble-site.js: ${outDir} holds files this script did not write; not touching it`);
    process.exit(1);
  }
  fs.rmSync(outDir, { recursive: true, force: true });
}
fs.mkdirSync(outDir, { recursive: true });

// What the build made goes in first; then the page's files and the offline
// list. The page's own finishing script (tools/web/finish_page.js) does the
// second part when it is there.
for (const f of files(builtDir)) {
  fs.mkdirSync(path.dirname(path.join(outDir, f)), { recursive: true });
  fs.copyFileSync(path.join(builtDir, f), path.join(outDir, f));
}
const finishPage = path.join(__dirname, 'finish_page.js');
let version;
if (fs.existsSync(finishPage)) {
  ({ version } = require(finishPage).finish(path.resolve(outDir)));
} else {
  for (const f of files(webDir)) {
    fs.mkdirSync(path.dirname(path.join(outDir, f)), { recursive: true });
    fs.copyFileSync(path.join(webDir, f), path.join(outDir, f));
  }
  // The page shows the download of the program's code and of the packages:
  // their sizes go into page.js.
  const pagePath = path.join(outDir, 'page.js');
  if (fs.existsSync(pagePath)) {
    const sizes = {};
    for (const f of files(outDir).filter((f) => f === 'trailmaze.wasm' || f.endsWith('.data')))
      sizes[f] = fs.statSync(path.join(outDir, f)).size;
    const before = fs.readFileSync(pagePath, 'utf8');
    const filled = before.replace(/const SIZES = \{\};/, `const SIZES = ${JSON.stringify(sizes)};`);
    if (filled === before) {
      console.error('assemble-site.js: page.js has no "const SIZES = {};" to fill in');
      process.exit(1);
    }
    fs.writeFileSync(pagePath, filled);
  }
  // The offline copy keeps every file but itself; its name changes with any byte.
  const kept = files(outDir).filter((f) => f !== 'sw.js').sort();
  const hash = crypto.createHash('sha256');
  for (const f of kept) hash.update(f + '\0').update(fs.readFileSync(path.join(outDir, f)));
  version = hash.digest('hex').slice(0, 16);
  const swPath = path.join(outDir, 'sw.js');
  if (fs.existsSync(swPath)) {
    const before = fs.readFileSync(swPath, 'utf8');
    const sw = before
      .replace(/const VERSION = '[^']*';/, `const VERSION = '${version}';`)
      .replace(/const FILES = \[\];/, `const FILES = ${JSON.stringify(kept)};`);
    if (sw === before || !sw.includes(version) || !sw.includes('"index.html"')) {
      console.error('assemble-site.js: sw.js has no "const VERSION = ...;" and "const FILES = [];" to fill in');
      process.exit(1);
    }
    fs.writeFileSync(swPath, sw);
  }
}

let raw = 0, served = 0;
for (const rel of files(outDir)) {
  const p = path.join(outDir, rel);
  const data = fs.readFileSync(p);
  raw += data.length;
  if (PACKED.has(path.extname(rel).toLowerCase()) || data.length < 256) {
    served += data.length;
    continue;
  }
  const br = zlib.brotliCompressSync(data, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length,
      [zlib.constants.BROTLI_PARAM_LGWIN]: 24,
    },
  });
  const gz = zlib.gzipSync(data, { level: 9 });
  // Only copies that save something are kept.
  if (br.length < data.length * 0.95) fs.writeFileSync(p + '.br', br);
  if (gz.length < data.length * 0.95) fs.writeFileSync(p + '.gz', gz);
  served += Math.min(data.length, br.length);
}
fs.writeFileSync(path.join(outDir, MARK), `version ${version}\n`);
const mb = (n) => (n / 1048576).toFixed(2) + ' MB';
console.log(`site: ${outDir}: ${files(outDir).filter((f) => !/\.(br|gz)$/.test(f)).length - 1} files, ${mb(raw)}, ${mb(served)} as served with brotli (version ${version})`);
