// The export screen's rules as pure functions: formats and their extensions, range presets,
// validation and composition of the range bounds, the path's extension and fixed-name warning,
// template-variable insertion, the channel card's lines and the options summary.
import { engineTextKeys } from '../i18n';
import type { MessageKey } from '../i18n/locales/en';
import type { FormatName, OptionSet } from '../protocol';
import type { RangePreset } from '../stores/app';
import { formatDate, localDate, localTimeFields, pad2, timeText } from '../components/datePicker';
import { isDirectoryMode } from '../services/outputPath';

export const FORMAT_EXT: Readonly<Record<FormatName, string>> = {
  Text: 'txt',
  'HTML (Dark)': 'html',
  'HTML (Light)': 'html',
  CSV: 'csv',
  JSON: 'json',
};

export const RANGE_PRESETS: ReadonlyArray<{ value: RangePreset; label: MessageKey }> = [
  { value: '1d', label: 'home.range.1d' },
  { value: '7d', label: 'home.range.7d' },
  { value: '30d', label: 'home.range.30d' },
  { value: 'month', label: 'home.range.month' },
  { value: 'year', label: 'home.range.year' },
  { value: 'all', label: 'home.range.all' },
  { value: 'custom', label: 'home.range.custom' },
];

/** The path template variables, in the order the export screen offers them. */
export const PATH_VARIABLES = [
  { variable: '%C', label: 'home.output.var.channelName' },
  { variable: '%c', label: 'home.output.var.channelId' },
  { variable: '%T', label: 'home.output.var.categoryName' },
  { variable: '%t', label: 'home.output.var.categoryId' },
  { variable: '%G', label: 'home.output.var.guildName' },
  { variable: '%g', label: 'home.output.var.guildId' },
  { variable: '%P', label: 'home.output.var.categoryPos' },
  { variable: '%p', label: 'home.output.var.channelPos' },
  { variable: '%a', label: 'home.output.var.startDate' },
  { variable: '%b', label: 'home.output.var.endDate' },
  { variable: '%d', label: 'home.output.var.date' },
  { variable: '%%', label: 'home.output.var.literal' },
] as const satisfies ReadonlyArray<{ variable: string; label: MessageKey }>;

export type PathVariable = (typeof PATH_VARIABLES)[number]['variable'];

/** The variables of `order`, each with its label, in that order. */
export function pathVariablesIn(order: readonly PathVariable[]): Array<(typeof PATH_VARIABLES)[number]> {
  return order.map((variable) => PATH_VARIABLES.find((entry) => entry.variable === variable)!);
}

const DAY_MS = 86_400_000;

// ---- Dates and times ------------------------------------------------------------------------

// "2024/5/20", and "2024-05-20" as the command line reads it.
const DATE_PART = /^(\d{4})([/-])(\d{1,2})\2(\d{1,2})$/;
const TIME_PART = /^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?$/;

function realDate(year: number, month: number, day: number): boolean {
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  const date = new Date(year, month - 1, day);
  return date.getFullYear() === year && date.getMonth() === month - 1 && date.getDate() === day;
}

/** Year, month and day of "YYYY/M/D" or "YYYY-M-D", whatever the day; null for another shape. */
function dateFields(text: string): [number, number, number] | null {
  const match = DATE_PART.exec(text.trim());
  return match ? [Number(match[1]), Number(match[3]), Number(match[4])] : null;
}

/** "YYYY/M/D" or "YYYY-M-D" with a real calendar date (29 February only in leap years). */
export function isValidDatePart(text: string): boolean {
  const fields = dateFields(text);
  return fields !== null && realDate(...fields);
}

/**
 * A typed date as the range fields hold it: a real date in either shape becomes "YYYY/MM/DD"
 * (so that the calendar reads it too); any other text stays as it is, to be pointed out.
 */
export function normalizeDateText(text: string): string {
  const fields = dateFields(text);
  return fields !== null && realDate(...fields) ? formatDate(...fields) : text;
}

/** "H:M" or "H:M:S", one or two digits each, within a day. */
export function isValidTimePart(text: string): boolean {
  const match = TIME_PART.exec(text.trim());
  return match !== null && Number(match[1]) <= 23 && Number(match[2]) <= 59 && Number(match[3] ?? '0') <= 59;
}

