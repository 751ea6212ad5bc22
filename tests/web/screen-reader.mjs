// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Plays the browser edition with the keyboard alone in headless Chromium and reads what a
// screen reader gets from the page: Chromium's accessibility tree (the DevTools protocol's
// Accessibility domain). It checks the focused control's name and role at each key, each
// scored row said once in reading order with its digits and the count against a count of its
// own, the notepad's letter in its new column, "Informatie...", the challenge and "Goed!" as
// dialogs with their title and text and the focus back after each, the revealed code, and that
// nothing of this is drawn: the page's pixels with the mirror and without it are the same.
//
// Usage: node screen-reader.mjs --page DIR --server web/serve.mjs --chromium PATH --shots DIR
import path from "node:path";
import { pathToFileURL } from "node:url";

import { launchChromium } from "./chromium.mjs";
import { check, findings, readOptions, waitFor } from "./harness.mjs";
import { CODES, LETTERS, nextGuess, stillPossible } from "./rule.mjs";

const options = readOptions("screen-reader.mjs", ["page", "server", "chromium", "shots"]);


// --- Chromium's accessibility tree --------------------------------------------------------

// The tree as a screen reader gets it: each node's role, name, value and description, its
// children, and the page's focus, which is the canvas's active descendant.
async function readTree(cdp) {
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const byDom = new Map(nodes.filter((node) => node.backendDOMNodeId).map((node) => [node.backendDOMNodeId, node]));
  const prop = (node, name) => node.properties?.find((p) => p.name === name)?.value;
  const text = (node) => node.role?.value === "StaticText" ? node.name?.value ?? ""
    : (node.childIds ?? []).map((id) => byId.get(id)).filter((n) => n && !n.ignored).map(text).join("");
  const describe = (node) => node && {
    role: node.role?.value, name: node.name?.value ?? "", value: node.value?.value ?? "",
    description: node.description?.value ?? "", text: text(node), node,
  };
  const parent = (node) => node.parentId && byId.get(node.parentId);
  const windowOf = (node) => {
    for (let n = node; n; n = parent(n)) {
      if (["dialog", "alertdialog", "region"].includes(n.role?.value)) return describe(n);
    }
    return null;
  };
  const live = nodes.filter((node) => !node.ignored);
  const focusHolder = live.find((node) => prop(node, "focused")?.value && node.role?.value === "application");
  const active = focusHolder && prop(focusHolder, "activedescendant")?.relatedNodes?.[0]?.backendDOMNodeId;
  const focus = active ? describe(byDom.get(active)) : null;
  const log = live.find((node) => node.role?.value === "log");
  return {
    focus,
    focusWindow: focus && windowOf(focus.node),
    said: log ? (log.childIds ?? []).map((id) => text(byId.get(id))) : [],
    windows: live.filter((node) => ["dialog", "alertdialog", "region"].includes(node.role?.value)).map(describe),
    // The first node of `role` whose name or description is `label`, as a player finds a control.
    find: (role, label) => describe(live.find((node) => (node.role?.value ?? "") === role &&
      (node.name?.value === label || node.description?.value === label))),
    // The plain text with `description`: a label's text.
    label: (description) => describe(live.find((node) => node.role?.value === "generic" && node.description?.value === description)),
  };
}

// The lines said since `before`: the log keeps its last lines only, so the new ones are those
// after the longest overlap of its end before with its start now.
function newLines(before, after) {
  for (let keep = Math.min(before.length, after.length); keep >= 0; --keep) {
    const tail = before.slice(before.length - keep);
    if (after.slice(0, keep).every((line, i) => line === tail[i])) return after.slice(keep);
  }
  return after;
}

// --- Playing with the keyboard -------------------------------------------------------------

// Presses `key`, which may be held with Shift ("Shift+Tab").
async function press(page, key) {
  const [modifier, name] = key.includes("+") ? key.split("+") : [null, key];
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(name);
  if (modifier) await page.keyboard.up(modifier);
}

