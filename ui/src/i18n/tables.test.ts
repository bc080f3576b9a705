// The table check: every language table of ./locales/ against English, and the engine's texts
// against the engine's own table. Tables are discovered, so a table added later is checked too.
import { describe, expect, it } from 'vitest';
import engineSource from '../../../engine/user_texts.cpp?raw';
import { MARKUP_KEYS, TABLE_CODES, type MessageKey, type Messages } from './index';
import en from './locales/en';
import {
  addresses,
  hasMarkup,
  markupProblems,
  parseEngineTexts,
  placeholders,
  type EngineText,
} from './tableCheck';

const modules = import.meta.glob<{ default: Messages }>(
  ['./locales/*.ts', '!./locales/*.test.ts'],
  { eager: true },
);
const tables = Object.entries(modules).map(([path, module]) => ({
  code: path.slice(path.lastIndexOf('/') + 1, -'.ts'.length),
  table: module.default as Readonly<Record<string, string>>,
}));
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
    expect(englishKeys.filter((key) => !keys.includes(key)), 'missing').toEqual([]);
    expect(keys.filter((key) => !(key in en)), 'not in English').toEqual([]);
  });

  it('has texts, not empty strings', () => {
    const empty = englishKeys.filter((key) => typeof table[key] !== 'string' || table[key] === '');
    expect(empty).toEqual([]);
  });

  it('uses the same placeholders as English in every text, as often', () => {
    const differing = englishKeys
      .filter((key) => placeholders(table[key] ?? '').join() !== placeholders(en[key]).join())
      .map((key) => `${key}: ${JSON.stringify(table[key])}`);
    expect(differing).toEqual([]);
  });

  it('keeps the markup of the markup keys well formed, with the tags and links of English', () => {
    const problems = MARKUP_KEYS.flatMap((key) =>
      markupProblems(table[key] ?? '', en[key]).map((problem) => `${key}: ${problem}`),
    );
    expect(problems).toEqual([]);
  });

  it('has no markup where English has none', () => {
    const marked = englishKeys.filter(
      (key) => !MARKUP_KEYS.includes(key) && !hasMarkup(en[key]) && hasMarkup(table[key] ?? ''),
    );
    expect(marked).toEqual([]);
  });

  it('keeps every address of the English texts', () => {
    const lost = englishKeys.flatMap((key) =>
      addresses(en[key])
        .filter((address) => !(table[key] ?? '').includes(address))
        .map((address) => `${key}: ${address}`),
    );
    expect(lost).toEqual([]);
  });

  it.runIf(code === 'en' || code === 'zh_CN')('spells the engine texts as the engine does', () => {
    const expected = (text: EngineText): string => (code === 'en' ? text.english : text.wording);
    const differing = engineTexts
      .filter((text) => table[text.key] !== expected(text))
      .map((text) => `${text.key}: ${JSON.stringify(table[text.key])}`);
    expect(differing).toEqual([]);
  });
});

describe('the English table', () => {
  it('holds the interface keys and every key of the engine table', () => {
    expect(engineTexts.length).toBeGreaterThan(0);
    expect(engineTexts.length).toBe(engineSource.match(/\{UserTextId::/g)?.length);
    const engineKeys = engineTexts.map((text) => text.key);
    for (const key of engineKeys) expect(en).toHaveProperty([key]);
    // The screens' 346 texts, the 4 of cancelling an export, the 1 of warnings without failures,
    // the 4 of updating an archive, and the 12 of following a run and saying why an action failed.
    expect(englishKeys.filter((key) => !engineKeys.includes(key))).toHaveLength(367);
  });

  it('has markup only in the markup keys, and some in each of them', () => {
    const marked = englishKeys.filter((key) => hasMarkup(en[key]));
    expect(marked.sort()).toEqual([...MARKUP_KEYS].sort());
  });
});