/**
 * Range text "YYYY/MM/DD HH:mm:ss" from a date and a time, or null when the date is not valid or
 * the time has the shape of a time but is out of range; any other time counts as 00:00:00.
 */
export function composeExportTime(date: string, time: string): string | null {
  const fields = dateFields(date);
  if (fields === null || !realDate(...fields)) return null;
  const match = TIME_PART.exec(time.trim());
  let clock = '00:00:00';
  if (match) {
    if (!isValidTimePart(time)) return null;
    clock = timeText([pad2(Number(match[1])), pad2(Number(match[2])), pad2(Number(match[3] ?? '0'))]);
  }
  return `${formatDate(...fields)} ${clock}`;
}

/** The local time "HH:mm:ss" of an instant. */
function localTime(at: Date): string {
  return timeText(localTimeFields(at));
}

export interface RangeFields {
  start: string;
  startTime: string;
  end: string;
  endTime: string;
}

/** The four fields a preset fills (now is the end), or null for "custom", which fills nothing. */
export function presetFields(preset: RangePreset, now: Date): RangeFields | null {
  let start: Date;
  switch (preset) {
    case '1d':
      start = new Date(now.getTime() - DAY_MS);
      break;
    case '7d':
      start = new Date(now.getTime() - 7 * DAY_MS);
      break;
    case '30d':
      start = new Date(now.getTime() - 30 * DAY_MS);
      break;
    case 'month':
      start = new Date(now.getFullYear(), now.getMonth(), 1);
      break;
    case 'year':
      start = new Date(now.getFullYear(), 0, 1);
      break;
    case 'all':
      // The whole history: from before the service's first message (its ids start in 2015).
      start = new Date(2015, 0, 1);
      break;
    default:
      return null;
  }
  return {
    start: localDate(start),
    startTime: localTime(start),
    end: localDate(now),
    endTime: localTime(now),
  };
}

function dateNumber(date: string): number {
  const [year, month, day] = dateFields(date) ?? [0, 0, 0];
  return year * 10000 + month * 100 + day;
}

/** The key of the first thing wrong with the range, or null when it is valid. */
export function rangeErrorKey(fields: RangeFields): MessageKey | null {
  const { start, startTime, end, endTime } = fields;
  if (start.trim() && !isValidDatePart(start)) return 'home.toast.range.startDate';
  if (end.trim() && !isValidDatePart(end)) return 'home.toast.range.endDate';
  if (startTime.trim() && !isValidTimePart(startTime)) return 'home.toast.range.startTime';
  if (endTime.trim() && !isValidTimePart(endTime)) return 'home.toast.range.endTime';
  if (!end.trim()) return 'home.toast.range.missingEnd';
  if (start.trim() && dateNumber(start) > dateNumber(end)) return 'home.toast.range.startAfterEnd';
  return null;
}

/**
 * The bounds of the export: `after` from the start fields (24 hours before now when the start
 * date is empty), `before` from the end fields; null when either cannot be composed.
 */
export function composeBounds(fields: RangeFields, now: Date): { after: string; before: string } | null {
  const dayBefore = new Date(now.getTime() - DAY_MS);
  const after = fields.start.trim()
    ? composeExportTime(fields.start, fields.startTime)
    : composeExportTime(localDate(dayBefore), localTime(dayBefore));
  const before = composeExportTime(fields.end, fields.endTime);
  return after !== null && before !== null ? { after, before } : null;
}

// ---- The output path ------------------------------------------------------------------------

/**
 * The path after a format choice: unchanged when empty or in directory mode; an ending of "." and
 * one to five letters or digits replaced by the format's; else the format's ending appended.
 */
export function withFormatExtension(path: string, format: FormatName): string {
  const ext = FORMAT_EXT[format];
  if (!ext || path === '' || isDirectoryMode(path)) return path;
  if (/\.[A-Za-z0-9]{1,5}$/.test(path)) return path.replace(/\.[A-Za-z0-9]{1,5}$/, `.${ext}`);
  return `${path}.${ext}`;
}

const CHANNEL_VARIABLES = ['%C', '%c', '%T', '%t', '%P', '%p'];

/** Whether several targets would all be written to one fixed file name. */
export function isFixedNameForMany(path: string, targetCount: number): boolean {
  if (targetCount <= 1) return false;
  const lastSeparator = Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
  const hasExtension = path.lastIndexOf('.') > lastSeparator;
  return hasExtension && !CHANNEL_VARIABLES.some((variable) => path.includes(variable));
}

