// The date picker's arithmetic, free of the DOM: the month shown and the day focused on opening,
// the range marks, the reading, clamping and padding of times, and the box the pop-up is placed
// against.

/** Dates are "YYYY/MM/DD" and times "HH:mm:ss", both in local time. */
export type DateText = string;

/** A month of the calendar; `month` runs from 1 to 12. */
export interface Month {
  year: number;
  month: number;
}

/** The time chips, in the order they are shown. */
export const TIME_PRESETS = ['00:00:00', '08:00:00', '12:00:00', '23:59:59'] as const;

/** The three parts of a time, each a two-digit text. */
export type TimeFields = [hour: string, minute: string, second: string];

/** The highest value of each time part. */
export const TIME_LIMITS = [23, 59, 59] as const;

export function pad2(value: number): string {
  return String(value).padStart(2, '0');
}

export function formatDate(year: number, month: number, day: number): DateText {
  return `${String(year).padStart(4, '0')}/${pad2(month)}/${pad2(day)}`;
}

/** The local date of an instant. */
export function localDate(instant: Date): DateText {
  return formatDate(instant.getFullYear(), instant.getMonth() + 1, instant.getDate());
}

/** The local time of an instant. */
export function localTimeFields(instant: Date): TimeFields {
  return [pad2(instant.getHours()), pad2(instant.getMinutes()), pad2(instant.getSeconds())];
}

/** The month `offset` months away; months past December or before January carry into the year. */
export function addMonths({ year, month }: Month, offset: number): Month {
  const index = year * 12 + (month - 1) + offset;
  return { year: Math.floor(index / 12), month: (((index % 12) + 12) % 12) + 1 };
}

/**
 * The month a date text points at, when its first two parts, separated by "/" or "-", are whole
 * non-zero numbers ("2024/5", "2024-05-20" will do); otherwise none. A month beyond 12 carries
 * into the next year.
 */
export function monthOfText(text: string | undefined): Month | undefined {
  const [yearPart = '', monthPart = ''] = (text ?? '').split(/[/-]/);
  const year = Number(yearPart);
  const month = Number(monthPart);
  if (!Number.isInteger(year) || !Number.isInteger(month) || year === 0 || month === 0) {
    return undefined;
  }
  return addMonths({ year, month: 1 }, month - 1);
}

/** The month shown on opening: that of `end`, or of `value` when `end` is empty, else `today`'s. */
export function openingMonth(end: string | undefined, value: string | undefined, today: Date): Month {
  const text = end ? end : value;
  return monthOfText(text) ?? { year: today.getFullYear(), month: today.getMonth() + 1 };
}

const WELL_FORMED_DATE = /^\d{4}\/\d{2}\/\d{2}$/;

/** A date written in full, four-digit year and two-digit month and day. */
export function isWellFormedDate(text: string | undefined): text is string {
  return WELL_FORMED_DATE.test(text ?? '');
}

/**
 * Whether `date` lies between `start` and `end`, both included. Only well-formed bounds in order
 * mark anything: then the texts compare as the dates they write.
 */
export function isInRange(date: DateText, start: string | undefined, end: string | undefined): boolean {
  if (!isWellFormedDate(start) || !isWellFormedDate(end) || start > end) return false;
  return start <= date && date <= end;
}

const TIME_TEXT = /^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?$/;

/** A time text as three two-digit fields; a missing or unreadable time reads as 00:00:00. */
export function parseTime(text: string | undefined): TimeFields {
  const match = TIME_TEXT.exec(text ?? '');
  if (!match) return ['00', '00', '00'];
  const [, hour = '0', minute = '0', second = '0'] = match;
  return [hour.padStart(2, '0'), minute.padStart(2, '0'), second.padStart(2, '0')];
}

/**
 * What a keystroke leaves in a time field: its digits only, the last two of them, so that typing
 * on after a digit (the field shows "01" after a 1) reads as a number typed digit by digit: 1, 2
 * gives 12.
 */
export function keepDigits(raw: string): string {
  return raw.replace(/\D/g, '').slice(-2);
}

/** A time field read as a number (unreadable counts as 0), kept within 0–`max`, two digits. */
export function clampPart(text: string, max: number): string {
  const read = Number(text);
  const value = Number.isFinite(read) ? read : 0;
  return pad2(Math.min(max, Math.max(0, Math.trunc(value))));
}

/** The three fields clamped, hour to 0–23, minute and second to 0–59. */
export function clampTime(fields: readonly string[]): TimeFields {
  return [
    clampPart(fields[0] ?? '', TIME_LIMITS[0]),
    clampPart(fields[1] ?? '', TIME_LIMITS[1]),
    clampPart(fields[2] ?? '', TIME_LIMITS[2]),
  ];
}

export function timeText(fields: TimeFields): string {
  return fields.join(':');
}

/** A box in window coordinates, as getBoundingClientRect gives it. */
export interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
  top: number;
  left: number;
  right: number;
  bottom: number;
}

/**
 * What the pop-up is placed against: the anchor row's top and bottom (the pop-up opens below or
 * above the whole row, never over its fields) with the button's left and right edges.
 */
export function anchorBox(row: { top: number; bottom: number }, button: { left: number; right: number }): Box {
  const width = button.right - button.left;
  const height = row.bottom - row.top;
  return {
    x: button.left,
    y: row.top,
    width,
    height,
    top: row.top,
    left: button.left,
    right: button.right,
    bottom: row.bottom,
  };
}

/**
 * The day the calendar's focus starts on in the shown month: the selected date when it lies in
 * that month, else today when it does, else the first of the month.
 */
export function focusedDay(shown: Month, selected: string | undefined, today: DateText): DateText {
  const first = formatDate(shown.year, shown.month, 1);
  const inShown = (date: string) => date.slice(0, 8) === first.slice(0, 8);
  if (isWellFormedDate(selected) && inShown(selected)) return selected;
  if (inShown(today)) return today;
  return first;
}

const dayNameFormats = new Map<string, Intl.DateTimeFormat>();

/**
 * The name a day cell is announced by: its date written out in the interface language
 * ("May 20, 2024"), which holds the day number the cell shows.
 */
export function dayName(date: string, languageTag: string): string {
  const [year = 0, month = 1, day = 1] = date.split('/').map(Number);
  let format = dayNameFormats.get(languageTag);
  if (!format) {
    format = new Intl.DateTimeFormat(languageTag, { year: 'numeric', month: 'long', day: 'numeric' });
    dayNameFormats.set(languageTag, format);
  }
  return format.format(new Date(year, month - 1, day));
}
