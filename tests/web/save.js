// The save file's text through the game's own save tool (build/trailmaze-save):
// what the page keeps in IndexedDB decodes as a desktop save does.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { ROOT } = require('./harness');

const SAVE_TOOL = process.env.TM_SAVE_TOOL || path.join(ROOT, 'build', 'trailmaze-save');

function withTemp(fn) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tm-web-save-'));
  try {
    return fn(path.join(dir, 'game.dat'));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The save's JSON from its enciphered text.
function decodeSave(text) {
  return withTemp((file) => {
    fs.writeFileSync(file, text, 'latin1');
    return JSON.parse(execFileSync(SAVE_TOOL, ['decode', file], { encoding: 'utf8' }));
  });
}

// Enciphered text of a save's JSON.
function encodeSave(json) {
  return withTemp((file) => {
    execFileSync(SAVE_TOOL, ['encode', file], { input: JSON.stringify(json) });
    return fs.readFileSync(file, 'latin1');
  });
}

// The cleared levels of a kind ("grid", "hex", "circular") as the save
// holds them: {level number (from 1): record with its score (stars)}.
function records(save, kind) {
  const stage = (save.stages || {})[kind] || {};
  return stage.completed_stage || {};
}

// The save as IndexedDB holds it, once `test` holds for it (the page writes
// it out right after the game saves).
async function waitForSave(page, test, timeoutMs = 5000) {
  const { readSavedFile } = require('./harness');
  const until = Date.now() + timeoutMs;
  let save = null;
  while (Date.now() < until) {
    const text = await readSavedFile(page);
    if (text) {
      save = decodeSave(text);
      if (test(save)) return save;
    }
    await page.waitForTimeout(100);
  }
  throw new Error('the save in IndexedDB never came to hold what was wanted: ' + JSON.stringify(save));
}

module.exports = { decodeSave, encodeSave, records, waitForSave };