// ---- Targets and summaries ------------------------------------------------------------------

// What separates typed ids: white space, "," and ";", and the commas of Chinese and Japanese
// ("，", "、") and of Arabic script ("،"), as those keyboards type them.
const ID_SEPARATORS = /[\s,;，、،；]+/u;

/** The ids of manual input, and the typed pieces that are no id, each once, in order. */
export interface IdList {
  /** The channel or category ids: 15 to 25 digits. */
  ids: string[];
  /** The pieces between separators that are no id ("abc", "12"), to be pointed out. */
  notIds: string[];
}

/** The ids found in manual input, split on the separators of ID_SEPARATORS, and what is no id. */
export function parseIdList(text: string): IdList {
  const ids = new Set<string>();
  const notIds = new Set<string>();
  for (const piece of text.split(ID_SEPARATORS)) {
    if (piece === '') continue;
    if (/^\d{15,25}$/.test(piece)) ids.add(piece);
    else notIds.add(piece);
  }
  return { ids: [...ids], notIds: [...notIds] };
}

type Translate = (key: MessageKey, values?: Record<string, string | number>) => string;
type JoinList = (items: readonly string[]) => string;

/** The channel card's three lines: server, channels, and what will be exported. */
export function channelCardLines(
  selected: ReadonlyArray<{ name: string; guildName: string }>,
  manualCount: number,
  t: Translate,
  joinList: JoinList,
): [string, string, string] {
  const server = selected[0]?.guildName ?? 'Discord';
  const extra = manualCount > 0 ? t('home.channel.extra', { count: manualCount }) : '';
  if (selected.length === 0) {
    return manualCount === 0
      ? [server, t('home.channel.none'), t('home.channel.pick')]
      : [server, t('home.channel.manual', { count: manualCount }), t('home.channel.manualIds', { count: manualCount })];
  }
  const names =
    selected.length === 1 && manualCount === 0 ? selected[0]!.name : joinList(selected.map((channel) => channel.name));
  const detail =
    selected.length > 1
      ? t('home.channel.multi', { count: selected.length, extra })
      : `${selected[0]!.guildName} · ${selected[0]!.name}${extra}`;
  return [server, names, detail];
}

const THREAD_MODE_KEYS: Readonly<Record<string, MessageKey>> = {
  Active: 'settings.content.thread.active',
  All: 'settings.content.thread.all',
};

/** The options summary's tags, in display order: each its catalogue key and its text. */
export function optionTags(settings: Readonly<OptionSet>, t: Translate): Array<{ key: MessageKey; text: string }> {
  const tags: Array<{ key: MessageKey; text: string }> = [];
  const add = (key: MessageKey, values?: Record<string, string | number>): void => {
    tags.push({ key, text: t(key, values) });
  };
  const value = String(settings.partitionValue ?? '');
  if (settings.partitionMode === 'count') {
    add('home.adv.partitionCount', { count: /^\d+$/.test(value.trim()) ? Number(value) : value });
  }
  if (settings.partitionMode === 'size') add('home.adv.partitionSize', { value });
  if (String(settings.messageFilter ?? '').trim()) add('home.adv.filter');
  if (settings.reverseOrder) add('home.adv.reverse');
  if (settings.formatMarkdown) add('home.adv.markdown');
  if (settings.downloadAssets) add('home.adv.assets');
  if (settings.reuseAssets) add('home.adv.reuse');
  if (settings.locale) add('home.adv.locale', { value: String(settings.locale) });
  if (settings.utcNormalization) add('home.adv.utc');
  const threads = String(settings.threadInclusionMode ?? 'None');
  if (threads !== 'None' && threads !== '') {
    const mode = THREAD_MODE_KEYS[threads];
    add('home.adv.thread', { value: mode ? t(mode) : threads });
  }
  if (String(settings.assetsDirPath ?? '').trim()) add('home.adv.assetsDir');
  return tags;
}

// ---- What a run's problems say about the account ----------------------------------------------

const TOKEN_REFUSED_KEYS: ReadonlySet<string> = new Set(['job.tokenRefused', 'status.invalidToken']);

/** Whether one of a run's errors says that the service no longer takes the token. */
export function refusesToken(errors: readonly string[]): boolean {
  return errors.some((error) => engineTextKeys(error).some((key) => TOKEN_REFUSED_KEYS.has(key)));
}
