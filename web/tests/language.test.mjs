// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in the browser's language: English for a browser in English (its
// texts, menus, messages, the canvases' words and the teacher's page, the
// worker's answers too), Russian for any other; the switch on every page,
// remembered, that keeps the program in hand over its reload.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { siteAndBrowser, launchBrowser, rootDir, siteDir, dataDir, freshPage, answerMessage, openFile, seriousFindings }
  from './support.mjs';

const coreDir = process.env.TM_CORE_DIR ?? path.join(rootDir, 'build-web/wasm/web');
// The English catalogue the page fetches: each text by its table and name.
const catalogue = JSON.parse(readFileSync(path.join(coreDir, 'catalogues/en.json'), 'utf8'));
const entry = (key) => catalogue.find((t) => t.key === key) ?? assert.fail(`no ${key} in the catalogue`);
const en = (key) => entry(key).text;
const ru = (key) => entry(key).source;
const cyrillic = /[\u0400-\u04ff]/;

let site;
const errors = [];
siteAndBrowser((served) => {
  site = served;
});

// A browser whose language is locale, for the test's run.
async function withBrowser(locale, body) {
  const browser = await launchBrowser({ locale });
  try {
    await body(browser);
  } finally {
    await browser.close();
  }
}

const program = readFileSync(path.join(dataDir, '006_reverse.trn'));

async function openNamed(page, name, bytes) {
  await openFile(page, name, bytes);
  await page.waitForFunction((n) => document.querySelector('#caption').textContent.includes(n), name);
}

const menuTitles = (page, root) => page.$$eval(`${root} .menu-title`, (titles) => titles.map((t) => t.textContent));
// Every menu's title and item but the language switch's, which names the other language.
const menuTexts = (page, root) => page.$$eval(`${root} .menu-title, ${root} .menu-items button`, (buttons) =>
  buttons.filter((b) => b.dataset.command !== 'language' && !b.parentElement.parentElement.querySelector('[data-command="language"]'))
    .map((b) => b.textContent));

// The page reloads in the other language: it is ready again when its root is.
async function switchAndWait(page, click) {
  const reloaded = page.waitForEvent('load');
  await click();
  await reloaded;
  await page.waitForSelector('body[data-ready]');
}

test('a browser in English gets every page in English, the teacher\'s worker answering in it too', async () => {
  await withBrowser('en-US', async (browser) => {
    const page = await freshPage(browser, site, null, '', errors);
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
    assert.equal(await page.title(), en('Common.StartTitle'));
    assert.equal(await page.textContent('#start-title'), en('Common.StartTitle'));
    assert.equal(await page.textContent('#open-turing'), en('Common.StartTuring'));
    assert.equal(await page.textContent('#language'), en('Common.MenuLanguage'));
    assert.deepEqual(await seriousFindings(page), []);

    await page.click('#open-turing');
    assert.deepEqual((await menuTitles(page, '#turing')).slice(0, 3),
      [en('Common.MenuFile'), en('Common.MenuEdit'), en('Common.MenuRun')]);
    const texts = await menuTexts(page, '#turing');
    assert.deepEqual(texts.filter((t) => cyrillic.test(t)), []);
    await openNamed(page, 'r.trn', program);
    await page.keyboard.press('F8');
    await page.keyboard.press('F8');
    // Mid-run: the status line and the canvases' words are English too.
    assert.doesNotMatch(await page.textContent('#status'), cyrillic);
    assert.deepEqual(await seriousFindings(page), []);
    await page.keyboard.press('F9');
    assert.equal(await answerMessage(page), en('Turing.Finished'));

    // The teacher's page, and a class graded by the worker: a damaged
    // program's line comes back in English.
    await page.click('#turing .menu-title >> nth=0');
    await page.click('#turing [data-command="exit"]');
    await page.click('#open-tools');
    assert.equal(await page.textContent('#teacher .caption'), en('Common.ToolsTitle'));
    assert.equal(await page.textContent('#teacher .pick .label >> nth=0'), en('Common.ToolsTask'));
    await page.selectOption('#teacher .bundled-task', '006.trt');
    const headings = page.locator('#teacher section:not([hidden]) h2');
    await headings.first().waitFor();
    for (const heading of await headings.allTextContents()) assert.doesNotMatch(heading, cyrillic);
    const chooser = page.waitForEvent('filechooser');
    await page.click('#teacher .class-files');
    await (await chooser).setFiles([{ name: 'anna.trn', mimeType: 'application/octet-stream', buffer: program },
      { name: 'broken.trn', mimeType: 'application/octet-stream', buffer: Buffer.from('nonsense\r\n') }]);
    await page.click('#teacher .run-grade');
    const refused = page.locator('#teacher [data-command="grade"] table.grade tr.err');
    await refused.waitFor();
    assert.match(await refused.textContent(), new RegExp(en('Common.FileDamaged').replace('%1', '.*')));
    assert.deepEqual(await seriousFindings(page), []);
  });
  assert.deepEqual(errors, []);
});

