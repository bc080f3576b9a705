// The settings screen's rules: partition values on a mode switch, the parallel limit, the rate
// hint, the active-options summary, picker results, the failed-check row and the diagnostics
// report.
import { describe, expect, it } from 'vitest';
import type { OptionSet, PartitionMode } from '../protocol';
import { DEFAULTS } from '../stores/settingsRecord';
import {
  activeOptionLabels,
  diagnosticsRecord,
  diagnosticsText,
  failedCheckRow,
  maskedToken,
  parallelFromText,
  partitionValueAfterSwitch,
  pickedFolder,
  pickedOutputPath,
  rateHint,
  type DiagnosticsSource,
} from './settingsRules';

function options(overrides: Partial<OptionSet> = {}): OptionSet {
  return { ...DEFAULTS, ...overrides };
}

describe('partitionValueAfterSwitch', () => {
  it.each([
    // previous, chosen, value, result
    ['count', 'size', '10mb', '10mb'],
    ['size', 'count', '10mb', '100'],
    ['size', 'size', '250', '250'],
    ['none', 'size', '100', '10mb'],
    ['none', 'size', '', '10mb'],
    ['none', 'size', '  2.5 ', '10mb'],
    ['count', 'size', '500kb', '500kb'],
    ['count', 'size', '1.', '1.'],
    ['none', 'count', '100', '100'],
    ['none', 'count', '   ', '100'],
    ['size', 'count', '2.5', '2.5'],
    ['size', 'count', 'Ω5', '100'],
    ['count', 'count', 'abc', 'abc'],
    ['size', 'none', '10mb', '10mb'],
    ['count', 'none', '', ''],
  ] satisfies Array<[PartitionMode, PartitionMode, string, string]>)(
    '%s → %s with %j gives %j',
    (previous, mode, value, expected) => {
      expect(partitionValueAfterSwitch(previous, mode, value)).toBe(expected);
    },
  );

  it('count "10mb" → size keeps it, → count again gives "100"', () => {
    const asSize = partitionValueAfterSwitch('count', 'size', '10mb');
    expect(partitionValueAfterSwitch('size', 'count', asSize)).toBe('100');
  });
});

describe('parallelFromText', () => {
  it.each([
    ['0', 1],
    ['1', 1],
    ['3.7', 3],
    ['16', 16],
    ['40', 16],
    ['-5', 1],
    ['', 1],
    ['abc', 1],
    ['Infinity', 1],
    [' 8 ', 8],
  ])('%j → %d', (text, expected) => {
    expect(parallelFromText(text)).toBe(expected);
  });
});

describe('rateHint', () => {
  it.each([
    ['Optimal', 'settings.network.rate.optimal.hint'],
    ['Burst', 'settings.network.rate.burst.hint'],
    ['Disabled', 'settings.network.rate.disabled.hint'],
    ['Turbo', 'settings.network.rate.disabled.hint'],
    ['', 'settings.network.rate.disabled.hint'],
  ])('%j → %s', (mode, expected) => {
    expect(rateHint(mode)).toBe(expected);
  });
});

describe('activeOptionLabels', () => {
  it.each([
    [{}, ['home.adv.none']],
    [{ reverseOrder: true }, ['home.adv.reverse']],
    [{ reuseAssets: true }, ['home.adv.reuse']],
    [
      { reverseOrder: true, formatMarkdown: true, downloadAssets: true, reuseAssets: true, assetsDirPath: '/m' },
      ['home.adv.reverse', 'home.adv.markdown', 'home.adv.assets', 'home.adv.reuse', 'home.adv.assetsDir'],
    ],
    [{ assetsDirPath: ' ' }, ['home.adv.assetsDir']],
    [{ downloadAssets: true, utcNormalization: true, messageFilter: 'has:image' }, ['home.adv.assets']],
  ] as Array<[Partial<OptionSet>, string[]]>)('%j', (overrides, expected) => {
    expect(activeOptionLabels(options(overrides))).toEqual(expected);
  });
});

