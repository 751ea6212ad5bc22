// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The game's rule, reckoned here on its own for the browser tests: every code, a row's score,
// the codes a board leaves, and a guess that splits them well.
export const LETTERS = "ABCDEFGHIJKL";
export const CODES = [];
for (const a of LETTERS) for (const b of LETTERS) for (const c of LETTERS) for (const d of LETTERS) CODES.push(a + b + c + d);

export function score(guess, code) {
  let black = 0, common = 0;
  for (let i = 0; i < 4; ++i) if (guess[i] === code[i]) ++black;
  for (const letter of new Set(guess)) {
    common += Math.min([...guess].filter((g) => g === letter).length, [...code].filter((c) => c === letter).length);
  }
  return { black, white: common - black };
}

// The codes that give every row its score.
export function stillPossible(rows) {
  return CODES.filter((code) => rows.every((row) => {
    const s = score(row.guess, code);
    return s.black === row.black && s.white === row.white;
  }));
}

// A guess that is not one of the codes left and splits them best; where one exists that
// tells every code left apart, that one, so that a wrong guess leaves exactly one code.
export function nextGuess(candidates) {
  if (candidates.length === 1) return candidates[0];
  const pool = new Set();
  for (let i = 0; i < 400; ++i) pool.add(CODES[Math.floor(Math.random() * CODES.length)]);
  for (const c of candidates.slice(0, 50)) pool.add(c);
  let best = null, bestLargest = Infinity;
  for (const guess of pool) {
    const sizes = new Map();
    let largest = 0;
    for (const code of candidates) {
      const s = score(guess, code);
      const key = s.black * 5 + s.white;
      const n = (sizes.get(key) ?? 0) + 1;
      sizes.set(key, n);
      largest = Math.max(largest, n);
    }
    // The codes left are never guessed while more than one is left: a wrong guess must end
    // with one code, for the challenge.
    if (candidates.includes(guess)) continue;
    if (largest < bestLargest) {
      best = guess;
      bestLargest = largest;
    }
  }
  return best;
}
