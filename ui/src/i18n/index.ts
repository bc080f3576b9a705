// The text catalogue: every text the interface shows is looked up here by a dotted key
// (`home.toast.done`), in the current language, with named values put into its placeholders
// ("{count}"). A text that holds a count has a form per plural category of its language
// ({ one: "{count} file", other: "{count} files" }), chosen by `Intl.PluralRules` of the
// interface language from the value named `count`; every number put into a text is written by
// `Intl.NumberFormat` of that language. The engine's progress lines, warnings and errors have keys here too (those of
// engine/user_texts.cpp), so the interface shows them in its own language: a command's failure
// arrives as its key and values (`errorText`), an event's text as a keyed string (`engineText`).
//
// Tables. One file per language in ./locales/, named after its code (zh_CN.ts, pt_BR.ts), whose
// default export is the table: an object of type `Messages` (./locales/en.ts) with every key.
// English is the reference and the fallback, and is part of the start-up bundle; every other
// table is its own chunk, fetched by `setLanguage` when it becomes the current language, so only
// English and the current language are ever loaded.
//
// Adding a table: create ./locales/CODE.ts with `const CODE: Messages = { … }; export default
// CODE;`, CODE one of TABLE_CODES. Nothing else needs registering: the loader and the table check
// find every file of ./locales/ by themselves. docs/translating.md has the rules for translators.
//
// The table check (tables.test.ts, run by `make test-ui`) verifies every file of ./locales/:
// - its name is one of TABLE_CODES;
// - it has exactly the English key set, no key missing and none extra;
// - a text with plural forms in English has, in each table, exactly the plural categories of the
//   table's language (`Intl.PluralRules`), each form with the placeholders of English; a form may
//   leave out {count} only where its category holds a single number (Arabic "two");
// - each text holds the same placeholders as the English one, as many times each;
// - the markup keys (MARKUP_KEYS) hold well-formed markup: every tag closed in order, only the
//   tag names the English text uses, the same links; every other text holds no markup at all
//   where English has none;
// - the addresses (https://…) of the English text appear unchanged;
// - the engine's keys of English are word for word the English of engine/user_texts.cpp (the
//   "other" form where English has plural forms); those of simplified Chinese are the engine's
//   own wording where that is Chinese throughout, and Chinese with full-width punctuation where
//   the engine's own wording is English or mixed.
import { readonly, ref } from 'vue';
import en, { type CatalogueText, type MessageKey, type Messages, type PluralText } from './locales/en';
import { formatList, formatMonth, formatNumber, formatPercent, pluralCategory } from './localeFormats';

export type { CatalogueText, MessageKey, Messages, PluralText };

/** The codes of the 34 language tables: a table file of ./locales/ bears one of these names. */
export const TABLE_CODES = [
  'zh_CN',
  'zh_TW',
  'en',
  'ja',
  'ko',
  'de',
  'fr',
  'es',
  'pt_BR',
  'pt',
  'ru',
  'uk',
  'it',
  'pl',
  'vi',
  'tr',
  'th',
  'hi',
  'id',
  'nl',
  'sv',
  'da',
  'fi',
  'cs',
  'el',
  'he',
  'ro',
  'ar',
  'bn',
  'ta',
  'te',
  'ur',
  'jv',
  'pa',
] as const;

export type LanguageCode = (typeof TABLE_CODES)[number];

export interface Language {
  readonly code: LanguageCode;
  /** The language's name in itself, as the language drop-down shows it. */
  readonly label: string;
}

/**
 * The languages offered in the settings' drop-down and chosen by system detection, in the
 * drop-down's order. The tables uk, nl, sv, da, fi, cs, el, he and ro are not offered: they are
 * used only when the stored preference names them.
 */
