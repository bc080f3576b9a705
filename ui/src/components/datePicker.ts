// The date picker's arithmetic, free of the DOM: the six-week month grid, the range marks, the
// reading, clamping and padding of times, and where the pop-up goes in the window.

/** Dates are "YYYY/MM/DD" and times "HH:mm:ss", both in local time. */
export type DateText = string;

/** A month of the calendar; `month` runs from 1 to 12. */
export interface Month {
  year: number;
  month: number;
}

/** One cell of the day grid. */
export interface DayCell {
  date: DateText;
  day: number;
  /** The day belongs to the month before or after the shown one. */
  outside: boolean;
}

/** The time chips, in the order they are shown. */
export const TIME_PRESETS = ['00:00:00', '08:00:00', '12:00:00', '23:59:59'] as const;

/** The three parts of a time, each a two-digit text. */
export type TimeFields = [hour: string, minute: string, second: string];

/** The highest value of each time part. */
export const TIME_LIMITS = [23, 59, 59] as const;

export const GRID_CELLS = 42;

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
  return { year: Math.floor(index / 12), month: (index % 12 + 12) % 12 + 1 };
}

function daysInMonth(year: number, month: number): number {
  // Built with setFullYear: the Date constructor would take years 0–99 as 1900–1999.
  const date = new Date(2000, 0, 1);
  date.setFullYear(year, month, 0);
  return date.getDate();
}

/** 0 for Monday … 6 for Sunday: weeks start on Monday. */
function mondayIndex(year: number, month: number, day: number): number {
  const date = new Date(2000, 0, 1);
  date.setFullYear(year, month - 1, day);
  return (date.getDay() + 6) % 7;
}

/**
 * The 42 days shown for a month: six weeks from the Monday on or before its first day, so a
 * month starting on a Monday begins the grid and one starting on a Sunday has six days before it.
 */
export function monthGrid(shown: Month): DayCell[] {
  const lead = mondayIndex(shown.year, shown.month, 1);
  const previous = addMonths(shown, -1);
  const next = addMonths(shown, 1);
  const previousLength = daysInMonth(previous.year, previous.month);
  const length = daysInMonth(shown.year, shown.month);
  const cells: DayCell[] = [];
  for (let index = 0; index < GRID_CELLS; index += 1) {
    const offset = index - lead + 1;
    if (offset < 1) {
      const day = previousLength + offset;
      cells.push({ date: formatDate(previous.year, previous.month, day), day, outside: true });
    } else if (offset > length) {
      const day = offset - length;
      cells.push({ date: formatDate(next.year, next.month, day), day, outside: true });
    } else {
      cells.push({ date: formatDate(shown.year, shown.month, offset), day: offset, outside: false });
    }
  }
  return cells;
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
export function openingMonth(
  end: string | undefined,
  value: string | undefined,
  today: Date,
): Month {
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

/** Room kept between the pop-up and the window's edges and the anchor row. */
export const PLACEMENT_GAP = 8;
/** The pop-up is never squeezed below this height; it scrolls instead. */
export const MIN_POPUP_HEIGHT = 160;

export interface PlacementInput {
  /** Top and bottom of the anchor row (the enclosing range row, else the button). */
  anchorTop: number;
  anchorBottom: number;
  /** Right edge of the button. */
  buttonRight: number;
  /** The pop-up's size with no height limit. */
  width: number;
  height: number;
  viewportWidth: number;
  viewportHeight: number;
}

export interface Placement {
  top: number;
  left: number;
  maxHeight: number;
  below: boolean;
}

/**
 * Where the pop-up goes, in window coordinates: below the anchor row when it fits there or there
 * is no less room than above, else above; its right edge under the button's; kept inside the
 * window by the gap.
 */
export function placePopup(input: PlacementInput): Placement {
  const gap = PLACEMENT_GAP;
  const spaceBelow = input.viewportHeight - gap - (input.anchorBottom + gap);
  const spaceAbove = input.anchorTop - gap;
  const below = input.height <= spaceBelow || spaceBelow >= spaceAbove;
  const maxHeight = Math.max(MIN_POPUP_HEIGHT, below ? spaceBelow : spaceAbove);
  const shownHeight = Math.min(input.height, maxHeight);
  const wantedTop = below ? input.anchorBottom + gap : input.anchorTop - gap - shownHeight;
  const top = Math.max(gap, Math.min(wantedTop, input.viewportHeight - gap));
  const wantedLeft = input.buttonRight - input.width;
  const left = Math.max(gap, Math.min(wantedLeft, input.viewportWidth - input.width - gap));
  return { top, left, maxHeight, below };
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