class Player {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.heard = [];
  }

  tree() { return readTree(this.cdp); }

  // Presses `key` and waits until the focus is on the control named `name` with `role`;
  // returns the tree then.
  async press(key, name, role, what = `${key} to bring the focus to "${name}"`) {
    await press(this.page, key);
    return waitFor(what, async () => {
      const tree = await this.tree();
      return tree.focus?.name === name && tree.focus?.role === role ? tree : null;
    });
  }

  // Tab, as often as it takes, to the control named `name`: as a player without sight finds it.
  async tabTo(name, role = "button") {
    for (let i = 0; i < 120; ++i) {
      const tree = await this.tree();
      if (tree.focus?.name === name) return tree;
      const from = tree.focus?.name;
      await this.page.keyboard.press("Tab");
      await waitFor(`Tab to move the focus on from "${from}"`, async () => (await this.tree()).focus?.name !== from);
    }
    throw new Error(`Tab never brings the focus to "${name}"`);
  }

  // What `action` makes the page say, once the line `expected` (a pattern) came; then one more
  // move of the focus, mirrored after anything the action still had to say, shows that
  // nothing else was said.
  async hear(what, action, expected, settle = ["Shift+Tab", "Tab"]) {
    const before = (await this.tree()).said;
    await action();
    await waitFor(what, async () => newLines(before, (await this.tree()).said).some((line) => expected.test(line)));
    const start = (await this.tree()).focus;
    await press(this.page, settle[0]);
    await waitFor(`${settle[0]} after ${what}`, async () => (await this.tree()).focus?.name !== start?.name);
    await this.press(settle[1], start.name, start.role, `${settle[1]} back to "${start.name}"`);
    const lines = newLines(before, (await this.tree()).said);
    this.heard.push(...lines);
    return lines;
  }
}

// Steps the input row from `current` to `guess` with the letter buttons, the shorter way round,
// each press heard as the cell's new letter.
async function compose(player, current, guess) {
  for (let k = 0; k < 4; ++k) {
    const steps = (LETTERS.indexOf(guess[k]) - LETTERS.indexOf(current[k]) + 12) % 12;
    if (steps === 0) continue;
    const up = steps <= 6;
    await player.tabTo(`Letter ${k + 1} ${up ? "omhoog" : "omlaag"}`);
    let letter = LETTERS.indexOf(current[k]);
    for (let i = 0; i < (up ? steps : 12 - steps); ++i) {
      letter = (letter + (up ? 1 : 11)) % 12;
      const before = (await player.tree()).said;
      await player.page.keyboard.press("Space");
      const cell = `Invoer positie ${k + 1}, ${LETTERS[letter]}, los`;
      await waitFor(`"${cell}" to be said`, async () => newLines(before, (await player.tree()).said).includes(cell));
    }
  }
}

// The row as the page says it: the letters, white, black and, below twelve, the next row's count;
// and the code after it once it is shown.
function rowLine(row) {
  const cells = [1, 2, 3, 4].map((k) => `Rij ${row} positie ${k}, ([A-L])`).join("; ");
  const count = row < 12 ? `; Aantal rij ${row + 1}, (\\d+)` : "";
  const code = [1, 2, 3, 4].map((k) => `Code positie ${k}, ([A-L])`).join("; ");
  return new RegExp(`^${cells}; (\\d), wit, rij ${row}; (\\d), zwart, rij ${row}${count}(?:; ${code})?$`);
}

// A modal window: it opens with the focus on "Sluiten" inside it, as a dialog with `title`
// and `text`; Enter closes it and the focus goes back to `back`.
async function modal(player, what, title, text, back) {
  const open = await waitFor(`${what} to open`, async () => {
    const tree = await player.tree();
    return tree.focusWindow?.role === "dialog" && tree.focus?.name === "Sluiten" ? tree : null;
  });
  check(open.focus.role === "button", `${what}: the focus is on the button "Sluiten" (${open.focus.role})`);
  check(open.focusWindow.name === title && open.focusWindow.description === text,
    `${what}: a dialog titled "${title}" says "${text}" (it is "${open.focusWindow.name}": "${open.focusWindow.description}")`);
  const closed = await player.press("Enter", back.name, back.role, `Enter to close ${what} with the focus back on "${back.name}"`);
  check(!closed.windows.some((w) => w.role === "dialog" && w.name === title && w.description === text),
    `${what}: gone from the tree once closed, the focus back on "${back.name}"`);
  return open;
}

