// The page around the game: it shows the night sky until the first frame,
// loads the game's files in two packages (what the first screens read
// before the program starts, the rest once the first frame is drawn), keeps
// the save in the browser's storage (IndexedDB under /save), lets one tab at
// a time play, installs the offline copy and says clearly what went wrong
// when the game cannot start. (The program sizes the canvas to the device's
// pixels.)
// It publishes window.trailmaze for the browser tests.
'use strict';

(function () {
  const PROGRAM = 'trailmaze.js';
  const PROGRAM_CODE = 'trailmaze.wasm';
  const FIRST_FILES = 'assets-first.data';
  const REST_FILES = 'assets-rest.data';
  const ASSETS_FOLDER = '/assets';
  const SAVE_FOLDER = '/save';
  const LOCK_NAME = 'trailmaze-play';
  // The offline copy is made this long after the first frame at the
  // earliest, and once the rest of the files are in.
  const OFFLINE_COPY_DELAY_MS = 2000;
  // Filled in when the page is put together: the bytes of the files whose
  // download the page shows.
  const SIZES = {};

  // ---- texts, in the languages the game speaks ----
  const TEXTS = {
    en: {
      startTitle: 'Trail Maze could not start',
      download: 'Part of the game did not download ({what}). Check the connection and reload the page.',
      stopped: 'The game stopped: {what}\nReload the page to play on; progress saved so far is kept.',
      noWebgl: 'This browser cannot draw the game: WebGL is switched off or missing.',
      reload: 'Reload',
      endedTitle: 'Trail Maze has closed',
      ended: 'Thank you for playing. Your progress is kept.',
      again: 'Play again',
      elsewhereTitle: 'Trail Maze is open in another tab',
      elsewhere: 'Play on there, or close it: the game starts here as soon as the other tab is closed. Two copies at once would overwrite each other\u2019s progress.',
    },
    ko: {
      startTitle: 'Trail Maze를 시작할 수 없습니다',
      download: '게임의 일부를 내려받지 못했습니다({what}). 연결을 확인하고 페이지를 새로 고치세요.',
      stopped: '게임이 멈췄습니다: {what}\n페이지를 새로 고치면 이어서 할 수 있습니다. 지금까지 저장된 진행은 그대로 있습니다.',
      noWebgl: '이 브라우저는 게임을 그릴 수 없습니다. WebGL이 꺼져 있거나 없습니다.',
      reload: '새로 고침',
      endedTitle: 'Trail Maze를 종료했습니다',
      ended: '플레이해 주셔서 감사합니다. 진행 상황은 저장되어 있습니다.',
      again: '다시 하기',
      elsewhereTitle: 'Trail Maze가 다른 탭에서 열려 있습니다',
      elsewhere: '그 탭에서 계속하거나 탭을 닫으세요. 다른 탭이 닫히면 여기서 바로 시작됩니다. 두 곳에서 동시에 하면 서로의 진행을 덮어쓰게 됩니다.',
    },
    ja: {
      startTitle: 'Trail Maze を開始できません',
      download: 'ゲームの一部をダウンロードできませんでした（{what}）。接続を確かめてページを再読み込みしてください。',
      stopped: 'ゲームが停止しました: {what}\nページを再読み込みすると続きから遊べます。これまでに保存された進行はそのまま残っています。',
      noWebgl: 'このブラウザではゲームを描けません。WebGL がオフになっているか、ありません。',
      reload: '再読み込み',
      endedTitle: 'Trail Maze を終了しました',
      ended: '遊んでいただきありがとうございます。進行は保存されています。',
      again: 'もう一度遊ぶ',
      elsewhereTitle: 'Trail Maze は別のタブで開いています',
      elsewhere: 'そちらで続けるか、そのタブを閉じてください。閉じるとすぐにここで始まります。同時に二つで遊ぶと、お互いの進行を上書きしてしまいます。',
    },
  };
  const lang = (() => {
    for (const l of navigator.languages || [navigator.language || 'en']) {
      const code = String(l).toLowerCase().slice(0, 2);
      if (TEXTS[code]) return code;
    }
    return 'en';
  })();
  document.documentElement.lang = lang;
  const text = (key, what) => TEXTS[lang][key].replace('{what}', what || '');

  // ---- what the tests can read ----
  const page = {
    phase: 'loading', // loading | running | elsewhere | ended | failed
    error: null,
    errorLines: [], // the program's own "trailmaze: ..." lines
    storage: { mounted: false, loaded: false, writes: 0, refused: null, persisted: null },
    serviceWorker: 'none',
    // Each package: waiting | loading | in | failed.
    files: { first: 'waiting', rest: 'waiting' },
    downloaded: {}, // file -> bytes arrived so far
    firstFrameMs: null,
    restArrivedMs: null,
  };
  const canvas = document.getElementById('canvas');
  const cover = document.getElementById('cover');

  // ---- the browser's own gestures stay out of the game ----
  const inMessage = (e) => e.target && e.target.closest && e.target.closest('#message-box');
  document.addEventListener('contextmenu', (e) => e.preventDefault());
  document.addEventListener('selectstart', (e) => { if (!inMessage(e)) e.preventDefault(); });
  document.addEventListener('dblclick', (e) => e.preventDefault(), { passive: false });
  document.addEventListener('gesturestart', (e) => e.preventDefault(), { passive: false });
  document.addEventListener('touchmove', (e) => { if (!inMessage(e)) e.preventDefault(); }, { passive: false });
  document.addEventListener('wheel', (e) => { if (e.ctrlKey) e.preventDefault(); }, { passive: false });
  canvas.addEventListener('pointerdown', () => canvas.focus({ preventScroll: true }));

  // ---- messages ----
  function showMessage(title, body, button) {
    document.getElementById('message-title').textContent = title;
    document.getElementById('message-text').textContent = body;
    const b = document.getElementById('message-button');
    b.hidden = !button;
    if (button) {
      b.textContent = button.label;
      b.onclick = button.action;
    }
    document.getElementById('message').hidden = false;
  }
  function hideMessage() {
    document.getElementById('message').hidden = true;
  }
  const reloadButton = { label: text('reload'), action: () => location.reload() };
  // The game cannot go on; the first cause is the one shown.
  function fail(kind, what) {
    if (page.phase === 'failed') return;
    page.phase = 'failed';
    page.error = what;
    console.error('trailmaze page: ' + what);
    showMessage(text('startTitle'), kind === 'download' ? text('download', what) : kind === 'plain' ? what : text('stopped', what), reloadButton);
  }

  // ---- the save: IndexedDB behind the folder the game writes ----
  const storage = {
    syncing: false,
    again: false,
    refusedTold: false,
    fs: null,
  };
  function storageRefused(why) {
    const message = String((why && (why.message || why.name)) || why);
    if (page.storage.refused) return;
    page.storage.refused = message;
    console.warn('trailmaze page: the browser refused to keep the save (' + message + '); play goes on in memory');
    tellRefused();
  }
  // The game says so once, in its own words, as soon as it runs.
  function tellRefused() {
    if (!page.storage.refused || storage.refusedTold) return;
    if (typeof Module._tm_page_storage_refused !== 'function' || !runtimeReady) return;
    storage.refusedTold = true;
    Module._tm_page_storage_refused();
  }
  // Writes what the game saved to IndexedDB; a save made while one is being
  // written is written right after it.
  function flushSave() {
    if (!page.storage.mounted || !storage.fs) return;
    if (storage.syncing) {
      storage.again = true;
      return;
    }
    storage.syncing = true;
    storage.fs.syncfs(false, (err) => {
      storage.syncing = false;
      if (err) storageRefused(err);
      else page.storage.writes++;
      if (storage.again) {
        storage.again = false;
        flushSave();
      }
    });
  }
  // A write the browser refuses (a full quota) aborts its transaction, and
  // the file system's own callback may then never come: the database says so.
  function watchDatabase(IDBFS) {
    const getDB = IDBFS.getDB;
    IDBFS.getDB = (name, callback) =>
      getDB.call(IDBFS, name, (err, db) => {
        if (db && !db.trailmazeWatched) {
          db.trailmazeWatched = true;
          const failed = (e) => {
            storageRefused((e.target && e.target.error) || e.type);
            storage.syncing = false;
          };
          db.addEventListener('abort', failed);
          db.addEventListener('error', failed);
        }
        callback(err, db);
      });
  }
  function mountSave() {
    const FS = Module.FS || window.FS;
    const IDBFS = Module.IDBFS || window.IDBFS;
    storage.fs = FS;
    try {
      FS.mkdir(SAVE_FOLDER);
    } catch (e) { /* already there */ }
    if (!IDBFS || typeof indexedDB === 'undefined') {
      storageRefused('this browser keeps no IndexedDB');
      return;
    }
    watchDatabase(IDBFS);
    try {
      FS.mount(IDBFS, {}, SAVE_FOLDER);
    } catch (e) {
      storageRefused(e);
      return;
    }
    page.storage.mounted = true;
    const addRunDependency = Module.addRunDependency || window.addRunDependency;
    const removeRunDependency = Module.removeRunDependency || window.removeRunDependency;
    addRunDependency('trailmaze-save');
    FS.syncfs(true, (err) => {
      if (err) storageRefused(err);
      else page.storage.loaded = true;
      removeRunDependency('trailmaze-save');
    });
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') flushSave();
  });
  window.addEventListener('pagehide', flushSave);

  // ---- the game's files ----
  // A package: "TMPK", the length of its index (4 bytes, little end first),
  // the index {"files": [[path under /assets, bytes], ...]}, then the files'
  // bytes in that order (tools/web/pack_assets.js makes them).
  class DownloadError extends Error {}

  // Shows how much of `files` has arrived in the bar: the cover's, or the
  // one over the splash while it waits.
  let progressBar = 'progress-bar';
  function showProgress(files) {
    let done = 0;
    let total = 0;
    for (const f of files) {
      done += page.downloaded[f] || 0;
      total += SIZES[f] || 0;
    }
    if (total > 0) document.getElementById(progressBar).style.width = ((100 * Math.min(done, total)) / total).toFixed(1) + '%';
  }
  let progressOf = [PROGRAM_CODE, FIRST_FILES];
  const countArrived = (file, bytes) => {
    page.downloaded[file] = (page.downloaded[file] || 0) + bytes;
    if (progressOf.includes(file)) showProgress(progressOf);
  };

  // The body of `response`, counted as it arrives.
  async function readCounted(file, response) {
    if (!response.body || !response.body.getReader) {
      const whole = new Uint8Array(await response.arrayBuffer());
      countArrived(file, whole.length);
      return whole;
    }
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      countArrived(file, value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const c of chunks) {
      bytes.set(c, at);
      at += c.length;
    }
    return bytes;
  }

  // Fetches a package: its files as [path, bytes] (views into one buffer).
  async function fetchPackage(file) {
    page.files[file === FIRST_FILES ? 'first' : 'rest'] = 'loading';
    let response;
    try {
      response = await fetch(file, { credentials: 'same-origin' });
    } catch (e) {
      throw new DownloadError(`${file}: ${e.message || e}`);
    }
    if (!response.ok) throw new DownloadError(`${file}: ${response.status} ${response.statusText}`.trim());
    let bytes;
    try {
      bytes = await readCounted(file, response);
    } catch (e) {
      throw new DownloadError(`${file}: ${e.message || e}`);
    }
    const damaged = (why) => new DownloadError(`${file} arrived damaged (${why})`);
    if (bytes.length < 8 || String.fromCharCode(...bytes.subarray(0, 4)) !== 'TMPK') throw damaged('not a package of the game');
    const indexLength = new DataView(bytes.buffer, bytes.byteOffset + 4, 4).getUint32(0, true);
    if (8 + indexLength > bytes.length) throw damaged('cut short');
    let index;
    try {
      index = JSON.parse(new TextDecoder().decode(bytes.subarray(8, 8 + indexLength)));
    } catch (e) {
      throw damaged('its index cannot be read');
    }
    let at = 8 + indexLength;
    const files = index.files.map(([path, size]) => {
      const part = bytes.subarray(at, at + size);
      at += size;
      return [path, part];
    });
    if (at !== bytes.length) throw damaged(`${bytes.length} bytes where its index says ${at}`);
    return files;
  }

  // Puts a package's files under /assets (the file system keeps the bytes
  // where they are rather than copying them).
  function putFiles(files) {
    const FS = Module.FS || window.FS;
    for (const [path, bytes] of files) {
      const full = ASSETS_FOLDER + '/' + path;
      const slash = full.lastIndexOf('/');
      FS.mkdirTree(full.slice(0, slash));
      FS.createDataFile(full.slice(0, slash), full.slice(slash + 1), bytes, true, true, true);
    }
  }

  let firstFiles = null;
  // Before main: the first package is in /assets (the program waits for it).
  function putFirstFiles() {
    const addRunDependency = Module.addRunDependency || window.addRunDependency;
    const removeRunDependency = Module.removeRunDependency || window.removeRunDependency;
    addRunDependency('trailmaze-first-files');
    firstFiles.then(
      (files) => {
        putFiles(files);
        page.files.first = 'in';
        removeRunDependency('trailmaze-first-files');
      },
      () => { /* said as it failed */ });
  }

  // After the first frame: the rest, told to the program once it is in.
  let restAsked = false;
  function loadRest() {
    if (restAsked) return;
    restAsked = true;
    fetchPackage(REST_FILES).then(
      (files) => {
        if (page.phase === 'failed') return;
        putFiles(files);
        page.files.rest = 'in';
        page.restArrivedMs = performance.now();
        document.getElementById('waiting').hidden = true;
        Module._tm_page_files_arrived();
        const sinceFirst = performance.now() - page.firstFrameMs;
        setTimeout(installOffline, Math.max(0, OFFLINE_COPY_DELAY_MS - sinceFirst));
      },
      (e) => {
        page.files.rest = 'failed';
        fail(e instanceof DownloadError ? 'download' : 'stopped', e.message || String(e));
      });
  }

  // The program's compiled code: asked for at once beside the program (not
  // once the program's script has arrived), compiled as it downloads, its
  // bytes counted for the bar. A browser that cannot compile a stream (or a
  // server that sends another type) gets the whole file compiled once it is in.
  const fetchCode = () =>
    fetch(PROGRAM_CODE, { credentials: 'same-origin' }).then(
      (r) => {
        if (!r.ok) throw new DownloadError(`${PROGRAM_CODE}: ${r.status} ${r.statusText}`.trim());
        return r;
      },
      (e) => { throw new DownloadError(`${PROGRAM_CODE}: ${e.message || e}`); });
  let programCode = null;
  function instantiateProgram(imports, receive) {
    const failed = (e) => fail(e instanceof DownloadError ? 'download' : 'stopped', e.message || String(e));
    const whole = () =>
      fetchCode()
        .then((r) => r.arrayBuffer())
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => receive(result.instance, result.module), failed);
    if (typeof WebAssembly.instantiateStreaming !== 'function') {
      whole();
      return {};
    }
    (programCode || fetchCode()).then((response) => {
      // The copy is read only to count: the browser compiles the original
      // (and keeps its compiled code for the next visit).
      readCounted(PROGRAM_CODE, response.clone()).catch(() => {});
      return WebAssembly.instantiateStreaming(response, imports).then(
        (result) => receive(result.instance, result.module),
        (e) => {
          console.warn('trailmaze page: the program\'s code did not compile as it came (' + e + '); compiling it whole');
          whole();
        });
    }, failed);
    return {};
  }

  // ---- starting the program ----
  let runtimeReady = false;
  let started = false;
  function start() {
    if (started) return;
    started = true;
    hideMessage();
    page.phase = 'loading';
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then((p) => { page.storage.persisted = p; }, () => { page.storage.persisted = false; });
    }
    // The program's code and the first package come beside the program.
    if (typeof WebAssembly.instantiateStreaming === 'function') {
      programCode = fetchCode();
      programCode.catch(() => {}); // said when the program asks for it
    }
    firstFiles = fetchPackage(FIRST_FILES);
    firstFiles.catch((e) => {
      page.files.first = 'failed';
      fail(e instanceof DownloadError ? 'download' : 'stopped', e.message || String(e));
    });
    const script = document.createElement('script');
    script.src = PROGRAM;
    script.async = true;
    script.onerror = () => fail('download', PROGRAM);
    // Making the audio context takes a while: it is made while the
    // program's code compiles, for the program to take (a browser starts it
    // once the player first touches the page).
    script.onload = () => {
      const AC = window.AudioContext || window.webkitAudioContext;
      try {
        if (AC && !Module.trailmazeAudioContext) Module.trailmazeAudioContext = new AC();
      } catch (e) { /* the program goes without sound */ }
    };
    document.body.appendChild(script);
  }

  const Module = (window.Module = {
    canvas,
    preRun: [mountSave, putFirstFiles],
    instantiateWasm: instantiateProgram,
    print: (line) => console.log(line),
    printErr: (line) => {
      console.warn(line);
      if (/^trailmaze: /.test(line)) {
        page.errorLines.push(line.slice(11));
        if (page.errorLines.length > 20) page.errorLines.shift();
      }
    },
    onRuntimeInitialized: () => {
      runtimeReady = true;
      page.phase = 'running';
      tellRefused();
    },
    onAbort: (what) => {
      const why = String(what || 'aborted');
      // The program's own file that did not arrive (its compiled code, say).
      fail(/fetch|download|NetworkError|failed to load|404/i.test(why) ? 'download' : 'stopped', why);
    },
    onExit: (status) => {
      if (status !== 0) fail('plain', page.errorLines.length ? page.errorLines[page.errorLines.length - 1] : 'exit status ' + status);
    },
    // ---- called by the program ----
    // The game wrote its save: keep it in IndexedDB at once.
    trailmazeSaved: () => flushSave(),
    // The program drew its first frame: the cover goes, and the rest of the
    // files come.
    trailmazeFirstFrame: () => {
      if (page.firstFrameMs === null) page.firstFrameMs = performance.now();
      cover.classList.add('gone');
      loadRest();
    },
    // Whether the program has every file (it looks before it starts).
    trailmazeFilesComplete: () => page.files.rest === 'in',
    // The splash has played and waits for the rest of the files: the bar
    // shows how far they are.
    trailmazeWaitingForFiles: () => {
      if (page.files.rest === 'in' || page.phase === 'failed') return;
      progressOf = [REST_FILES];
      progressBar = 'waiting-bar';
      showProgress(progressOf);
      document.getElementById('waiting').hidden = false;
    },
    // The browser cannot draw the game.
    trailmazeNoWebgl: () => fail('plain', text('noWebgl')),
    // A message the player must see (the program cannot go on).
    trailmazeError: (title, body) => {
      page.phase = 'failed';
      page.error = body;
      showMessage(title, body, reloadButton);
    },
    // The game ended: the player left it (0), or it could not go on.
    trailmazeEnded: (status) => {
      if (page.phase === 'failed') return;
      if (status === 0) {
        page.phase = 'ended';
        showMessage(text('endedTitle'), text('ended'), { label: text('again'), action: () => location.reload() });
        return;
      }
      const last = page.errorLines.filter((l) => !/^the game has ended/.test(l)).pop();
      fail('plain', last || 'exit status ' + status);
    },
  });

  // A package that fails to download throws from its request's handler.
  window.addEventListener('error', (e) => {
    const m = String((e && e.message) || '');
    if (/NetworkError for|: http|Not Found|404/i.test(m)) fail('download', m.replace(/^Uncaught (Error: )?/, ''));
    else if (!started || page.phase === 'loading') fail('stopped', m);
  });

  // ---- one tab plays ----
  function whenAlone(go) {
    if (navigator.locks && navigator.locks.request) {
      navigator.locks
        .request(LOCK_NAME, { ifAvailable: true }, (lock) => {
          if (lock) {
            go();
            return new Promise(() => {}); // held as long as this page lives
          }
          page.phase = 'elsewhere';
          showMessage(text('elsewhereTitle'), text('elsewhere'));
          // Waits for the other tab to close, then plays here.
          navigator.locks.request(LOCK_NAME, () => {
            go();
            return new Promise(() => {});
          });
          return undefined;
        })
        .catch(() => go());
      return;
    }
    // Without locks (an address that is not a secure context): the tabs ask
    // each other over a broadcast channel.
    if (typeof BroadcastChannel !== 'function') return go();
    const channel = new BroadcastChannel(LOCK_NAME);
    let playing = false;
    let other = false;
    channel.onmessage = (e) => {
      if (e.data === 'who-plays' && playing) channel.postMessage('playing');
      else if (e.data === 'playing') other = true;
      else if (e.data === 'closed' && !playing && page.phase === 'elsewhere') check();
    };
    const check = () => {
      other = false;
      channel.postMessage('who-plays');
      setTimeout(() => {
        if (other) {
          page.phase = 'elsewhere';
          showMessage(text('elsewhereTitle'), text('elsewhere'));
          return;
        }
        playing = true;
        go();
      }, 200);
    };
    window.addEventListener('pagehide', () => { if (playing) channel.postMessage('closed'); });
    check();
  }

  // ---- the offline copy ----
  const offlineAllowed = () => 'serviceWorker' in navigator && window.isSecureContext;
  if (offlineAllowed() && navigator.serviceWorker.controller) page.serviceWorker = 'controlling';
  // The worker is registered once the game is up: its copy of every file then
  // comes from the browser's cache (checked with the server) rather than
  // being downloaded a second time beside the game's own downloads.
  function installOffline() {
    if (!offlineAllowed() || /^(registering|active)$/.test(page.serviceWorker)) return;
    const sw = navigator.serviceWorker;
    page.serviceWorker = 'registering';
    sw.register('sw.js').then(
      () => sw.ready.then(() => { page.serviceWorker = 'active'; }),
      (e) => { page.serviceWorker = 'failed: ' + e.message; });
  }

  // ---- the hooks the browser tests read ----
  function heapString(ptr) {
    if (!ptr) return null;
    const heap = Module.HEAPU8;
    let end = ptr;
    while (heap[end]) end++;
    return new TextDecoder().decode(heap.subarray(ptr, end));
  }
  function gameState() {
    if (typeof Module._tm_page_state !== 'function') return null;
    try {
      return JSON.parse(heapString(Module._tm_page_state()));
    } catch (e) {
      return null;
    }
  }
  window.trailmaze = {
    get state() {
      const game = gameState();
      return Object.assign({ lang, page: JSON.parse(JSON.stringify(page)) }, game || {});
    },
    // Where the named object (a name or a path of names, "A/B") is drawn, in
    // CSS pixels of the page, or null when it is not on screen.
    find(name) {
      if (typeof Module._tm_page_find !== 'function') return null;
      const bytes = new TextEncoder().encode(String(name));
      const buffer = Module._tm_page_name_buffer();
      const room = Module._tm_page_name_room();
      if (bytes.length >= room) return null;
      Module.HEAPU8.set(bytes, buffer);
      Module.HEAPU8[buffer + bytes.length] = 0;
      const found = heapString(Module._tm_page_find());
      if (!found) return null;
      const at = JSON.parse(found);
      const r = canvas.getBoundingClientRect();
      return {
        x: r.left + (at.x * r.width) / canvas.width,
        y: r.top + (at.y * r.height) / canvas.height,
      };
    },
    flush: flushSave,
  };

  whenAlone(start);
})();
