import { describe, expect, it } from 'vitest';
import { listText, setLanguage, translate } from '../i18n';
import { DEFAULTS } from '../stores/settingsRecord';
import type { FormatName, OptionSet } from '../protocol';
import type { RangePreset } from '../stores/app';
import {
  channelCardLines,
  composeBounds,
  composeExportTime,
  isFixedNameForMany,
  normalizeDateText,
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
    // As the command line takes dates: "-" separates as "/" does, but not mixed with it.
    ['2026-12-10', '', '2026/12/10 00:00:00'],
    ['2026-1-5', '8:30', '2026/01/05 08:30:00'],
    ['2026-02-29', '', null],
    ['2026-12/10', '', null],
  ])('%j with %j gives %j', (date, time, expected) => {
    expect(composeExportTime(date, time)).toBe(expected);
  });
});

describe('normalizeDateText', () => {
  it.each([
    ['2026-12-10', '2026/12/10'],
    ['2026/1/5', '2026/01/05'],
    [' 2024-2-29 ', '2024/02/29'],
    ['2023-02-29', '2023-02-29'],
    ['10.12.2026', '10.12.2026'],
    ['', ''],
  ])('%j is kept as %j', (text, expected) => {
    expect(normalizeDateText(text)).toBe(expected);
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
  ] satisfies Array<[RangePreset, string, string]>)(
    'the preset %s starts on %s at %s and ends now',
    (preset, start, startTime) => {
      const now = new Date(2024, 4, 10, 15, 30, 45);
      expect(presetFields(preset, now)).toEqual({
        start,
        startTime,
        end: '2024/05/10',
        endTime: '15:30:45',
      });
    },
  );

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
  const id1 = '123456789012345678';
  const id2 = '98765432109876543';
  const id3 = '1234567890123456789012345';
  it.each([
    ['blanks, commas and semicolons', `${id1}, ${id1};${id2}\n${id3}`, [id1, id2, id3], []],
    ['Chinese and Japanese commas', `${id1}，${id2}、${id3}`, [id1, id2, id3], []],
    ['the Arabic comma and the full-width semicolon', `${id1}، ${id2}；${id3}`, [id1, id2, id3], []],
    ['text that is no id, each once', `${id1} 12 abc 12 ${id2}x`, [id1], ['12', 'abc', `${id2}x`]],
    ['nothing', ' ，、 ', [], []],
  ])('reads manual ids separated by %s', (_, text, ids, notIds) => {
    expect(parseIdList(text)).toEqual({ ids, notIds });
  });

  const general = { name: 'general', guildName: 'Guild' };
  const random = { name: 'random', guildName: 'Guild' };
  it.each([
    [[], 0, ['Discord', 'No channel selected', 'Click to choose the channels to export']],
    [[], 2, ['Discord', '2 channels specified manually', '2 channel IDs specified manually']],
    [[], 1, ['Discord', '1 channel specified manually', '1 channel ID specified manually']],
    [[general], 0, ['Guild', 'general', 'Guild · general']],
    [[general], 1, ['Guild', 'general', 'Guild · general + 1 manual']],
    [[general, random], 0, ['Guild', 'general and random', '2 channels selected · exporting in parallel']],
    [[general, random], 3, ['Guild', 'general and random', '2 channels selected + 3 manual · exporting in parallel']],
  ])('the channel card for %j and %i manual ids', (selected, manual, lines) => {
    expect(channelCardLines(selected, manual, translate, listText)).toEqual(lines);
  });

  it('joins channel names as the interface language joins a list', async () => {
    await setLanguage('de');
    try {
      expect(channelCardLines([general, random, general], 0, translate, listText)[1]).toBe(
        'general, random und general',
      );
    } finally {
      await setLanguage('en');
    }
  });

  it('lists the options summary in its order, and nothing for the defaults', () => {
    expect(optionTags(DEFAULTS, translate)).toEqual([]);
    const options: OptionSet = {
      ...DEFAULTS,
      partitionMode: 'size',
      partitionValue: '10mb',
      messageFilter: ' has:image ',
      reverseOrder: true,
      reuseAssets: true,
      locale: 'de-DE',
      threadInclusionMode: 'All',
      assetsDirPath: '/media',
    };
    expect(optionTags(options, translate).map((tag) => tag.text)).toEqual([
      'Partition 10mb',
      'Filter rules',
      'Reverse order',
      'Reuse media',
      'Locale de-DE',
      'Threads All',
      'Custom assets directory',
    ]);
  });

  it('writes the thread mode and the partition count in the interface language', async () => {
    await setLanguage('de');
    try {
      const options: OptionSet = {
        ...DEFAULTS,
        partitionMode: 'count',
        partitionValue: '1000',
        threadInclusionMode: 'Active',
      };
      expect(optionTags(options, translate).map((tag) => tag.text)).toEqual([
        'Aufteilen alle 1.000 Nachrichten',
        'Threads Nur aktive',
      ]);
    } finally {
      await setLanguage('en');
    }
  });
});