export const LANGUAGES: readonly Language[] = [
  { code: 'en', label: 'English' },
  { code: 'zh_CN', label: '简体中文' },
  { code: 'zh_TW', label: '繁體中文' },
  { code: 'ja', label: '日本語' },
  { code: 'ko', label: '한국어' },
  { code: 'es', label: 'Español' },
  { code: 'pt_BR', label: 'Português (Brasil)' },
  { code: 'pt', label: 'Português' },
  { code: 'de', label: 'Deutsch' },
  { code: 'fr', label: 'Français' },
  { code: 'it', label: 'Italiano' },
  { code: 'pl', label: 'Polski' },
  { code: 'ru', label: 'Русский' },
  { code: 'tr', label: 'Türkçe' },
  { code: 'vi', label: 'Tiếng Việt' },
  { code: 'id', label: 'Bahasa Indonesia' },
  { code: 'th', label: 'ภาษาไทย' },
  { code: 'hi', label: 'हिन्दी' },
  { code: 'ar', label: 'العربية' },
  { code: 'bn', label: 'বাংলা' },
  { code: 'jv', label: 'Basa Jawa' },
  { code: 'pa', label: 'ਪੰਜਾਬੀ' },
  { code: 'ta', label: 'தமிழ்' },
  { code: 'te', label: 'తెలుగు' },
  { code: 'ur', label: 'اردو' },
];

/** The keys whose texts are inline markup (bold, strong, code, links), shown as markup. */
export const MARKUP_KEYS: readonly MessageKey[] = [
  'home.output.vars.rule',
  'settings.scope.manual.hint',
  'settings.filter.hint',
  'account.token.user.steps',
  'account.token.bot.steps',
];

/** Languages written from right to left: the document root gets dir="rtl" for them. */
const RIGHT_TO_LEFT: ReadonlySet<string> = new Set(['ar', 'he', 'ur']);

/** The writing direction of a language, for the `dir` attribute. */
export function textDirection(code: string): 'rtl' | 'ltr' {
  return RIGHT_TO_LEFT.has(code) ? 'rtl' : 'ltr';
}

/** A placeholder: a name in braces, "{count}". */
const PLACEHOLDER = /\{([A-Za-z][A-Za-z0-9]*)\}/g;

// Every table but English, each behind a dynamic import: Vite makes one chunk per file.
const loaders = import.meta.glob<{ default: Messages }>(['./locales/*.ts', '!./locales/en.ts', '!./locales/*.test.ts']);

function codeOfPath(path: string): string {
  return path.slice(path.lastIndexOf('/') + 1, -'.ts'.length);
}

const tableLoaders = new Map<string, () => Promise<{ default: Messages }>>(
  Object.entries(loaders).map(([path, load]) => [codeOfPath(path), load]),
);

const loadedTables = new Map<string, Messages>([['en', en]]);

/** Whether a table of this code exists (loaded or not). */
export function hasTable(code: string): boolean {
  return code === 'en' || tableLoaders.has(code);
}

const current = ref<string>('en');

/** The current language's code; texts looked up through `translate` follow it when it changes. */
export const currentLanguage = readonly(current);

/** The form of a plural text for a count in a language; "other" when the form is missing. */
function pluralForm(text: PluralText, code: string, count: number | string | undefined): string {
  const number = typeof count === 'number' ? count : Number(count);
  if (count === undefined || count === '' || !Number.isFinite(number)) return text.other;
  return text[pluralCategory(toBcp47(code), number)] ?? text.other;
}

/**
 * The text of `key` in the current language, else in English, else the key itself; a text with
 * plural forms gives the form for the value named `count` (the "other" form without one). Every
 * "{name}" of a passed value is replaced by the value (no escaping), a number written as the
 * language writes numbers; placeholders without a value stay as they are.
 */
