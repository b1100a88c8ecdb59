#!/usr/bin/env node
// The browser build's figures, in headless Chromium (software GL), beside the
// desktop game's in the same run:
//  - download: the bytes a first visit fetches, compressed as served (gzip),
//    and how many of them came before the first frame was drawn;
//  - start-up: navigation to the first frame and to the launch screen's
//    first frame without the splash's fixed animation (a wait of the splash
//    for the rest of the files counts), a fresh profile each run, beside the
//    desktop program's launch frame (bench/menus_launch/launch_frame.py,
//    headless); the same on a slow phone network (PHONE_NETWORK below);
//  - frames: the time between frames on level 200 of each kind while the
//    token runs its route, beside the desktop window on Xvfb (TM_FRAME_TIMES);
//  - memory at level 200: the program's wasm memory and the page's JS heap;
//  - at rest: the CPU the browser's processes take on the stage list at
//    rest, beside the desktop window's (tools/idle/cpu_at_rest.sh).
// Medians over several runs. Prints a Markdown report.
//   node bench/web/measure.js [--runs N] [--no-desktop] [--only PART,...] [--start-only]
// PART: download, startup, frames, rest (all by default); --start-only is
// --only download,startup.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync, spawn, spawnSync } = require('child_process');
const h = require('../../tests/web/harness');

const args = process.argv.slice(2);
const opt = (name, dflt) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : dflt;
};
const RUNS = Number(opt('--runs', 5));
const DESKTOP = !args.includes('--no-desktop');
const PARTS = (args.includes('--start-only') ? 'download,startup' : opt('--only', 'download,startup,frames,rest')).split(',');
const part = (name) => PARTS.includes(name);
const GAME = path.join(h.ROOT, 'build', 'trailmaze');
const KINDS = [['grid', 'GridPlayer'], ['hex', 'HexPlayer'], ['circular', 'CircularPlayer']];
// How long the token runs for the frame figures.
const PLAY_SECONDS = 12;
// A slow phone network, as the browser's network emulation makes it.
const PHONE_NETWORK = { latencyMs: 150, downKbit: 1600, upKbit: 750 };

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? (s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2) : NaN;
};
const quantile = (xs, q) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.floor(q * s.length))] : NaN;
};
const say = (...m) => console.error('bench/web:', ...m);
const fmt = (v, d = 1) => (Number.isFinite(v) ? v.toFixed(d) : 'n/a');

async function download() {
  const server = await h.startServer();
  const b = await h.openBrowser('phone');
  try {
    await b.page.goto(server.url);
    const s = await h.waitScene(b.page, 'Launch', 60000);
    await b.page.waitForTimeout(4000); // the offline copy is made after the first frame
    const origin = await b.page.evaluate(() => performance.timeOrigin);
    const firstFrameEpoch = origin + s.firstFrameAt;
    const byFile = {};
    let total = 0;
    let beforeFirst = 0;
    for (const r of server.sent) {
      byFile[r.path] = (byFile[r.path] || 0) + r.bytes;
      total += r.bytes;
      if (r.at <= firstFrameEpoch) beforeFirst += r.bytes;
    }
    const raw = {};
    for (const f of Object.keys(byFile)) {
      const p = path.join(h.WEB_DIR, f);
      raw[f] = fs.existsSync(p) ? fs.statSync(p).size : 0;
    }
    return { total, beforeFirst, byFile, raw, requests: server.sent.length };
  } finally {
    await b.close();
    await server.close();
  }
}

async function browserStartup(network) {
  const server = await h.startServer();
  const out = [];
  try {
    for (let i = 0; i < RUNS; i++) {
      const b = await h.openBrowser('phone');
      try {
        if (network) {
          const cdp = await b.context.newCDPSession(b.page);
          await cdp.send('Network.enable');
          await cdp.send('Network.emulateNetworkConditions', {
            offline: false,
            latency: network.latencyMs,
            downloadThroughput: (network.downKbit * 1000) / 8,
            uploadThroughput: (network.upKbit * 1000) / 8,
          });
        }
        await b.page.goto(server.url);
        const s = await h.waitState(b.page, (st) => st.launchAt > 0, 'the launch frame', 120000);
        // The splash's own animation; its wait for the rest of the files is
        // start-up time.
        const animation = s.launchBeganAt - s.firstFrameAt - (s.filesWaitMs || 0);
        out.push({ first: s.firstFrameAt, launch: s.launchAt - animation, withSplash: s.launchAt, rest: s.filesArrivedAt || NaN });
      } finally {
        await b.close();
      }
    }
  } finally {
    await server.close();
  }
  return out;
}

