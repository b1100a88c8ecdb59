// The page around the game: it shows the night sky until the first frame,
// keeps the save in the browser's storage (IndexedDB under /save), lets one
// tab at a time play, installs the offline copy and says clearly what went
// wrong when the game cannot start. (The program sizes the canvas to the
// device's pixels.)
// It publishes window.trailmaze for the browser tests.
'use strict';

(function () {
  const PROGRAM = 'trailmaze.js';
  const SAVE_FOLDER = '/save';
  const LOCK_NAME = 'trailmaze-play';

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
    downloaded: { done: 0, total: 0 },
    firstFrameMs: null,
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

  // ---- starting the program ----
  let runtimeReady = false;
  let started = false;
  function start() {
    if (started) return;
    started = true;
    hideMessage();
    page.phase = 'loading';
    if (!webglAvailable()) {
      fail('plain', text('noWebgl'));
      return;
    }
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then((p) => { page.storage.persisted = p; }, () => { page.storage.persisted = false; });
    }
    const script = document.createElement('script');
    script.src = PROGRAM;
    script.async = true;
    script.onerror = () => fail('download', PROGRAM);
    document.body.appendChild(script);
  }
  function webglAvailable() {
    try {
      const c = document.createElement('canvas');
      return !!(c.getContext('webgl') || c.getContext('experimental-webgl'));
    } catch (e) {
      return false;
    }
  }

  const Module = (window.Module = {
    canvas,
    preRun: [mountSave],
    print: (line) => console.log(line),
    printErr: (line) => {
      console.warn(line);
      if (/^trailmaze: /.test(line)) {
        page.errorLines.push(line.slice(11));
        if (page.errorLines.length > 20) page.errorLines.shift();
      }
    },
    setStatus: (status) => {
      // "Downloading data... (done/total)" while the packages arrive.
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(status || '');
      if (m) {
        page.downloaded = { done: +m[1], total: +m[2] };
        document.getElementById('progress-bar').style.width = ((100 * m[1]) / Math.max(1, m[2])).toFixed(1) + '%';
      }
    },
    onRuntimeInitialized: () => {
      runtimeReady = true;
      page.phase = 'running';
      tellRefused();
    },
    onAbort: (what) => fail('stopped', String(what || 'aborted')),
    onExit: (status) => {
      if (status !== 0) fail('plain', page.errorLines.length ? page.errorLines[page.errorLines.length - 1] : 'exit status ' + status);
    },
    // ---- called by the program ----
    // The game wrote its save: keep it in IndexedDB at once.
    trailmazeSaved: () => flushSave(),
    // The program drew its first frame: the cover goes.
    trailmazeFirstFrame: () => {
      if (page.firstFrameMs === null) page.firstFrameMs = performance.now();
      cover.classList.add('gone');
    },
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
  function installOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return Promise.resolve(false);
    const sw = navigator.serviceWorker;
    page.serviceWorker = sw.controller ? 'controlling' : 'registering';
    return sw.register('sw.js').then(
      (reg) => {
        // A newer version that finished installing while an older one ran:
        // it takes over now, before the game loads, and the page starts again
        // on it, so the game never mixes files of two versions.
        if (reg.waiting && sw.controller) {
          page.serviceWorker = 'updating';
          return new Promise((resolve) => {
            sw.addEventListener('controllerchange', () => {
              location.reload();
              resolve(true);
            });
            reg.waiting.postMessage('take-over');
          });
        }
        sw.ready.then(() => { page.serviceWorker = 'active'; });
        return false;
      },
      (e) => {
        page.serviceWorker = 'failed: ' + e.message;
        return false;
      });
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

  // A registration that hangs (a network gone quiet) never holds the game back.
  const noLongerThan = (ms, promise) => Promise.race([promise, new Promise((r) => setTimeout(() => r(false), ms))]);
  noLongerThan(1500, installOffline()).then((handingOver) => {
    if (!handingOver) whenAlone(start);
  });
})();