// --- The game -----------------------------------------------------------------------------

async function play(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  const cdp = await page.createCDPSession();
  await cdp.send("Accessibility.enable");
  await page.goto(url, { waitUntil: "domcontentloaded" });
  await waitFor("the page to run the game", async () => {
    const state = await page.evaluate(() => document.body.dataset.state);
    if (state === "error" || state === "unsupported") throw new Error(`the page says it cannot: ${state}`);
    return state === "running";
  }, 180000);
  const player = new Player(page, cdp);

  // The game takes the keyboard as it starts (the canvas has the page's focus), and the main
  // window's focused control is the one said.
  let tree = await waitFor("the main window's focused control in the tree", async () => {
    const t = await player.tree();
    return t.focus ? t : null;
  });
  check(await page.evaluate(() => document.activeElement?.id === "screen"), "the canvas holds the keyboard");
  check(tree.focus.name === "Geef een beoordeling" && tree.focus.role === "button",
    `the focus is said as "Geef een beoordeling", button (${tree.focus.name}, ${tree.focus.role})`);
  check(tree.focusWindow?.role === "region" && tree.focusWindow.name === "Quorvant",
    `the focused button is in the main window "Quorvant" (${tree.focusWindow?.role} "${tree.focusWindow?.name}")`);

  // Tab and Shift+Tab along the designed order.
  // A button's arrow keys move along the same order.
  const steps = [
    ["Tab", "Rij 1 positie 2", "textbox"],
    ["Shift+Tab", "Geef een beoordeling", "button"],
    ["Shift+Tab", "Rij 1 positie 1", "textbox"],
    ["Tab", "Geef een beoordeling", "button"],
    ["ArrowLeft", "Rij 1 positie 1", "textbox"],
    ["Tab", "Geef een beoordeling", "button"],
    ["ArrowRight", "Rij 1 positie 2", "textbox"],
    ["Shift+Tab", "Geef een beoordeling", "button"],
  ];
  for (const [key, name, role] of steps) {
    tree = await player.press(key, name, role);
    check(true, `${key}: the focus is said as "${name}", ${role}`);
  }

  // Row 1 with the input row as it starts, ABCD.
  const input = [1, 2, 3, 4].map((k) => tree.find("textbox", `Invoer positie ${k}`)?.text).join("");
  check(input === "ABCD", `the input row reads ABCD in the tree (${input})`);
  const rows = [];
  let current = "ABCD", candidates = CODES, row = 0, won = false, challenged = false;
  while (!won && row < 12) {
    ++row;
    const guess = row === 1 ? "ABCD" : nextGuess(candidates);
    if (row > 1) {
      await compose(player, current, guess);
      current = guess;
      await player.tabTo("Geef een beoordeling");
    }
    const pattern = rowLine(row);
    let dialogs = [];
    const lines = await player.hear(`row ${row} to be said`, async () => {
      await page.keyboard.press("Space");
      // A challenge or "Goed!" opens inside the press; each is closed before the settling moves.
      const said = await waitFor(`row ${row} or a message`, async () => {
        const t = await player.tree();
        return t.said.some((line) => pattern.test(line)) ? t : null;
      });
      const [, , , , , white, black] = said.said.filter((line) => pattern.test(line)).at(-1).match(pattern);
      const left = stillPossible([...rows, { guess, white: +white, black: +black }]);
      const back = { name: "Geef een beoordeling", role: "button" };
      if (+black === 4) {
        dialogs.push(await modal(player, "Goed!", "Quorvant", "Goed!", back));
      } else if (left.length === 1 && row < 12) {
        challenged = true;
        dialogs.push(await modal(player, "the challenge", "Quorvant",
          "Niet goed, maar je bent er nu wel bijna. Er is nog maar één reeks letters die past op alle voorgaande beoordelingen.", back));
      }
    }, pattern);
    const rowLines = lines.filter((line) => pattern.test(line));
    if (!check(rowLines.length === 1 && lines.length === 1, `row ${row} is said once, alone: ${JSON.stringify(lines)}`)) break;
    const [, a, b, c, d, white, black, count, ...code] = rowLines[0].match(pattern);
    const read = a + b + c + d;
    rows.push({ guess, white: +white, black: +black });
    candidates = stillPossible(rows);
    check(read === guess, `row ${row}: the letters said are the guess ${guess} (${read})`);
    if (row < 12) {
      check(+count === candidates.length, `row ${row}: ${white} white, ${black} black; the count said beside row ${row + 1} is ${count}, ${candidates.length} codes fit`);
    }
    // The tree itself holds what was said: the cells, the digits and the count.
    const now = await player.tree();
    const inTree = [1, 2, 3, 4].map((k) => now.find("textbox", `Rij ${row} positie ${k}`)?.text).join("");
    check(inTree === guess && now.label(`wit, rij ${row}`)?.text === white && now.label(`zwart, rij ${row}`)?.text === black &&
      (row === 12 || now.find("textbox", `Aantal rij ${row + 1}`)?.text === count),
      `row ${row}: the tree's cells, digits and count read the same (${inTree})`);
    won = +black === 4;
    if (won || row === 12) {
      const shown = code.join("");
      check(shown.length === 4 && candidates.includes(shown), `the code is said as it shows: ${shown}`);
      check(!won || dialogs.length === 1, "Goed! opened and closed as a dialog");
    }
    if (row === 1) await theWindows(player, page);
  }
  check(won, `the game was won in ${row} rows`);
  check(challenged || row === 1, "the challenge was seen as a dialog");
  return { page, cdp };
}