function desktopStartup() {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'tm-bench-web-'));
  const script = path.join(data, 'to_launch.txt');
  fs.writeFileSync(script, 'waitfor LaunchViewController/startButton 20\nquit\n');
  try {
    const out = execFileSync('python3', [path.join(h.ROOT, 'bench', 'menus_launch', 'launch_frame.py'), '--runs', String(RUNS), '--tsv',
      GAME, '--headless', '--data-dir', path.join(data, 'd'), '--script', script], { encoding: 'utf8' });
    return Number(out.split('\t')[0]);
  } finally {
    fs.rmSync(data, { recursive: true, force: true });
  }
}

// CPU seconds so far of the browsers this process started, all their
// processes (browser, renderer, GPU, utilities) together.
function browserCpuSeconds() {
  const tick = 100; // USER_HZ on Linux
  const procs = {};
  for (const pid of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(pid)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      procs[pid] = { parent: f[1], cpu: (Number(f[11]) + Number(f[12])) / tick };
    } catch (e) { /* gone meanwhile */ }
  }
  const ours = (pid) => {
    for (let p = pid, hops = 0; p && procs[p] && hops < 20; p = procs[p].parent, hops++)
      if (procs[p].parent === String(process.pid)) return true;
    return false;
  };
  let total = 0;
  for (const pid of Object.keys(procs)) if (ours(pid)) total += procs[pid].cpu;
  return total;
}

// The grid stage list at rest: the browser's CPU (cores) over 10 s, and the
// frames the program ran and presented meanwhile.
async function browserRest(server) {
  const b = await h.openBrowser('phone');
  try {
    const page = b.page;
    const fingers = await h.Fingers.of(b);
    await page.goto(server.url);
    await h.waitScene(page, 'Launch', 60000);
    await h.tapNamed(b, fingers, 'LaunchViewController/startButton');
    await h.tapNamed(b, fingers, 'MazeTypeSelectViewController/grid');
    await h.find(page, 'StageSelectViewController/Stage_1');
    await page.waitForTimeout(3000);
    const s0 = await h.state(page);
    const c0 = browserCpuSeconds();
    const t0 = Date.now();
    await page.waitForTimeout(10000);
    const c1 = browserCpuSeconds();
    const t1 = Date.now();
    const s1 = await h.state(page);
    return {
      cores: (c1 - c0) / ((t1 - t0) / 1000),
      frames: s1.frames - s0.frames,
      presented: s1.draw && s0.draw ? s1.draw.presented - s0.draw.presented : NaN,
    };
  } finally {
    await b.close();
  }
}

// The desktop window on the same screen at rest: the median of its three samples.
function desktopRest() {
  const out = execFileSync(path.join(h.ROOT, 'tools', 'idle', 'cpu_at_rest.sh'), [path.join(h.ROOT, 'build'), 'list', '10'],
    { encoding: 'utf8' });
  return median(out.split('\n').filter(Boolean).map(Number));
}

// Frames and memory on level 200 of a kind, in the browser.
async function browserLevel(server, kind, token) {
  const b = await h.openBrowser('phone');
  try {
    const page = b.page;
    const fingers = await h.Fingers.of(b);
    await page.goto(server.url + `?level=${kind}-200`);
    const close = await h.find(page, 'HowToPlayLayer/closeButton', 15000).catch(() => null);
    if (close) await fingers.tap(close);
    await h.find(page, token, 15000);
    await page.waitForTimeout(500);
    const steps = h.route(kind, 200);
    const intervals = [];
    const triangles = [];
    let seen = (await h.state(page)).frames;
    let stop = false;
    // The frames' intervals, collected while the route is played.
    const collect = (async () => {
      while (!stop) {
        await page.waitForTimeout(1000);
        const s = await h.state(page);
        const fresh = Math.min(s.frames - seen, s.intervalMs.length);
        intervals.push(...s.intervalMs.slice(s.intervalMs.length - fresh));
        if (s.draw) triangles.push(s.draw.triangles);
        seen = s.frames;
      }
    })();
    await h.playRoute(b, firstSeconds(steps), { hand: fingers, length: 60 });
    stop = true;
    await collect;
    const cdp = await b.context.newCDPSession(page);
    const heap = await cdp.send('Runtime.getHeapUsage');
    const s = await h.state(page);
    return {
      intervals,
      triangles: median(triangles),
      renderer: s.draw ? s.draw.renderer : 'unknown',
      wasmBytes: s.heapBytes,
      jsHeapUsed: heap.usedSize,
      jsHeapTotal: heap.totalSize,
    };
  } finally {
    await b.close();
  }
}

