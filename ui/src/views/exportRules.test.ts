import { describe, expect, it } from 'vitest';
import { translate } from '../i18n';
import { DEFAULTS } from '../stores/settingsRecord';
import type { FormatName } from '../protocol';
import type { RangePreset } from '../stores/app';
import {
  channelCardLines,
  composeBounds,
  composeExportTime,
  groupThousands,
  isFixedNameForMany,
  optionTags,
  parseIdList,
  presetFields,
  rangeErrorKey,
  withFormatExtension,
} from './exportRules';

describe('composeExportTime', () => {
  it.each([
    ['2024/2/29', '', '2024/02/29 00:00:00'],
    ['2024/02/01', '7:5', '2024/02/01 07:05:00'],
    ['2024/02/01', '23:59:59', '2024/02/01 23:59:59'],
    ['2024/02/01', 'noon', '2024/02/01 00:00:00'],
    ['2024/02/01', '24:00', null],
    ['2024/02/01', '12:60', null],
    ['2024/2/30', '', null],
    ['2023/02/29', '', null],
    ['2024/4/31', '', null],
    ['24/04/01', '', null],
    [' 2024/4/1 ', ' 1:2:3 ', '2024/04/01 01:02:03'],
  ])('%j with %j gives %j', (date, time, expected) => {
    expect(composeExportTime(date, time)).toBe(expected);
  });
});

describe('the range', () => {
  const fields = (start: string, startTime: string, end: string, endTime: string) => ({
    start,
    startTime,
    end,
    endTime,
  });

  it.each([
    [fields('2024/13/01', '', '2024/05/01', ''), 'home.toast.range.startDate'],
    [fields('', '', '2024/05/32', ''), 'home.toast.range.endDate'],
    [fields('2024/05/01', '25:00', '2024/05/01', ''), 'home.toast.range.startTime'],
    [fields('2024/05/01', '', '2024/05/01', 'late'), 'home.toast.range.endTime'],
    [fields('2024/05/01', '', '', ''), 'home.toast.range.missingEnd'],
    [fields('2024/05/02', '', '2024/05/01', ''), 'home.toast.range.startAfterEnd'],
    // Times are not compared: the same day with a later start passes.
    [fields('2024/05/01', '18:00:00', '2024/05/01', '08:00:00'), null],
    [fields('2024/05/01', '', '2024/05/01', ''), null],
    [fields('', '', '2024/05/01', '7:5'), null],
    // The first failure wins: a bad start date before a missing end.
    [fields('x', '', '', ''), 'home.toast.range.startDate'],
  ])('%j reads %j', (range, expected) => {
    expect(rangeErrorKey(range)).toBe(expected);
  });

  it('composes bounds from the fields, and 24 hours before now without a start date', () => {
    const now = new Date(2024, 4, 10, 15, 30, 45);
    expect(composeBounds(fields('2024/05/01', '', '2024/05/01', ''), now)).toEqual({
      after: '2024/05/01 00:00:00',
      before: '2024/05/01 00:00:00',
    });
    expect(composeBounds(fields('', '', '2024/05/10', '7:5'), now)).toEqual({
      after: '2024/05/09 15:30:45',
      before: '2024/05/10 07:05:00',
    });
    expect(composeBounds(fields('', '', '2024/05/10', '24:00'), now)).toBeNull();
  });

  it.each([
    ['1d', '2024/05/09', '15:30:45'],
    ['7d', '2024/05/03', '15:30:45'],
    ['30d', '2024/04/10', '15:30:45'],
    ['month', '2024/05/01', '00:00:00'],
    ['year', '2024/01/01', '00:00:00'],
  ] satisfies Array<[RangePreset, string, string]>)('the preset %s starts on %s at %s and ends now', (preset, start, startTime) => {
    const now = new Date(2024, 4, 10, 15, 30, 45);
    expect(presetFields(preset, now)).toEqual({
      start,
      startTime,
      end: '2024/05/10',
      endTime: '15:30:45',
    });
  });

  it('leaves the fields alone for "custom"', () => {
    expect(presetFields('custom', new Date())).toBeNull();
  });
});

describe('the output path', () => {
  it.each([
    ['/out/chat.txt', 'JSON', '/out/chat.json'],
    ['/out/chat', 'JSON', '/out/chat'],
    ['/out/', 'JSON', '/out/'],
    ['/out/chat.tar.gz', 'JSON', '/out/chat.tar.json'],
    ['/out/chat.', 'CSV', '/out/chat..csv'],
    ['/out/%C.html', 'Text', '/out/%C.txt'],
    ['/out/chat.backup-2', 'HTML (Dark)', '/out/chat.backup-2.html'],
    ['C:\\out\\chat.txt', 'HTML (Light)', 'C:\\out\\chat.html'],
    ['', 'CSV', ''],
  ] satisfies Array<[string, FormatName, string]>)('%j with the format %s becomes %j', (path, format, expected) => {
    expect(withFormatExtension(path, format)).toBe(expected);
  });

  it.each([
    ['/out/%G.html', 2, true],
    ['/out/%C.html', 2, false],
    ['/out/%p-%G.html', 3, false],
    ['/out', 2, false],
    ['/out/chat.html', 1, false],
    ['C:\\out\\x.json', 2, true],
  ])('%j for %i targets warns of a fixed name: %s', (path, count, expected) => {
    expect(isFixedNameForMany(path, count)).toBe(expected);
  });
});

describe('targets and summaries', () => {
  it('reads manual ids: 15 to 25 digits, split on blanks, commas and semicolons, unique', () => {
    expect(
      parseIdList('123456789012345678, 123456789012345678;98765432109876543\n12 abc 1234567890123456789012345'),
    ).toEqual(['123456789012345678', '98765432109876543', '1234567890123456789012345']);
  });

  it.each([
    [0, '0'],
    [999, '999'],
    [1234, '1,234'],
    [1234567, '1,234,567'],
  ])('groups %i as %s', (count, expected) => {
    expect(groupThousands(count)).toBe(expected);
  });

  const general = { name: 'general', guildName: 'Guild' };
  const random = { name: 'random', guildName: 'Guild' };
  it.each([
    [[], 0, ['Discord', 'No channel selected', 'Click to choose the channels to export']],
    [[], 2, ['Discord', '2 channel(s) specified manually', '2 channel ID(s) specified manually']],
    [[general], 0, ['Guild', 'general', 'Guild · general']],
    [[general], 1, ['Guild', 'general', 'Guild · general + 1 manual']],
    [[general, random], 0, ['Guild', 'general、random', '2 channels selected · exporting in parallel']],
    [[general, random], 3, ['Guild', 'general、random', '2 channels selected + 3 manual · exporting in parallel']],
  ])('the channel card for %j and %i manual ids', (selected, manual, lines) => {
    expect(channelCardLines(selected, manual, translate)).toEqual(lines);
  });

  it('lists the options summary in its order, and nothing for the defaults', () => {
    expect(optionTags(DEFAULTS)).toEqual([]);
    const tags = optionTags({
      ...DEFAULTS,
      partitionMode: 'size',
      partitionValue: '10mb',
      messageFilter: ' has:image ',
      reverseOrder: true,
      reuseAssets: true,
      locale: 'de-DE',
      threadInclusionMode: 'All',
      assetsDirPath: '/media',
    });
    expect(tags.map((tag) => translate(tag.key, tag.values))).toEqual([
      'Partition 10mb',
      'Filter rules',
      'Reverse order',
      'Reuse media',
      'Locale de-DE',
      'Threads All',
      'Custom assets directory',
    ]);
  });
});