export function translate(key: MessageKey | (string & {}), values?: Readonly<Record<string, string | number>>): string {
  const code = loadedTables.has(current.value) ? current.value : 'en';
  const lookup = (messages: Messages): CatalogueText | undefined =>
    Object.prototype.hasOwnProperty.call(messages, key) ? messages[key as MessageKey] : undefined;
  const own = lookup(loadedTables.get(code) ?? en);
  // A text taken from English follows the English plural rules.
  const [entry, entryCode] = own !== undefined ? [own, code] : [lookup(en) ?? key, 'en'];
  const text = typeof entry === 'string' ? entry : pluralForm(entry, entryCode, values?.count);
  if (!values) return text;
  const tag = toBcp47(code);
  // One pass over the text: an inserted value is never searched for placeholders itself.
  return text.replace(PLACEHOLDER, (placeholder, name: string) => {
    if (!Object.prototype.hasOwnProperty.call(values, name)) return placeholder;
    const value = values[name];
    return typeof value === 'number' ? formatNumber(tag, value) : String(value);
  });
}

/** Names joined as the current language joins a list ("a, b and c", "a、b、c"). */
export function listText(items: readonly string[]): string {
  return formatList(toBcp47(current.value), items);
}

/** A number as the current language writes it ("1,234", "1.234"). */
export function numberText(value: number): string {
  return formatNumber(toBcp47(current.value), value);
}

/** A share of 0 to 100, whole, as the current language writes percentages ("45%", "45 %"). */
export function percentText(percent: number): string {
  return formatPercent(toBcp47(current.value), Math.floor(percent) / 100);
}

/** The title of a month (1 to 12) in the current language ("May 2024", "2024年5月"). */
export function monthTitle(year: number, month: number): string {
  return formatMonth(toBcp47(current.value), year, month);
}

/** The first character of an engine text handed over as key and values. */
const KEYED_TEXT_MARK = '\u001f';

/** The engine's values that are counts: written as numbers, and choosing plural forms. */
const COUNTING_VALUES: ReadonlySet<string> = new Set(['count', 'more', 'attempt', 'max', 'seconds']);

interface KeyedText {
  key: string;
  values: Record<string, string>;
}

function readKeyedText(json: string): KeyedText | undefined {
  try {
    const read = JSON.parse(json) as Partial<KeyedText> | null;
    if (typeof read?.key !== 'string' || typeof read.values !== 'object' || read.values === null) {
      return undefined;
    }
    return { key: read.key, values: read.values };
  } catch {
    return undefined;
  }
}

/** The catalogue keys of an engine text handed over as key and values, its values' included. */
export function engineTextKeys(text: string): string[] {
  const mark = text.indexOf(KEYED_TEXT_MARK);
  const keyed = mark < 0 ? undefined : readKeyedText(text.slice(mark + 1));
  if (!keyed) return [];
  const keys = [keyed.key];
  for (const value of Object.values(keyed.values)) {
    if (typeof value === 'string') keys.push(...engineTextKeys(value));
  }
  return keys;
}

/**
 * An engine text (a progress line, warning or error of an event or a result) in the current
 * language. The engine hands its texts over as a mark and a JSON object of key and values, a
 * value being such a text in turn; any other text (a system's message, a service's name) is shown
 * as it is. A text behind a few words of another ("prefix: " + text) keeps those words.
 */
export function engineText(text: string): string {
  const mark = text.indexOf(KEYED_TEXT_MARK);
  if (mark < 0) return text;
  const keyed = readKeyedText(text.slice(mark + 1));
  if (!keyed) return text;
  const values: Record<string, string | number> = {};
  for (const [name, value] of Object.entries(keyed.values)) {
    const text = typeof value === 'string' ? engineText(value) : String(value);
    values[name] = COUNTING_VALUES.has(name) && /^\d+$/.test(text) ? Number(text) : text;
  }
  return text.slice(0, mark) + translate(keyed.key, values);
}

/** A keyed text as a command's failure carries it (./native's `KeyedText`). */
export interface KeyedValues {
  readonly key: string;
  readonly values: Readonly<Record<string, unknown>>;
}