// The desktop window on level 200 of a kind (on Xvfb), the same route.
function desktopLevel(kind, display) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'tm-bench-web-'));
  const script = path.join(data, 'route.txt');
  const lines = ['waitfor HowToPlayLayer/closeButton 5', 'tap HowToPlayLayer/closeButton', 'wait 0.8'];
  for (const st of firstSeconds(h.route(kind, 200))) lines.push(`${st.kind} ${st.value}`);
  lines.push('quit');
  fs.writeFileSync(script, lines.join('\n') + '\n');
  try {
    const r = spawnSync(GAME, ['--data-dir', path.join(data, 'd'), '--level', kind, '200', '--script', script], {
      env: { ...process.env, DISPLAY: display, SDL_AUDIODRIVER: 'dummy', TM_FRAME_TIMES: '1' },
      encoding: 'utf8',
      timeout: 120000,
    });
    const line = (r.stderr || '').split('\n').find((l) => l.startsWith('frame-intervals-ms'));
    if (!line) throw new Error(`the desktop game reported no frames (status ${r.status}): ${r.stderr}`);
    // The first half second is the level opening, not the token running.
    return line.split(' ').slice(1).map(Number).slice(30);
  } finally {
    fs.rmSync(data, { recursive: true, force: true });
  }
}

// The route's first PLAY_SECONDS of running.
function firstSeconds(steps) {
  const out = [];
  let seconds = 0;
  for (const st of steps) {
    if (seconds > PLAY_SECONDS) break;
    out.push(st);
    if (st.kind === 'wait') seconds += st.value;
  }
  return out;
}

function startXvfb() {
  return new Promise((resolve) => {
    const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1280x24', '-nolisten', 'tcp'], {
      stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
    });
    x.on('error', () => resolve(null));
    let got = '';
    x.stdio[3].on('data', (d) => {
      got += d;
      if (got.includes('\n')) resolve({ display: ':' + got.trim(), stop: () => x.kill() });
    });
    setTimeout(() => resolve(null), 5000);
  });
}

function frameRow(intervals) {
  const med = median(intervals);
  return {
    fps: 1000 / med,
    median: med,
    p95: quantile(intervals, 0.95),
    max: Math.max(...intervals),
    over33: intervals.filter((v) => v > 33.4).length,
    frames: intervals.length,
  };
}

