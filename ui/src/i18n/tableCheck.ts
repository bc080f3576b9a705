// What the table check (tables.test.ts) compares between a language table and English: the
// placeholders of a text, its markup and its addresses, the plural forms of a counting text; the
// shape of a Chinese text (full-width punctuation, no English sentence); and the reading of the
// engine's own text table, which the engine keys are held to. Pure functions over texts, used
// only by the tests.
import { pluralCategories, pluralCategory } from './localeFormats';
import type { CatalogueText } from './locales/en';

const PLACEHOLDER = /\{([A-Za-z][A-Za-z0-9]*)\}/g;
const TAG = /<(\/?)([A-Za-z][A-Za-z0-9]*)((?:\s[^<>]*)?)>/g;
const ADDRESS = /https?:\/\/[^\s<>"'）)]+/g;
const TRAILING_PUNCTUATION = /[.,;:!?。，；：！？]+$/u;

/** The placeholder names of a text, one entry per occurrence, sorted: a multiset. */
export function placeholders(text: string): string[] {
  return [...text.matchAll(PLACEHOLDER)].map((match) => match[1] ?? '').sort();
}

interface Tag {
  readonly closing: boolean;
  readonly name: string;
  /** The attributes as written (` href="…"`), empty for none. */
  readonly attributes: string;
}

function tagsOf(text: string): Tag[] {
  return [...text.matchAll(TAG)].map((match) => ({
    closing: match[1] === '/',
    name: (match[2] ?? '').toLowerCase(),
    attributes: (match[3] ?? '').trim(),
  }));
}

/** Whether a text holds anything that reads as a tag. */
export function hasMarkup(text: string): boolean {
  return tagsOf(text).length > 0;
}

/**
 * The problems of a markup text measured against its English text, empty when there are none:
 * every tag is closed in the order opened and nothing closes that was not opened; no "<" or ">"
 * stands outside a tag; only tag names that English uses appear; the opening tags that carry
 * attributes (links) are those of English with the same attributes, as many times each.
 */
export function markupProblems(text: string, english: string): string[] {
  const problems: string[] = [];
  const tags = tagsOf(text);
  const allowed = new Set(tagsOf(english).map((tag) => tag.name));
  const open: string[] = [];
  for (const tag of tags) {
    if (!allowed.has(tag.name)) problems.push(`<${tag.name}> is not used by English`);
    if (tag.closing && tag.attributes !== '') problems.push(`</${tag.name}> has attributes`);
    if (!tag.closing) {
      open.push(tag.name);
    } else if (open.at(-1) === tag.name) {
      open.pop();
    } else {
      problems.push(`</${tag.name}> closes ${open.length ? `<${open.at(-1)}>` : 'nothing'}`);
    }
  }
  for (const name of open) problems.push(`<${name}> is never closed`);
  const outside = text.replace(TAG, '');
  if (/[<>]/.test(outside)) problems.push('a "<" or ">" outside a tag');
  const withAttributes = (list: Tag[]): string[] =>
    list
      .filter((tag) => !tag.closing && tag.attributes !== '')
      .map((tag) => `<${tag.name} ${tag.attributes}>`)
      .sort();
  const own = withAttributes(tags);
  const reference = withAttributes(tagsOf(english));
  if (own.join('\n') !== reference.join('\n')) {
    problems.push(`links ${JSON.stringify(own)} instead of ${JSON.stringify(reference)}`);
  }
  return problems;
}

/** The web addresses of a text, in order, without the punctuation of the sentence after them. */
export function addresses(text: string): string[] {
  return [...text.matchAll(ADDRESS)].map((match) => match[0].replace(TRAILING_PUNCTUATION, ''));
}

export interface EngineText {
  readonly key: string;
  /** The engine's own wording (mostly Chinese). */
  readonly wording: string;
  readonly english: string;
}

// One entry of the engine's table: its id, then string literals and commas.
const ENGINE_ENTRY = /\{UserTextId::\w+,((?:\s*(?:"(?:[^"\\]|\\.)*"|,))+)\s*\}/g;

function unescapeCxx(literal: string): string {
  return literal.replace(/\\(.)/g, (_, character: string) =>
    character === 'n' ? '\n' : character === 't' ? '\t' : character,
  );
}

/**
 * The entries of the engine's text table, read from the source of engine/user_texts.cpp: each
 * `{UserTextId::Name, "key", "wording", "English"}`, adjacent string literals joined as C++ joins
 * them.
 */
export function parseEngineTexts(source: string): EngineText[] {
  const entries: EngineText[] = [];
  for (const match of source.matchAll(ENGINE_ENTRY)) {
    const fields: string[] = [''];
    for (const token of (match[1] ?? '').matchAll(/"((?:[^"\\]|\\.)*)"|,/g)) {
      if (token[0] === ',') fields.push('');
      else fields[fields.length - 1] += unescapeCxx(token[1] ?? '');
    }
    const [key = '', wording = '', english = ''] = fields;
    if (fields.length !== 3) throw new Error(`engine text ${key}: ${fields.length} fields`);
    entries.push({ key, wording, english });
  }
  return entries;
}

/** The texts of an entry: the text itself, or each of its plural forms. */
export function formsOf(entry: CatalogueText): string[] {
  return typeof entry === 'string' ? [entry] : Object.values(entry).filter((form) => form !== undefined);
}

/** Whether a plural category of a language holds one whole number alone (Arabic "two" is 2). */
function holdsOneNumber(tag: string, category: string): boolean {
  let found = 0;
  for (let n = 0; n <= 1000 && found < 2; n += 1) if (pluralCategory(tag, n) === category) found += 1;
  return found === 1;
}

/**
 * The problems of a table's entry measured against English, empty when there are none: a plain
 * text where English has one (with its placeholders), or, where English has plural forms, exactly
 * the plural categories of the table's language (`tag`), each a text with the placeholders of the
 * English "other" form; a form may leave out {count} only where its category holds one number.
 */
export function entryProblems(entry: unknown, english: CatalogueText, tag: string): string[] {
  const reference = typeof english === 'string' ? english : english.other;
  const want = placeholders(reference).join();
  const withoutCount = placeholders(reference.replace('{count}', '')).join();
  if (typeof english === 'string') {
    if (typeof entry !== 'string') return ['has plural forms where English has one text'];
    return placeholders(entry).join() === want ? [] : [`placeholders of ${JSON.stringify(entry)}`];
  }
  if (typeof entry !== 'object' || entry === null) return ['has one text where English has plural forms'];
  const problems: string[] = [];
  const categories = [...pluralCategories(tag)].sort();
  const own = Object.keys(entry).sort();
  if (own.join() !== categories.join()) {
    problems.push(`plural categories ${own.join(',')} instead of ${categories.join(',')}`);
  }
  for (const [category, form] of Object.entries(entry as Record<string, unknown>)) {
    if (typeof form !== 'string' || form === '') {
      problems.push(`${category}: not a text`);
      continue;
    }
    const found = placeholders(form).join();
    const mayDropCount = holdsOneNumber(tag, category) && found === withoutCount;
    if (found !== want && !mayDropCount) problems.push(`${category}: placeholders of ${JSON.stringify(form)}`);
  }
  return problems;
}

// Words a Chinese text keeps in Latin letters: names, protocol terms, path variables.
const LATIN_TERMS = /Token|Discord|HTTP|API|URL|ID|JSON|CSV|%[A-Za-z%]/g;

/**
 * What keeps a text from reading as Chinese, empty when nothing does: an English word left over
 * (outside placeholders and the few Latin terms Chinese keeps), or half-width punctuation (".", ":",
 * ";", ",", "(", ")", "!", "?") where Chinese writes the full-width one.
 */
export function chineseTextProblems(text: string): string[] {
  const problems: string[] = [];
  const bare = text.replace(PLACEHOLDER, '').replace(ADDRESS, '').replace(LATIN_TERMS, '');
  const word = /[A-Za-z]{2,}/.exec(bare);
  if (word) problems.push(`the English word "${word[0]}"`);
  const mark = /[.:;,()!?]/.exec(bare);
  if (mark) problems.push(`the half-width "${mark[0]}"`);
  return problems;
}
