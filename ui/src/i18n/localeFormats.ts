// Numbers, lists, month titles and plural categories in a language, through the platform's Intl
// objects (one of each per language tag, made once). The catalogue uses them with the interface
// language; nothing here knows of tables or keys.

type PluralCategory = Intl.LDMLPluralRule;

const pluralRules = new Map<string, Intl.PluralRules>();
const numberFormats = new Map<string, Intl.NumberFormat>();
const percentFormats = new Map<string, Intl.NumberFormat>();
const listFormats = new Map<string, Intl.ListFormat>();
const monthFormats = new Map<string, Intl.DateTimeFormat>();

function cached<T>(cache: Map<string, T>, tag: string, make: () => T): T {
  let made = cache.get(tag);
  if (made === undefined) {
    made = make();
    cache.set(tag, made);
  }
  return made;
}

/** The plural category of a count in a language: "one", "few", "many", "other"… */
export function pluralCategory(tag: string, count: number): PluralCategory {
  return cached(pluralRules, tag, () => new Intl.PluralRules(tag)).select(count);
}

/** The plural categories a language distinguishes, as its rules name them. */
export function pluralCategories(tag: string): readonly PluralCategory[] {
  return cached(pluralRules, tag, () => new Intl.PluralRules(tag)).resolvedOptions().pluralCategories;
}

/** A number as the language writes it: "1,234" in English, "1.234" in German, "১,২৩৪" in Bengali. */
export function formatNumber(tag: string, value: number): string {
  return cached(numberFormats, tag, () => new Intl.NumberFormat(tag)).format(value);
}

/** A share (0.45) as the language writes a percentage: "45%", "45 %", "%45". */
export function formatPercent(tag: string, share: number): string {
  return cached(percentFormats, tag, () => new Intl.NumberFormat(tag, { style: 'percent' })).format(share);
}

/** Names joined as the language joins a list: "a, b and c", "a、b、c", "a وb وc". */
export function formatList(tag: string, items: readonly string[]): string {
  return cached(listFormats, tag, () => new Intl.ListFormat(tag, { type: 'conjunction' })).format(items);
}

/** The title of a month (1 to 12) of a year: "May 2024", "Mai 2024", "2024年5月". */
export function formatMonth(tag: string, year: number, month: number): string {
  return cached(monthFormats, tag, () => new Intl.DateTimeFormat(tag, { year: 'numeric', month: 'long' })).format(
    new Date(year, month - 1, 1),
  );
}
