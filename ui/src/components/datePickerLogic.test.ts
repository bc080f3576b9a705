// The date picker's arithmetic: the opening month and focused day, range marks, time fields and
// the box the pop-up is placed against.
import { describe, expect, it } from 'vitest';
import {
  addMonths,
  anchorBox,
  clampPart,
  clampTime,
  isInRange,
  dayName,
  focusedDay,
  keepDigits,
  openingMonth,
  parseTime,
} from './datePicker';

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

describe('focusedDay', () => {
  const may = { year: 2024, month: 5 };
  it.each([
    ['2024/05/20', '2031/08/15', '2024/05/20'], // the selected day of the shown month
    ['2024/06/20', '2024/05/07', '2024/05/07'], // selected elsewhere: today in the shown month
    ['2024/5/20', '2024/05/07', '2024/05/07'], // a date not written in full selects nothing
    [undefined, '2031/08/15', '2024/05/01'], // neither: the first of the month
    ['', '2024/04/30', '2024/05/01'],
  ])('selected %j, today %s: the focus starts on %s', (selected, today, expected) => {
    expect(focusedDay(may, selected, today)).toBe(expected);
  });
});

describe('anchorBox', () => {
  it("spans the row's height and the button's width", () => {
    const box = anchorBox({ top: 100, bottom: 140 }, { left: 560, right: 600 });
    expect(box).toEqual({ x: 560, y: 100, width: 40, height: 40, top: 100, left: 560, right: 600, bottom: 140 });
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