// "Informatie..." and the notepad, between two rows.
async function theWindows(player, page) {
  await player.tabTo("Info");
  await page.keyboard.press("Space");
  await modal(player, "Informatie...", "Informatie...", "Quorvant", { name: "Info", role: "button" });

  await player.tabTo("Elimineer");
  const tree = await player.press("Space", "Sluiten", "button", "the notepad to open with the focus on Sluiten");
  check(tree.focusWindow?.name === "Elimineer...", `the notepad is a window titled "Elimineer..." (${tree.focusWindow?.name})`);
  await player.press("Tab", "Herstel", "button");
  await player.press("Tab", "A naar In", "button");
  const lines = await player.hear("A to be said in the In column", () => page.keyboard.press("Space"), /^A, In, rij A$/);
  check(lines.length === 1 && lines[0] === "A, In, rij A", `the notepad says A in its new column, once: ${JSON.stringify(lines)}`);
  await player.press("Shift+Tab", "Herstel", "button");
  await player.press("Shift+Tab", "Sluiten", "button");
  await page.keyboard.press("Space");
  const back = await waitFor("the notepad to close", async () => {
    const t = await player.tree();
    return !t.windows.some((w) => w.name === "Elimineer...") && t.focus ? t : null;
  });
  check(back.focus.name === "Elimineer" && back.focusWindow?.name === "Quorvant",
    `after the notepad the focus is said on "${back.focus.name}" in "${back.focusWindow?.name}"`);
}

// Nothing of the mirror is drawn: the page with it and with it taken out of the layout look
// the same, pixel for pixel.
async function drawsNothing(page) {
  const shot = () => page.screenshot({ type: "png" });
  const withMirror = await shot();
  await page.evaluate(() => {
    document.getElementById("quorvant-toegankelijkheid").style.display = "none";
  });
  const without = await shot();
  await page.evaluate(() => {
    document.getElementById("quorvant-toegankelijkheid").style.display = "";
  });
  await page.screenshot({ path: path.join(options.shots, "screen-reader-end.png") });
  check(withMirror.equals(without), "the page's pixels are the same with the mirror and without it");
}

// --- The browser --------------------------------------------------------------------------
const { serve } = await import(pathToFileURL(path.resolve(options.server)).href);
const { server, url } = await serve(options.page);
const { browser, close } = await launchChromium(options.chromium);
try {
  const { page } = await play(browser, url);
  await drawsNothing(page);
} catch (error) {
  check(false, `the game was played to its end: ${error.message}`);
} finally {
  await close();
  server.close();
}
console.log(findings.length === 0 ? "all checks passed" : `${findings.length} check(s) failed:\n  ${findings.join("\n  ")}`);
process.exit(findings.length === 0 ? 0 : 1);