describe('picker results', () => {
  it.each([
    ['/home/ada/out', '/home/ada/out'],
    ['  /home/ada/out/  ', '/home/ada/out'],
    ['C:\\exports\\\\', 'C:\\exports'],
    ['/', '/'],
    ['   ', null],
    ['', null],
    [null, null],
    [['/a'], null],
  ])('output path %j → %j', (result, expected) => {
    expect(pickedOutputPath(result)).toBe(expected);
  });

  it.each([
    ['/media', '/media'],
    [['/first', '/second'], '/first'],
    [[], null],
    ['', null],
    [null, null],
    [undefined, null],
    [[42], null],
  ])('folder %j → %j', (result, expected) => {
    expect(pickedFolder(result)).toBe(expected);
  });
});

describe('failedCheckRow', () => {
  it.each([
    [new Error('network down'), 'network down'],
    ['plain text', 'plain text'],
    [undefined, ''],
  ])('%j', (error, message) => {
    expect(failedCheckRow('Check failed', error)).toEqual({
      name: 'Check failed',
      ok: false,
      status: 0,
      message,
      elapsedMs: 0,
      proxy: '',
    });
  });
});

describe('diagnostics report', () => {
  const source: DiagnosticsSource = {
    token: 'MTIzNDU2.secret.part',
    tokenType: 'bot',
    connected: true,
    guildCount: 2,
    channelCount: 7,
    selectedCount: 3,
    fmt: 'JSON',
    outputPath: '/out/%C.json',
    rangeStart: '2024/01/01',
    rangeEnd: '2024/02/01',
    settings: { ...options({ parallelLimit: 8 }), extraKey: 'kept' },
    theme: 'Dark',
    language: 'de',
  };
  const environment = { platform: 'MacIntel', userAgent: 'WebKit/605', systemLanguage: 'de-DE' };
  const texts = { tokenUnset: '(not set)', rangeUnlimited: 'unlimited' };

  it.each([
    ['MTIzNDU2.secret.part', 'MTIzND…'],
    ['abc', 'abc…'],
    ['', '(not set)'],
  ])('token %j is shown as %j', (token, shown) => {
    expect(maskedToken(token, '(not set)')).toBe(shown);
  });

  it('lists its fields in order, with the secret part of the token left out', () => {
    const record = diagnosticsRecord(source, environment, texts);
    expect(Object.keys(record)).toEqual([
      'token',
      'tokenType',
      'connected',
      'guilds',
      'channels',
      'selected',
      'format',
      'outputPath',
      'range',
      'settings',
      'theme',
      'language',
      'platform',
      'userAgent',
      'systemLanguage',
    ]);
    expect(record).toMatchObject({
      token: 'MTIzND…',
      tokenType: 'bot',
      guilds: 2,
      channels: 7,
      selected: 3,
      format: 'JSON',
      range: ['2024/01/01', '2024/02/01'],
      platform: 'MacIntel',
      systemLanguage: 'de-DE',
    });
    expect(record.settings).toEqual(source.settings);
    expect(diagnosticsText(record)).not.toContain('secret');
  });

  it.each([
    [{ rangeStart: '', rangeEnd: '' }, ['unlimited', '']],
    [{ rangeStart: '', rangeEnd: '2024/02/01' }, ['unlimited', '2024/02/01']],
  ])('an open range %j reads %j', (range, expected) => {
    expect(diagnosticsRecord({ ...source, ...range }, environment, texts).range).toEqual(expected);
  });

  it('is written as JSON indented by two spaces', () => {
    const text = diagnosticsText(diagnosticsRecord(source, environment, texts));
    const lines = text.split('\n');
    expect(lines[1]).toBe('  "token": "MTIzND…",');
    expect(text).toContain('\n    "parallelLimit": 8,');
    expect(JSON.parse(text)).toEqual(diagnosticsRecord(source, environment, texts));
  });
});