/** Whether a value is a keyed text (a key and its values). */
export function isKeyed(value: unknown): value is KeyedValues {
  if (typeof value !== 'object' || value === null) return false;
  const { key, values } = value as Partial<KeyedValues>;
  return typeof key === 'string' && typeof values === 'object' && values !== null;
}

/**
 * A keyed text (key and values, a value being free text or a keyed text in turn) in the current
 * language.
 */
export function keyedText(text: KeyedValues): string {
  const values: Record<string, string> = {};
  for (const [name, value] of Object.entries(text.values)) {
    values[name] = isKeyed(value) ? keyedText(value) : engineText(String(value));
  }
  return translate(text.key, values);
}

/**
 * What a failed call says, in the current language: a command's failure (a CommandError of
 * ../native) through the catalogue by its key and values, any other error by its message.
 */
export function errorText(error: unknown): string {
  if (error instanceof Error && isKeyed(error)) return keyedText(error);
  return engineText(error instanceof Error ? error.message : String(error ?? ''));
}

/** The short name under which the screens use `translate`. */
export const t = translate;

/** The BCP 47 tag of a language code: "zh_CN" gives "zh-CN", "pt_BR" "pt-BR", "en" "en". */
export function toBcp47(code: string): string {
  return code.replace('_', '-');
}

/**
 * The selectable language for a platform language tag ("zh-Hant-HK", "en_GB", "pt-BR"): an exact
 * match of a selectable language's tag first; then Chinese by script or region (Traditional for
 * Hant, TW, HK and MO), Portuguese by region (Brazil or the rest); then the base language when it
 * is selectable; English for anything else, an empty tag included.
 */
export function detectSystemLanguage(tag: string | null | undefined): LanguageCode {
  const trimmed = (tag ?? '').trim();
  if (trimmed === '') return 'en';
  const normalized = trimmed.replaceAll('_', '-').toLowerCase();
  const exact = LANGUAGES.find((language) => toBcp47(language.code).toLowerCase() === normalized);
  if (exact) return exact.code;

  const [base = '', ...rest] = normalized.split('-');
  const region = rest.find((part) => /^[a-z]{2}$/.test(part));
  const script = rest.find((part) => part.length === 4);
  if (base === 'zh') {
    return script === 'hant' || region === 'tw' || region === 'hk' || region === 'mo' ? 'zh_TW' : 'zh_CN';
  }
  if (base === 'pt') return region === 'br' ? 'pt_BR' : 'pt';
  return LANGUAGES.find((language) => language.code.toLowerCase() === base)?.code ?? 'en';
}

function applyToDocument(code: string): void {
  if (typeof document === 'undefined') return;
  const root = document.documentElement;
  root.lang = toBcp47(code);
  root.dir = textDirection(code);
}

async function loadTable(code: string): Promise<Messages | undefined> {
  const loaded = loadedTables.get(code);
  if (loaded) return loaded;
  const load = tableLoaders.get(code);
  if (!load) return undefined;
  const table = (await load()).default;
  loadedTables.set(code, table);
  return table;
}

let latestRequest = 0;

/**
 * Makes a language current, from a preference value: "system" follows the platform's preferred
 * language (`detectSystemLanguage`), a code with a table is taken as it is, anything else gives
 * English. Resolves once that language's table is loaded and current; the document root then
 * carries its `lang` and `dir`. When calls overlap, the last one wins; a table that cannot be
 * loaded leaves English current.
 */
export async function setLanguage(preference: string): Promise<void> {
  const request = ++latestRequest;
  const wanted =
    preference === 'system'
      ? detectSystemLanguage(typeof navigator === 'undefined' ? '' : navigator.language)
      : preference;
  let code = hasTable(wanted) ? wanted : 'en';
  try {
    await loadTable(code);
  } catch (error) {
    console.warn(`The language table "${code}" could not be loaded:`, error);
    code = 'en';
  }
  if (request !== latestRequest) return;
  current.value = code;
  applyToDocument(code);
}
