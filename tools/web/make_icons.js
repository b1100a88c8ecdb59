#!/usr/bin/env node
// Draws the page's home-screen icons from packaging/trailmaze.svg with the
// browser the tests use, into web/icons/ (the PNGs are kept in the
// repository; run this again when the picture changes).
//   node tools/web/make_icons.js
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');
const { chromiumPath, chromiumArgs } = require('../../tests/web/browser');

const root = path.join(__dirname, '..', '..');
const svg = fs.readFileSync(path.join(root, 'packaging', 'trailmaze.svg'), 'utf8');
const out = path.join(root, 'web', 'icons');

// size, background, share of the icon the picture covers
const ICONS = [
  ['icon-192.png', 192, null, 1],
  ['icon-512.png', 512, null, 1],
  // Maskable icons are cut to a circle or squircle: the picture keeps to the
  // middle 80 % and the sky fills to the edges.
  ['maskable-192.png', 192, '#281e46', 0.78],
  ['maskable-512.png', 512, '#281e46', 0.78],
  // Home screens that want no transparency.
  ['apple-touch-icon.png', 180, '#281e46', 1],
];

(async () => {
  fs.mkdirSync(out, { recursive: true });
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs(), headless: true });
  const page = await browser.newPage({ deviceScaleFactor: 1 });
  for (const [name, size, bg, share] of ICONS) {
    const inner = Math.round(size * share);
    await page.setViewportSize({ width: size, height: size });
    await page.setContent(
      `<html><body style="margin:0;background:${bg || 'transparent'};width:${size}px;height:${size}px;` +
        `display:flex;align-items:center;justify-content:center">` +
        svg.replace('<svg ', `<svg style="width:${inner}px;height:${inner}px" `) +
        '</body></html>');
    await page.screenshot({ path: path.join(out, name), omitBackground: !bg, clip: { x: 0, y: 0, width: size, height: size } });
    console.log('wrote', path.join('web', 'icons', name));
  }
  await browser.close();
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