(async () => {
  const report = [];
  const line = (s = '') => report.push(s);

  let dl = null;
  if (part('download')) {
    say('download of a first visit');
    dl = await download();
  }

  let web = [];
  let slow = [];
  let desk = NaN;
  if (part('startup')) {
    say(`start-up, ${RUNS} runs each`);
    web = await browserStartup();
    desk = DESKTOP ? desktopStartup() : NaN;
    say(`start-up on a slow phone network, ${RUNS} runs`);
    slow = await browserStartup(PHONE_NETWORK);
  }

  const server = await h.startServer();
  const levels = {};
  const rest = { web: [], desk: [] };
  const xvfb = DESKTOP && part('frames') ? await startXvfb() : null;
  if (DESKTOP && part('frames') && !xvfb) say('Xvfb did not start: no desktop window figures');
  try {
    if (part('frames')) {
      say('level 200 of each kind');
      for (const [kind, token] of KINDS) {
        const runs = [];
        const deskRuns = [];
        for (let i = 0; i < Math.max(1, Math.ceil(RUNS / 2)); i++) {
          runs.push(await browserLevel(server, kind, token));
          if (xvfb) deskRuns.push(desktopLevel(kind, xvfb.display));
        }
        levels[kind] = {
          web: runs.map((r) => frameRow(r.intervals)),
          desk: deskRuns.map(frameRow),
          triangles: median(runs.map((r) => r.triangles)),
          renderer: runs[0].renderer,
          wasm: median(runs.map((r) => r.wasmBytes)),
          js: median(runs.map((r) => r.jsHeapUsed)),
        };
      }
    }
    if (part('rest')) {
      say(`the stage list at rest, ${RUNS} runs each`);
      for (let i = 0; i < RUNS; i++) {
        rest.web.push(await browserRest(server));
        if (DESKTOP) rest.desk.push(desktopRest());
      }
    }
  } finally {
    if (xvfb) xvfb.stop();
    await server.close();
  }

  const mb = (v) => fmt(v / (1024 * 1024), 2) + ' MB';
  const load = os.loadavg()[0].toFixed(1);
  line(`Measured ${new Date().toISOString().slice(0, 10)} on this machine (${os.cpus().length} cores, shared, load average ${load} at the end), ${RUNS} runs; medians.`);
  const first = Object.values(levels)[0];
  if (first) line(`WebGL draws on ${first.renderer}.`);
  line();
  line('| figure | browser | desktop | goal |');
  line('|---|---|---|---|');
  if (dl) {
    line(`| first visit download, compressed as served | ${mb(dl.total)} in ${dl.requests} requests | — | under 3 MB |`);
    line(`| of which before the first frame / after it | ${mb(dl.beforeFirst)} / ${mb(dl.total - dl.beforeFirst)} | — | first screen before the rest |`);
  }
  if (web.length) {
    line(`| navigation (browser) / process start (desktop, headless) to the first frame | ${fmt(median(web.map((r) => r.first)))} ms | — | — |`);
    line(`| ... to the launch screen's first frame, without the splash's animation | ${fmt(median(web.map((r) => r.launch)))} ms | ${fmt(desk)} ms | under 1500 ms |`);
    const net = `${PHONE_NETWORK.downKbit / 1000} Mbit/s down, ${PHONE_NETWORK.latencyMs} ms`;
    line(`| on a slow phone network (${net}): to the first frame | ${fmt(median(slow.map((r) => r.first)))} ms | — | — |`);
    // The splash's animation plays while the rest downloads: the launch screen as it comes, splash and all.
    line(`| ... to the rest of the files in / to the launch screen's first frame, the splash included | ${fmt(median(slow.map((r) => r.rest)))} / ${fmt(median(slow.map((r) => r.withSplash)))} ms | — | — |`);
  }
  for (const [kind] of KINDS) {
    const l = levels[kind];
    if (!l) continue;
    const w = (k) => median(l.web.map((r) => r[k]));
    const d = (k) => median(l.desk.map((r) => r[k]));
    line(`| ${kind} level 200, frames per second while the token runs (median interval) | ${fmt(w('fps'))} (${fmt(w('median'))} ms) | ${fmt(d('fps'))} (${fmt(d('median'))} ms) | 60 |`);
    line(`| ${kind} level 200, 95th percentile / longest frame interval, frames over 33 ms | ${fmt(w('p95'))} / ${fmt(w('max'))} ms, ${fmt(w('over33'), 0)} of ${fmt(w('frames'), 0)} | ${fmt(d('p95'))} / ${fmt(d('max'))} ms, ${fmt(d('over33'), 0)} of ${fmt(d('frames'), 0)} | none over 33 ms |`);
    line(`| ${kind} level 200, triangles a frame | ${fmt(l.triangles, 0)} | — | — |`);
    line(`| ${kind} level 200, wasm memory + JS heap in use | ${mb(l.wasm)} + ${mb(l.js)} = ${mb(l.wasm + l.js)} | — | under 64 MB |`);
  }
  if (rest.web.length) {
    const r = (k) => median(rest.web.map((x) => x[k]));
    line(`| stage list at rest, CPU (cores: every process of the browser / the desktop program) | ${fmt(r('cores'), 3)} | ${fmt(median(rest.desk), 3)} | — |`);
    line(`| stage list at rest, frames run / presented in 10 s | ${fmt(r('frames'), 0)} / ${fmt(r('presented'), 0)} | — | — |`);
  }
  if (dl) {
    line();
    line('Download by file (bytes sent / bytes on disk):');
    line();
    for (const [f, bytes] of Object.entries(dl.byFile).sort((a, b) => b[1] - a[1]))
      line(`- \`${f}\`: ${bytes} / ${dl.raw[f]}`);
  }
  console.log(report.join('\n'));
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
