// The date picker's arithmetic: the month grid, range marks, time fields and the pop-up's place.
import { describe, expect, it } from 'vitest';
import {
  addMonths,
  clampPart,
  clampTime,
  isInRange,
  dayName,
  keepDigits,
  monthGrid,
  openingMonth,
  parseTime,
  placePopup,
  type PlacementInput,
} from './datePicker';

describe('monthGrid', () => {
  it.each([
    // year, month, first cell, index of the 1st, days in the month, last cell
    [2024, 4, '2024/04/01', 0, 30, '2024/05/12'], // starts on a Monday
    [2024, 9, '2024/08/26', 6, 30, '2024/10/06'], // starts on a Sunday
    [2024, 2, '2024/01/29', 3, 29, '2024/03/10'], // leap February
    [2025, 2, '2025/01/27', 5, 28, '2025/03/09'],
    [2024, 12, '2024/11/25', 6, 31, '2025/01/05'], // runs into the next year
    [2025, 1, '2024/12/30', 2, 31, '2025/02/09'], // starts in the year before
  ])('%i/%i: six weeks from %s', (year, month, first, firstOfMonth, length, last) => {
    const cells = monthGrid({ year, month });
    expect(cells).toHaveLength(42);
    expect(cells[0]!.date).toBe(first);
    expect(cells[41]!.date).toBe(last);
    expect(cells.findIndex((cell) => !cell.outside)).toBe(firstOfMonth);
    const inside = cells.filter((cell) => !cell.outside);
    expect(inside.map((cell) => cell.day)).toEqual(Array.from({ length }, (_, i) => i + 1));
    expect(cells.slice(0, firstOfMonth).every((cell) => cell.outside)).toBe(true);
    const [y, m, d] = first.split('/').map(Number) as [number, number, number];
    expect(new Date(y, m - 1, d).getDay()).toBe(1); // a Monday
  });

  it('writes every cell as YYYY/MM/DD with its day number', () => {
    for (const cell of monthGrid({ year: 2024, month: 5 })) {
      expect(cell.date).toMatch(/^\d{4}\/\d{2}\/\d{2}$/);
      expect(Number(cell.date.slice(8))).toBe(cell.day);
    }
  });
});

describe('addMonths', () => {
  it.each([
    [{ year: 2024, month: 12 }, 1, { year: 2025, month: 1 }],
    [{ year: 2024, month: 1 }, -1, { year: 2023, month: 12 }],
    [{ year: 2024, month: 5 }, -13, { year: 2023, month: 4 }],
    [{ year: 2024, month: 5 }, 0, { year: 2024, month: 5 }],
  ])('%o moved by %i is %o', (from, offset, expected) => {
    expect(addMonths(from, offset)).toEqual(expected);
  });
});

describe('openingMonth', () => {
  const today = new Date(2030, 6, 15);
  const current = { year: 2030, month: 7 };
  it.each([
    ['2024/05/20', '2023/01/01', { year: 2024, month: 5 }],
    ['', '2023/1/9', { year: 2023, month: 1 }],
    [undefined, '2023/01/09', { year: 2023, month: 1 }],
    ['2024/5', undefined, { year: 2024, month: 5 }],
    ['2026-12-10', undefined, { year: 2026, month: 12 }], // as the command line writes dates
    ['2024/13/01', undefined, { year: 2025, month: 1 }],
    ['2024/00/10', '2023/01/01', current], // a non-empty end decides, even unreadable
    ['0/05/10', undefined, current],
    ['2024', undefined, current],
    ['next week', undefined, current],
    [undefined, undefined, current],
  ])('end %j, value %j shows %o', (end, value, expected) => {
    expect(openingMonth(end, value, today)).toEqual(expected);
  });
});

describe('isInRange', () => {
  it.each([
    ['2024/05/15', '2024/05/10', '2024/05/20', true],
    ['2024/05/10', '2024/05/10', '2024/05/20', true],
    ['2024/05/20', '2024/05/10', '2024/05/20', true],
    ['2024/05/09', '2024/05/10', '2024/05/20', false],
    ['2024/05/21', '2024/05/10', '2024/05/20', false],
    ['2024/05/15', '2024/05/20', '2024/05/10', false], // start after end
    ['2024/05/03', '2024/5/1', '2024/05/20', false], // one-digit month
    ['2024/05/03', '2024/05/01', '2024/05/2', false], // one-digit day
    ['2024/05/03', '24/05/01', '2024/05/20', false],
    ['2024/05/03', '2024/05/01', '', false],
    ['2024/05/03', undefined, '2024/05/20', false],
  ])('%s between %j and %j: %s', (date, start, end, expected) => {
    expect(isInRange(date, start, end)).toBe(expected);
  });
});

