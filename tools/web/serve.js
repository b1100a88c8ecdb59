#!/usr/bin/env node
// Serves the browser build (build-web/) as any static web server would, with
// the brotli or gzip copy beside a file when the browser takes it.
// Usage: serve.js [DIR] [--port N] [--host ADDRESS]
//   defaults: build-web, port 8000 (0: any free port), every address of this machine (so a
//   phone on the same network can open it)
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
  '.mp3': 'audio/mpeg',
  '.txt': 'text/plain; charset=utf-8',
};

function usage(why) {
  console.error(`serve.js: ${why}\nusage: serve.js [DIR] [--port N] [--host ADDRESS]`);
  process.exit(2);
}
let root = 'build-web', port = 8000, host = '0.0.0.0';
const args = process.argv.slice(2);
for (let i = 0; i < args.length; i++) {
  if (args[i] === '--port') {
    port = Number(args[++i]);
    if (!Number.isInteger(port) || port < 0 || port > 65535) usage('--port wants a number from 0 (any free port) to 65535');
  } else if (args[i] === '--host') {
    host = args[++i];
    if (!host) usage('--host needs an address');
  } else if (args[i].startsWith('-')) {
    usage(`unknown option ${args[i]}`);
  } else {
    root = args[i];
  }
}
root = path.resolve(root);
if (!fs.existsSync(path.join(root, 'index.html'))) usage(`${root} has no index.html (build it first: ./play --web --build-only)`);

function send(req, res, status, headers, file) {
  res.writeHead(status, headers);
  if (req.method === 'HEAD' || !file) return res.end();
  fs.createReadStream(file).on('error', () => res.destroy()).pipe(res);
}

const server = http.createServer((req, res) => {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    return send(req, res, 405, { Allow: 'GET, HEAD', 'Content-Length': 0 });
  }
  let rel;
  try {
    rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  } catch (e) {
    return send(req, res, 400, { 'Content-Length': 0 });
  }
  if (rel.endsWith('/')) rel += 'index.html';
  const file = path.join(root, path.normalize(rel));
  // Nothing outside the folder, and no hidden files.
  if (!file.startsWith(root + path.sep) || /(^|[\\/])\./.test(path.relative(root, file)) || rel.includes("\0")) {
    return send(req, res, 404, { 'Content-Length': 0 });
  }
  let stat;
  try {
    stat = fs.statSync(file);
  } catch (e) {
    stat = null;
  }
  if (!stat || !stat.isFile()) {
    const body = 'Not found\n';
    res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': body.length });
    return res.end(req.method === 'HEAD' ? undefined : body);
  }
  const headers = {
    'Content-Type': TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream',
    // Always asked again: the offline copy (the service worker) is what keeps files.
    'Cache-Control': 'no-cache',
    Vary: 'Accept-Encoding',
    'X-Content-Type-Options': 'nosniff',
  };
  const accepts = String(req.headers['accept-encoding'] || '');
  let body = file;
  let size = stat.size;
  for (const [enc, ext] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!new RegExp(`\\b${enc}\\b`).test(accepts)) continue;
    try {
      size = fs.statSync(file + ext).size;
      body = file + ext;
      headers['Content-Encoding'] = enc;
      break;
    } catch (e) {
      // no copy in this encoding
    }
  }
  headers['Content-Length'] = size;
  send(req, res, 200, headers, body);
});

server.on('error', (e) => {
  console.error(`serve.js: cannot serve on ${host}:${port}: ${e.message}`);
  process.exit(1);
});
server.listen(port, host, () => {
  port = server.address().port;
  console.log(`Trail Maze in the browser: http://127.0.0.1:${port}/`);
  if (host === '0.0.0.0' || host === '::') {
    for (const list of Object.values(os.networkInterfaces())) {
      for (const a of list || []) {
        if (a.family === 'IPv4' && !a.internal) console.log(`  from another device on this network: http://${a.address}:${port}/`);
      }
    }
  }
  console.log(`Serving ${root} (Ctrl-C stops)`);
});
