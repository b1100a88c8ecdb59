// The browser the page tests and benchmarks drive: Debian's chromium (or the
// one TM_CHROMIUM names), headless, with nothing reaching out to the network.
'use strict';
const fs = require('fs');
const path = require('path');

function chromiumPath() {
  const given = process.env.TM_CHROMIUM;
  if (given) return given;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      try {
        fs.accessSync(p, fs.constants.X_OK);
        return p;
      } catch (e) { /* next */ }
    }
  }
  throw new Error('no chromium on PATH (install Debian\'s chromium, or set TM_CHROMIUM to the browser)');
}

function chromiumArgs(extra = []) {
  const args = [
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-default-apps',
    '--disable-domain-reliability',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-quic',
    '--metrics-recording-only',
    '--autoplay-policy=no-user-gesture-required',
    '--use-gl=angle',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
  ];
  // The sandbox cannot start as root (CI runs as root); elsewhere it stays on.
  if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
  return args.concat(extra, (process.env.TM_CHROMIUM_ARGS || '').split(' ').filter(Boolean));
}

module.exports = { chromiumPath, chromiumArgs };
