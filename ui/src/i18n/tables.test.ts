// The table check: every language table of ./locales/ against English, and the engine's texts
// against the engine's own table. Tables are discovered, so a table added later is checked too.
import { describe, expect, it } from 'vitest';
import engineSource from '../../../engine/user_texts.cpp?raw';
import { MARKUP_KEYS, TABLE_CODES, toBcp47, type CatalogueText, type MessageKey, type Messages } from './index';
import en from './locales/en';
import {
  addresses,
  chineseTextProblems,
  entryProblems,
  formsOf,
  hasMarkup,
  markupProblems,
  parseEngineTexts,
  type EngineText,
} from './tableCheck';

const modules = import.meta.glob<{ default: Messages }>(['./locales/*.ts', '!./locales/*.test.ts'], { eager: true });
const tables = Object.entries(modules).map(([path, module]) => ({
  code: path.slice(path.lastIndexOf('/') + 1, -'.ts'.length),
  table: module.default as Readonly<Record<string, CatalogueText>>,
}));
/** Every text of an entry, its plural forms joined: what the checks of texts read. */
const textOf = (entry: CatalogueText | undefined): string => (entry === undefined ? '' : formsOf(entry).join('\n'));
const englishText = (key: MessageKey): string => textOf(en[key]);
const englishKeys = Object.keys(en) as MessageKey[];
const engineTexts = parseEngineTexts(engineSource);

describe('the tables found in locales/', () => {
  it('include English and simplified Chinese, each under one of the 34 table codes', () => {
    expect(TABLE_CODES).toHaveLength(34);
    expect(new Set(TABLE_CODES).size).toBe(34);
    const codes = tables.map(({ code }) => code);
    expect(codes).toEqual(expect.arrayContaining(['en', 'zh_CN']));
    for (const code of codes) expect(TABLE_CODES).toContain(code);
  });
});

describe.each(tables)('the $code table', ({ code, table }) => {
  it('has exactly the English keys', () => {
    const keys = Object.keys(table);
    expect(
      englishKeys.filter((key) => !keys.includes(key)),
      'missing',
    ).toEqual([]);
    expect(
      keys.filter((key) => !(key in en)),
      'not in English',
    ).toEqual([]);
  });

  it('has texts, not empty strings', () => {
    const empty = englishKeys.filter((key) => {
      const entry = table[key];
      return (
        entry === undefined ||
        (typeof entry !== 'string' && typeof entry !== 'object') ||
        formsOf(entry).some((form) => typeof form !== 'string' || form === '')
      );
    });
    expect(empty).toEqual([]);
  });

  it('uses the same placeholders as English in every text, as often, and the plural forms of its language', () => {
    const problems = englishKeys.flatMap((key) =>
      entryProblems(table[key], en[key], toBcp47(code)).map((problem) => `${key}: ${problem}`),
    );
    expect(problems).toEqual([]);
  });

  it('keeps the markup of the markup keys well formed, with the tags and links of English', () => {
    const problems = MARKUP_KEYS.flatMap((key) =>
      markupProblems(textOf(table[key]), englishText(key)).map((problem) => `${key}: ${problem}`),
    );
    expect(problems).toEqual([]);
  });

  it('has no markup where English has none', () => {
    const marked = englishKeys.filter(
      (key) => !MARKUP_KEYS.includes(key) && !hasMarkup(englishText(key)) && hasMarkup(textOf(table[key])),
    );
    expect(marked).toEqual([]);
  });

  it('keeps every address of the English texts', () => {
    const lost = englishKeys.flatMap((key) =>
      addresses(englishText(key))
        .filter((address) => !textOf(table[key]).includes(address))
        .map((address) => `${key}: ${address}`),
    );
    expect(lost).toEqual([]);
  });

  it.runIf(code === 'en')('spells the engine texts as the engine does', () => {
    // Where English has plural forms, the engine's text is the "other" one.
    const spelt = (entry: CatalogueText | undefined): string | undefined =>
      typeof entry === 'object' ? entry.other : entry;
    const differing = engineTexts
      .filter((text: EngineText) => spelt(table[text.key]) !== text.english)
      .map((text) => `${text.key}: ${JSON.stringify(table[text.key])}`);
    expect(differing).toEqual([]);
  });

  it.runIf(code === 'zh_CN')('writes the engine texts in Chinese, with full-width punctuation', () => {
    const problems = engineTexts.flatMap((text) =>
      chineseTextProblems(textOf(table[text.key])).map((problem) => `${text.key}: ${problem}`),
    );
    expect(problems).toEqual([]);
  });
});

describe('the English table', () => {
  it('holds the interface keys and every key of the engine table', () => {
    expect(engineTexts.length).toBeGreaterThan(0);
    expect(engineTexts.length).toBe(engineSource.match(/\{UserTextId::/g)?.length);
    const engineKeys = engineTexts.map((text) => text.key);
    for (const key of engineKeys) expect(en).toHaveProperty([key]);
    // The screens' 345 texts (the month title is the platform's), the 4 of cancelling an export,
    // the 1 of warnings without failures, the 4 of updating an archive, the 1 of a program that
    // the package manager updates, the separator of the problem box, the 2 counts of a connected
    // account, the 1 of typed text that is no ID and the quotation marks around it, the 14 of the
    // proxy setting, the 12 of following a run and saying why an action failed, and the name
    // of the notifications' region.
    expect(englishKeys.filter((key) => !engineKeys.includes(key))).toHaveLength(387);
  });

  it('has markup only in the markup keys, and some in each of them', () => {
    const marked = englishKeys.filter((key) => hasMarkup(englishText(key)));
    expect(marked.sort()).toEqual([...MARKUP_KEYS].sort());
  });
});
