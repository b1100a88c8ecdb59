#!/usr/bin/env node
// Puts the page around a browser build: copies web/ (page, styles, manifest,
// icons, service worker) into the output folder with the first-paint emblem
// and the vector icon, then writes into the service worker the list of every
// file the folder serves and a hash of them all, so each new build is a new
// version of the offline copy. Run it last, once the program and its
// packages are in the folder.
//   node tools/web/finish_page.js OUTPUT_FOLDER
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const root = path.join(__dirname, '..', '..');

// Files the folder holds that are not served as themselves: compressed
// copies a server picks instead of the file, source maps, dot files.
const notServed = (name) => /(^|\/)\.|\.(gz|br|map)$/.test(name);

function listFiles(dir, base = '') {
  const out = [];
  for (const e of fs.readdirSync(path.join(dir, base), { withFileTypes: true })) {
    const rel = base ? base + '/' + e.name : e.name;
    if (e.isDirectory()) out.push(...listFiles(dir, rel));
    else if (e.isFile()) out.push(rel);
  }
  return out;
}

function copyInto(from, to) {
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.copyFileSync(from, to);
}

function finish(outDir) {
  const web = path.join(root, 'web');
  for (const rel of listFiles(web)) copyInto(path.join(web, rel), path.join(outDir, rel));
  copyInto(path.join(root, 'assets', 'menus', 'emblem.svg'), path.join(outDir, 'emblem.svg'));
  copyInto(path.join(root, 'packaging', 'trailmaze.svg'), path.join(outDir, 'icons', 'icon.svg'));

  const files = listFiles(outDir).filter((f) => f !== 'sw.js' && !notServed(f)).sort();
  const hash = crypto.createHash('sha256');
  for (const f of files) {
    hash.update(f + '\0');
    hash.update(fs.readFileSync(path.join(outDir, f)));
    hash.update('\0');
  }
  const version = hash.digest('hex').slice(0, 16);
  const swPath = path.join(outDir, 'sw.js');
  const sw = fs.readFileSync(swPath, 'utf8');
  const stamped = sw
    .replace(/^const VERSION = .*;$/m, `const VERSION = '${version}';`)
    .replace(/^const FILES = .*;$/m, `const FILES = ${JSON.stringify(['./', ...files])};`);
  if (stamped === sw || !stamped.includes(version)) throw new Error(swPath + ': no VERSION/FILES lines to fill in');
  fs.writeFileSync(swPath, stamped);
  return { version, files };
}

if (require.main === module) {
  const outDir = process.argv[2];
  if (!outDir || process.argv.length > 3) {
    console.error('usage: node tools/web/finish_page.js OUTPUT_FOLDER');
    process.exit(2);
  }
  if (!fs.existsSync(outDir) || !fs.statSync(outDir).isDirectory()) {
    console.error(`finish_page: there is no folder ${outDir}`);
    process.exit(2);
  }
  const { version, files } = finish(path.resolve(outDir));
  console.log(`finish_page: ${files.length} files kept offline, version ${version}`);
}

module.exports = { finish };