describe('time fields', () => {
  it.each([
    ['7:5', ['07', '05', '00']],
    ['1:2:3', ['01', '02', '03']],
    ['23:59:59', ['23', '59', '59']],
    ['08:00', ['08', '00', '00']],
    ['99:99', ['99', '99', '00']], // shown as written; clamped when committed
    ['12:30:', ['00', '00', '00']],
    ['123:00', ['00', '00', '00']],
    ['noon', ['00', '00', '00']],
    ['', ['00', '00', '00']],
    [undefined, ['00', '00', '00']],
  ])('the time %j fills %o', (text, expected) => {
    expect(parseTime(text)).toEqual(expected);
  });

  it.each([
    ['7', '7'],
    ['a', ''],
    ['1a2', '12'],
    ['012', '12'],
    ['123', '23'],
    [' 5 ', '5'],
  ])('typing %j keeps %j', (raw, kept) => {
    expect(keepDigits(raw)).toBe(kept);
  });

  it.each([
    ['7', 23, '07'],
    ['99', 23, '23'],
    ['24', 23, '23'],
    ['60', 59, '59'],
    ['59', 59, '59'],
    ['', 59, '00'],
    ['x', 59, '00'],
    ['00', 23, '00'],
  ])('%j with at most %i reads %j', (text, max, expected) => {
    expect(clampPart(text, max)).toBe(expected);
  });

  it.each([
    ['7', '07'],
    ['99', '23'],
    ['x', '00'],
    ['012', '12'],
    ['129', '23'],
  ])('an hour typed as %j is committed as %j', (raw, shown) => {
    expect(clampTime([keepDigits(raw), '00', '00'])[0]).toBe(shown);
  });

  it('clamps hour to 23 and minute and second to 59', () => {
    expect(clampTime(['99', '99', '99'])).toEqual(['23', '59', '59']);
    expect(clampTime(['5', '', '7'])).toEqual(['05', '00', '07']);
  });
});

describe('placePopup', () => {
  const window = { viewportWidth: 1000, viewportHeight: 800 };
  const popup = { width: 300, height: 300 };
  const place = (input: Partial<PlacementInput>) =>
    placePopup({ anchorTop: 100, anchorBottom: 140, buttonRight: 600, ...window, ...popup, ...input });

  it.each([
    ['room below', {}, { top: 148, maxHeight: 644, below: true }],
    ['more room above', { anchorTop: 600, anchorBottom: 640 }, { top: 292, maxHeight: 592, below: false }],
    [
      'neither fits, below larger',
      { anchorTop: 300, anchorBottom: 340, height: 700 },
      { top: 348, maxHeight: 444, below: true },
    ],
    [
      'neither fits, above larger: limited and kept 8 from the top',
      { anchorTop: 500, anchorBottom: 540, height: 600 },
      { top: 8, maxHeight: 492, below: false },
    ],
    [
      'a low window: never under 160',
      { viewportHeight: 300 },
      { top: 148, maxHeight: 160, below: true },
    ],
    [
      'row at the foot of the window: kept 8 from the bottom',
      { anchorTop: -200, anchorBottom: 790 },
      { top: 792, maxHeight: 160, below: true },
    ],
  ])('%s', (_, input, expected) => {
    expect(place(input)).toMatchObject(expected);
  });

  it.each([
    ['right edges aligned', 600, 300],
    ['kept 8 from the left', 200, 8],
    ['kept 8 from the right', 1200, 692],
  ])('%s', (_, buttonRight, left) => {
    expect(place({ buttonRight }).left).toBe(left);
  });
});

describe('dayName', () => {
  it.each([
    ['2024/05/20', 'en', 'May 20, 2024'],
    ['2024/5/1', 'en', 'May 1, 2024'],
    ['2024/05/20', 'de', '20. Mai 2024'],
    ['2024/05/20', 'zh-CN', '2024年5月20日'],
  ])('names %s in %s as %j', (date, language, name) => {
    expect(dayName(date, language)).toBe(name);
  });
});
