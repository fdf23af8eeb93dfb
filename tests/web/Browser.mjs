// Debian's chromium on a phone-sized touch screen, serving the built site
// from this machine, with the helpers the browser tests share.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const PHONE = { width: 390, height: 844, scale: 2 };

const SERVER = fileURLToPath(new URL('../../tools/web/serve.py', import.meta.url));

// Serves `site` with the project's own server on a free loopback port until close().
export async function serve(site) {
  const server = spawn('python3', [SERVER, site, '--port', '0', '--quiet'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const found = said.match(/at (http:\/\/[^/\s]+)\//);
      if (found) resolve(found[1]);
    });
    server.on('exit', (code) => reject(new Error(`the site server stopped (${code})`)));
  });
  return { url, close: () => server.kill() };
}

export async function launch(scale = PHONE.scale) {
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const profile = mkdtempSync(join(tmpdir(), 'gorvane-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath,
    headless: true,
    chromiumSandbox: process.getuid() !== 0,
    // WebGL2 without a GPU: ANGLE on SwiftShader.
    args: [
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    ],
    viewport: { width: PHONE.width, height: PHONE.height },
    deviceScaleFactor: scale,
    isMobile: true,
    hasTouch: true,
  });
  const close = async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { context, page: context.pages()[0] || (await context.newPage()), close };
}

// Loads a page of the site and taps away its start cover.
export async function open(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module && window.Module.ready, null, { timeout: 60000 });
  await page.touchscreen.tap(PHONE.width / 2, PHONE.height / 2);
  await page.waitForFunction(() => document.getElementById('start').style.display === 'none');
}

// A finger drawn across the screen, as a phone reports it.
export async function swipe(page, from, to, steps = 6) {
  const cdp = await page.context().newCDPSession(page);
  const point = (x, y) => [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from.x, from.y) });
  for (let i = 1; i <= steps; ++i) {
    const x = from.x + ((to.x - from.x) * i) / steps;
    const y = from.y + ((to.y - from.y) * i) / steps;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(x, y) });
    await page.waitForTimeout(16);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// What the canvas shows, sampled small: how many distinct colours, and how
// much of it is not near black.
export async function canvasLook(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const width = 96;
    const height = Math.max(1, Math.round((width * canvas.height) / canvas.width));
    const sample = document.createElement('canvas');
    sample.width = width;
    sample.height = height;
    const g = sample.getContext('2d');
    g.drawImage(canvas, 0, 0, width, height);
    const data = g.getImageData(0, 0, width, height).data;
    const colours = new Set();
    let lit = 0;
    for (let i = 0; i < data.length; i += 4) {
      colours.add(((data[i] >> 3) << 10) | ((data[i + 1] >> 3) << 5) | (data[i + 2] >> 3));
      if (data[i] + data[i + 1] + data[i + 2] > 40) lit++;
    }
    return {
      colours: colours.size,
      lit: lit / (width * height),
      width: canvas.width,
      height: canvas.height,
      pixels: Array.from(data),
    };
  });
}

// How much two looks at the canvas differ: the mean colour change, 0..255.
export function difference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.pixels.length; ++i) sum += Math.abs(a.pixels[i] - b.pixels[i]);
  return sum / a.pixels.length;
}

// The page going out of sight (or back), as a phone switching apps does.
export async function setHidden(page, hidden) {
  await page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

export async function hideAndShow(page) {
  for (const hidden of [true, false]) {
    await setHidden(page, hidden);
    await page.waitForTimeout(100);
  }
}

// Chromium's network throttled as a slow 4G phone connection (150 ms round
// trips, 1.6 Mbit/s down, 750 kbit/s up).
export const SLOW_4G = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

// Loads the game on a fresh profile until every pack has come, and tells
// what the browser fetched (bytes as sent, compressed, headers included)
// before the title's first frame and in all, and when that frame came (ms
// after the page started).
export async function loadFigures(page, url, network = null) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  if (network) await cdp.send('Network.emulateNetworkConditions', network);
  const startedAt = new Map();
  const fetched = [];
  cdp.on('Network.requestWillBeSent', (e) => startedAt.set(e.requestId, e.wallTime * 1000));
  cdp.on('Network.loadingFinished', (e) => fetched.push({ at: startedAt.get(e.requestId), bytes: e.encodedDataLength }));
  try {
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.gorvaneTitleShown, null, { timeout: 120000 });
    await page.waitForFunction(() => Module.gorvaneLoader.index.later.every((name) => Module.gorvaneLoader.packs[name].installed),
      null, { timeout: 300000 });
    const { origin, shown } = await page.evaluate(() => ({ origin: performance.timeOrigin, shown: Module.gorvaneTitleShown }));
    const sum = (list) => list.reduce((total, request) => total + request.bytes, 0);
    return {
      beforeTitle: sum(fetched.filter((request) => request.at < origin + shown)),
      total: sum(fetched),
      titleMs: shown,
    };
  } finally {
    if (network) await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await cdp.detach();
  }
}