test('the switch on every page keeps the programs in hand, a run\'s too, unsaved, over its reload; the choice is remembered', async () => {
  await withBrowser('en-US', async (browser) => {
    const page = await freshPage(browser, site, '#open-turing', '', errors);
    await openNamed(page, 'r.trn', program);
    // Changed (notes added), then mid-run.
    await page.click('#turing .menu-title >> nth=1');
    await page.click('#turing [data-command="notes"]');
    await page.fill('#notes', 'kept over the reload');
    await page.click('#accept');
    await page.keyboard.press('F8');
    await page.keyboard.press('F8');
    assert.ok(await page.isDisabled('#turing [data-command="word"]'), 'a run is going on');
    // No question before leaving: nothing is lost.
    const asked = [];
    const ask = (dialog) => asked.push(dialog.type()) && dialog.accept();
    page.on('dialog', ask);
    await switchAndWait(page, async () => {
      await page.click(`#turing .menu-title >> text=${en('Common.MenuLanguage')}`);
      await page.click('#turing .menu-items [data-command="language"]');
    });
    assert.deepEqual(asked, []);
    assert.equal(await page.getAttribute('html', 'lang'), 'ru');
    assert.ok(await page.isVisible('#turing'));
    assert.deepEqual((await menuTitles(page, '#turing')).slice(0, 2), [ru('Common.MenuFile'), ru('Common.MenuEdit')]);
    assert.match(await page.textContent('#caption'), /r\.trn$/);
    assert.equal(await page.inputValue('#notes'), 'kept over the reload');
    assert.ok(await page.isEnabled('#turing [data-command="word"]'), 'the run was stopped');
    // Still unsaved: leaving asks first; left unsaved, it stays the emulator's.
    await page.click('#turing .menu-title >> nth=0');
    await page.click('#turing [data-command="exit"]');
    assert.equal(await answerMessage(page, 'no'), ru('Common.NotSavedQuestion'));

    // The start page's switch keeps it too, its page not shown, and the
    // teacher's page's; each comes back on its own page.
    await switchAndWait(page, () => page.click('#language'));
    assert.ok(await page.isVisible('#start'));
    assert.equal(await page.textContent('#start-title'), en('Common.StartTitle'));
    await page.click('#open-tools');
    await switchAndWait(page, () => page.click('#teacher .language'));
    assert.ok(await page.isVisible('#teacher'));
    assert.equal(await page.textContent('#teacher .caption'), ru('Common.ToolsTitle'));
    assert.equal(await page.evaluate(() => localStorage.getItem('language')), 'ru');
    assert.deepEqual(asked, []);
    await page.click('#teacher .exit');
    await page.click('#open-turing');
    assert.match(await page.textContent('#caption'), /r\.trn$/);
    assert.equal(await page.inputValue('#notes'), 'kept over the reload');

    // Remembered over a plain reload (which asks before the unsaved program
    // goes), though the browser asks for English; the work is not carried
    // again: the start page comes.
    await page.reload();
    assert.deepEqual(asked, ['beforeunload']);
    await page.waitForSelector('body[data-ready]');
    assert.equal(await page.getAttribute('html', 'lang'), 'ru');
    assert.equal(await page.textContent('#start-title'), ru('Common.StartTitle'));
  });
  assert.deepEqual(errors, []);
});

test('a browser in Russian or in a language the site lacks gets Russian, with no catalogue fetched', async () => {
  // The catalogue's file (the page's; the teacher's worker is handed the
  // texts), left out of what the offline worker's install fetches.
  const catalogueFiles = readdirSync(path.join(siteDir, 'assets')).filter((name) =>
    readFileSync(path.join(siteDir, 'assets', name), 'utf8').includes('"key":"Common.MenuFile"'));
  assert.equal(catalogueFiles.length, 1);
  assert.doesNotMatch(readFileSync(path.join(siteDir, 'sw.js'), 'utf8'), new RegExp(catalogueFiles[0]));
  for (const locale of ['ru-RU', 'de-DE']) {
    await withBrowser(locale, async (browser) => {
      const page = await browser.context.newPage();
      const fetched = [];
      page.on('request', (request) => fetched.push(request.url()));
      await page.goto(site.url);
      await page.waitForSelector('body[data-ready]');
      assert.equal(await page.getAttribute('html', 'lang'), 'ru', locale);
      assert.equal(await page.textContent('#start-title'), ru('Common.StartTitle'), locale);
      assert.equal(await page.textContent('#language'), ru('Common.MenuLanguage'), locale);
      assert.deepEqual(fetched.filter((url) => url.endsWith(catalogueFiles[0])), [], locale);
    });
  }
});

test('the catalogue a first visit fetched is kept for use offline', async () => {
  await withBrowser('en-US', async (browser) => {
    const page = await freshPage(browser, site, null, '', errors);
    // The first visit's catalogue came before the offline worker; it is kept once the worker has the page.
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    });
    await page.waitForFunction(async () => {
      for (const name of await caches.keys())
        for (const request of await (await caches.open(name)).keys()) if (/\/en-[^/]*\.json$/.test(request.url)) return true;
      return false;
    });
    await browser.context.setOffline(true);
    try {
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      assert.equal(await page.getAttribute('html', 'lang'), 'en');
      assert.equal(await page.textContent('#start-title'), en('Common.StartTitle'));
    } finally {
      await browser.context.setOffline(false);
    }
  });
  assert.deepEqual(errors, []);
});
