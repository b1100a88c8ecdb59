#!/usr/bin/env node
// Packs the staged assets into the page's two packages: what the first
// screens read (the splash and the launch screen: the font, their pictures,
// the splash's sounds, the first-run data), which the program waits for, and
// the rest (the levels, the other pictures and sounds, the music), which the
// page fetches once the first frame is drawn.
//
// A package is one file: "TMPK", the length of a JSON index (4 bytes, little
// end first), the index {"files": [[path under /assets, bytes], ...]}, then
// the files' bytes one after another in the index's order.
//
// Usage: pack_assets.js STAGE_DIR FIRST_OUT REST_OUT --first PATH [PATH...]
//   PATH: a file or a folder under STAGE_DIR that goes into the first package.
'use strict';
const fs = require('fs');
const path = require('path');

const MAGIC = Buffer.from('TMPK', 'ascii');

// [{path, data}] -> the package's bytes.
function pack(files) {
  const index = Buffer.from(JSON.stringify({ files: files.map((f) => [f.path, f.data.length]) }), 'utf8');
  const head = Buffer.alloc(8);
  MAGIC.copy(head, 0);
  head.writeUInt32LE(index.length, 4);
  return Buffer.concat([head, index, ...files.map((f) => f.data)]);
}

// The package's bytes -> [{path, data}]; throws on anything else.
function unpack(bytes) {
  if (bytes.length < 8 || !bytes.subarray(0, 4).equals(MAGIC)) throw new Error('not a package (no TMPK at its start)');
  const indexLength = bytes.readUInt32LE(4);
  if (8 + indexLength > bytes.length) throw new Error('the package is cut short in its index');
  const { files } = JSON.parse(bytes.subarray(8, 8 + indexLength).toString('utf8'));
  let at = 8 + indexLength;
  const out = files.map(([p, size]) => {
    const data = bytes.subarray(at, at + size);
    at += size;
    return { path: p, data };
  });
  if (at !== bytes.length) throw new Error(`the package holds ${bytes.length} bytes, its index says ${at}`);
  return out;
}

function filesUnder(dir, base = dir) {
  const out = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) out.push(...filesUnder(p, base));
    else if (e.isFile()) out.push(path.relative(base, p).split(path.sep).join('/'));
  }
  return out;
}

function main(argv) {
  const at = argv.indexOf('--first');
  const [stage, firstOut, restOut] = argv.slice(0, at < 0 ? argv.length : at);
  const first = at < 0 ? [] : argv.slice(at + 1).map((p) => p.replace(/\/+$/, ''));
  if (!stage || !firstOut || !restOut || at !== 3 || first.length === 0) {
    console.error('usage: pack_assets.js STAGE_DIR FIRST_OUT REST_OUT --first PATH [PATH...]');
    return 2;
  }
  // Sorted, so that like files sit together (they compress better) and the
  // same assets always make the same bytes.
  const all = filesUnder(stage).sort();
  const inFirst = (rel) => first.some((p) => rel === p || rel.startsWith(p + '/'));
  const unmatched = first.filter((p) => !all.some((rel) => rel === p || rel.startsWith(p + '/')));
  if (unmatched.length) {
    console.error(`pack_assets.js: not in ${stage}: ${unmatched.join(', ')}`);
    return 1;
  }
  const read = (rel) => ({ path: rel, data: fs.readFileSync(path.join(stage, rel)) });
  const parts = [
    [firstOut, all.filter(inFirst)],
    [restOut, all.filter((rel) => !inFirst(rel))],
  ];
  for (const [out, rels] of parts) {
    fs.mkdirSync(path.dirname(out), { recursive: true });
    const bytes = pack(rels.map(read));
    // Written whole under another name first: a build stopped half way
    // leaves no half package behind.
    fs.writeFileSync(out + '.part', bytes);
    fs.renameSync(out + '.part', out);
    console.log(`${path.basename(out)}: ${rels.length} files, ${bytes.length} bytes`);
  }
  return 0;
}

if (require.main === module) process.exit(main(process.argv.slice(2)));

module.exports = { pack, unpack };
