#!/usr/bin/env node
// Makes one script of the npm package's AES-CBC (its CommonJS files and the
// files they require) for the browser build, which has no module loader:
// the output defines globalThis.tmAesCbc(key, iv, options), the package's cbc().
// Usage: bundle-aes.js NODE_MODULES_DIR OUT_FILE
'use strict';
const fs = require('fs');
const path = require('path');

const [nodeModules, outFile] = process.argv.slice(2);
if (!nodeModules || !outFile) {
  console.error('usage: bundle-aes.js NODE_MODULES_DIR OUT_FILE');
  process.exit(2);
}
const pkgDir = path.join(nodeModules, '@noble', 'ciphers');
const entry = path.join(pkgDir, 'aes.js');
if (!fs.existsSync(entry)) {
  console.error(`bundle-aes.js: ${entry} is missing (run npm ci in the project folder)`);
  process.exit(1);
}

// Every file reached through relative require() calls, each wrapped as a
// CommonJS module function.
const modules = new Map();
function add(file) {
  if (modules.has(file)) return;
  const source = fs.readFileSync(file, 'utf8').replace(/\n\/\/# sourceMappingURL=.*$/m, '');
  modules.set(file, null);
  const deps = {};
  for (const m of source.matchAll(/require\("([^"]+)"\)/g)) {
    if (!m[1].startsWith('.')) {
      console.error(`bundle-aes.js: ${file} requires "${m[1]}", which is not part of the package`);
      process.exit(1);
    }
    const dep = path.resolve(path.dirname(file), m[1]);
    deps[m[1]] = path.relative(pkgDir, dep);
    add(dep);
  }
  modules.set(file, { source, deps });
}
add(entry);

const pkg = JSON.parse(fs.readFileSync(path.join(pkgDir, 'package.json'), 'utf8'));
const license = fs.readFileSync(path.join(pkgDir, 'LICENSE'), 'utf8').trim();
let out = `/* ${pkg.name} ${pkg.version}: AES-CBC, bundled for the browser build.\n\n${license.replace(/\*\//g, '* /')}\n*/\n`;
out += 'globalThis.tmAesCbc = (function () {\n  var defs = {}, cache = {};\n';
out += '  function load(name) {\n    if (cache[name]) return cache[name].exports;\n';
out += '    var module = (cache[name] = { exports: {} });\n';
out += '    defs[name].fn(module, module.exports, function (r) { return load(defs[name].deps[r]); });\n';
out += '    return module.exports;\n  }\n';
for (const [file, { source, deps }] of modules) {
  const name = path.relative(pkgDir, file);
  out += `  defs[${JSON.stringify(name)}] = { deps: ${JSON.stringify(deps)}, fn: function (module, exports, require) {\n${source}\n} };\n`;
}
out += `  return load(${JSON.stringify(path.relative(pkgDir, entry))}).cbc;\n})();\n`;
fs.mkdirSync(path.dirname(outFile), { recursive: true });
fs.writeFileSync(outFile, out);
