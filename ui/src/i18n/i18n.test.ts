import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { computed } from 'vue';
import * as catalogue from './index';
import { LANGUAGES, TABLE_CODES, detectSystemLanguage, textDirection, toBcp47 } from './index';
import en from './locales/en';
import zhCN from './locales/zh_CN';

// The codes of the tables present in locales/, as the table check finds them.
const presentCodes = Object.keys(import.meta.glob(['./locales/*.ts', '!./locales/*.test.ts'])).map((path) =>
  path.slice(path.lastIndexOf('/') + 1, -'.ts'.length),
);

/** A fresh catalogue: English current, no table but English loaded. */
async function freshCatalogue(): Promise<typeof catalogue> {
  vi.resetModules();
  return import('./index');
}

describe('LANGUAGES', () => {
  it('lists the 25 selectable languages in the drop-down order, with their own names', () => {
    expect(LANGUAGES.map((language) => `${language.code} ${language.label}`)).toEqual([
      'en English',
      'zh_CN 简体中文',
      'zh_TW 繁體中文',
      'ja 日本語',
      'ko 한국어',
      'es Español',
      'pt_BR Português (Brasil)',
      'pt Português',
      'de Deutsch',
      'fr Français',
      'it Italiano',
      'pl Polski',
      'ru Русский',
      'tr Türkçe',
      'vi Tiếng Việt',
      'id Bahasa Indonesia',
      'th ภาษาไทย',
      'hi हिन्दी',
      'ar العربية',
      'bn বাংলা',
      'jv Basa Jawa',
      'pa ਪੰਜਾਬੀ',
      'ta தமிழ்',
      'te తెలుగు',
      'ur اردو',
    ]);
  });

  it('offers every table code but those used only when stored', () => {
    const offered = new Set<string>(LANGUAGES.map((language) => language.code));
    expect(TABLE_CODES.filter((code) => !offered.has(code))).toEqual([
      'uk',
      'nl',
      'sv',
      'da',
      'fi',
      'cs',
      'el',
      'he',
      'ro',
    ]);
  });
});

describe('detectSystemLanguage', () => {
  it.each([
    // Chinese: Traditional by script or by region, Simplified otherwise.
    ['zh-Hant-HK', 'zh_TW'],
    ['zh-TW', 'zh_TW'],
    ['zh-HK', 'zh_TW'],
    ['zh-MO', 'zh_TW'],
    ['zh-Hant', 'zh_TW'],
    ['zh_Hant_CN', 'zh_TW'],
    ['zh-Hans-TW', 'zh_TW'],
    ['zh-yue-HK', 'zh_TW'],
    ['zh', 'zh_CN'],
    ['zh-Hans', 'zh_CN'],
    ['zh-SG', 'zh_CN'],
    ['zh-CN', 'zh_CN'],
    ['zh-cmn-Hans-CN', 'zh_CN'],
    // Portuguese: Brazil or the rest.
    ['pt-BR', 'pt_BR'],
    ['PT_br', 'pt_BR'],
    ['pt', 'pt'],
    ['pt-PT', 'pt'],
    ['pt-AO', 'pt'],
    // The base language when it is selectable, English otherwise.
    ['en_GB', 'en'],
    ['en-US', 'en'],
    ['fr-CA', 'fr'],
    ['de-1996', 'de'],
    ['JA-jp', 'ja'],
    ['ar-EG', 'ar'],
    ['pa-Guru-IN', 'pa'],
    ['jv', 'jv'],
    ['uk-UA', 'en'],
    ['ro-RO', 'en'],
    ['he-IL', 'en'],
    ['nl', 'en'],
    ['xx-YY', 'en'],
    // Empty and surrounded by blanks.
    ['', 'en'],
    ['   ', 'en'],
    ['  de-DE\n', 'de'],
    [undefined, 'en'],
    [null, 'en'],
  ])('%j gives %s', (tag, expected) => {
    expect(detectSystemLanguage(tag)).toBe(expected);
  });

  it.each(LANGUAGES.map((language) => [toBcp47(language.code), language.code]))(
    'the tag %s of a selectable language gives that language',
    (tag, code) => {
      expect(detectSystemLanguage(tag)).toBe(code);
      expect(detectSystemLanguage(tag.toUpperCase())).toBe(code);
    },
  );
});

describe('toBcp47', () => {
  it.each([
    ['zh_CN', 'zh-CN'],
    ['zh_TW', 'zh-TW'],
    ['pt_BR', 'pt-BR'],
    ['en', 'en'],
    ['he', 'he'],
    ['a_b_c', 'a-b_c'],
  ])('%s gives %s', (code, tag) => {
    expect(toBcp47(code)).toBe(tag);
  });
});

describe('textDirection', () => {
  it.each(TABLE_CODES.map((code) => [code, ['ar', 'he', 'ur'].includes(code) ? 'rtl' : 'ltr']))(
    '%s is written %s',
    (code, direction) => {
      expect(textDirection(code)).toBe(direction);
    },
  );
});

describe('translate', () => {
  it.each([
    ['account.ok.connected', { name: 'Ann' }, 'Connected: Ann'],
    ['home.channel.multi', { count: 3, extra: '' }, '3 channels selected · exporting in parallel'],
    ['home.channel.extra', { count: 2 }, ' + 2 manual'],
    ['account.connected.loaded', { guilds: '1 server', channels: '12 channels' }, '1 server · 12 channels loaded'],
    ['home.export.done', { count: 1234 }, '✓ Export complete · 1,234 messages written'],
    ['home.export.done', { count: 1 }, '✓ Export complete · 1 message written'],
    // A count given as text chooses the form by its number; without a count, "other" is shown.
    ['home.toast.done', { count: '1' }, 'Export complete: 1 file'],
    ['home.toast.done', undefined, 'Export complete: {count} files'],
    // Values are text as they are: no escaping, no replacement patterns, no second pass.
    ['account.ok.connected', { name: '<b>$&</b>' }, 'Connected: <b>$&</b>'],
    ['drawer.step2.tip', { name: '{count}', count: 4 }, '{count} · 4 selected in this server'],
    // A placeholder without a value stays; a value without a placeholder changes nothing.
    ['drawer.step2.tip', { count: 4 }, '{name} · 4 selected in this server'],
    ['common.cancel', { count: 4 }, 'Cancel'],
    ['account.ok.connected', undefined, 'Connected: {name}'],
    // The engine's texts by their keys.
    ['run.retrying', { attempt: 2, max: 3 }, 'connection lost, retrying 2/3'],
  ] as const)('%s with %j reads %j', (key, values, expected) => {
    expect(catalogue.translate(key, values)).toBe(expected);
  });

  it.each(['no.such.key', 'toString', '__proto__', 'constructor', ''])(
    'gives a key that no table has, %j, as it is',
    (key) => {
      expect(catalogue.translate(key)).toBe(key);
    },
  );

  it('is the short t of the screens', () => {
    expect(catalogue.t).toBe(catalogue.translate);
  });
});

// How counts read in the languages of the plural test: each row is a count and its texts.
describe.each([
  {
    code: 'en',
    key: 'home.export.warnings',
    texts: ['0 warnings', '1 warning', '2 warnings', '5 warnings', '21 warnings', '1,234 warnings'],
  },
  {
    code: 'de',
    key: 'drawer.step1.channelCount',
    texts: ['0 Kanäle', '1 Kanal', '2 Kanäle', '5 Kanäle', '21 Kanäle', '1.234 Kanäle'],
  },
  {
    code: 'ru',
    key: 'drawer.step1.channelCount',
    texts: ['0 каналов', '1 канал', '2 канала', '5 каналов', '21 канал', '1\u00a0234 канала'],
  },
  {
    code: 'pl',
    key: 'home.toast.done',
    texts: [
      'Eksport zakończony: 0 plików',
      'Eksport zakończony: 1 plik',
      'Eksport zakończony: 2 pliki',
      'Eksport zakończony: 5 plików',
      'Eksport zakończony: 21 plików',
      'Eksport zakończony: 1234 pliki',
    ],
  },
  {
    code: 'ar',
    key: 'home.export.warnings',
    texts: ['0 تحذير', 'تحذير واحد', 'تحذيران', '5 تحذيرات', '21 تحذيرًا', '1,234 تحذيرًا'],
  },
  {
    code: 'ja',
    key: 'home.export.warnings',
    texts: ['0 件の警告', '1 件の警告', '2 件の警告', '5 件の警告', '21 件の警告', '1,234 件の警告'],
  },
])('counts in $code', ({ code, key, texts }) => {
  it.each([0, 1, 2, 5, 21, 1234].map((count, index) => [count, texts[index]] as const))(
    '%i reads %j',
    async (count, expected) => {
      const fresh = await freshCatalogue();
      await fresh.setLanguage(code);
      expect(fresh.translate(key, { count })).toBe(expected);
    },
  );
});

describe('numbers, lists and months in the interface language', () => {
  it.each([
    ['en', '1,234', 'general, random, and news', 'May 2024'],
    ['de', '1.234', 'general, random und news', 'Mai 2024'],
    ['ja', '1,234', 'general、random、news', '2024年5月'],
    ['ar', '1,234', 'general وrandom وnews', 'مايو 2024'],
  ])('%s writes %j, %j and %j', async (code, number, list, month) => {
    const fresh = await freshCatalogue();
    await fresh.setLanguage(code);
    expect(fresh.numberText(1234)).toBe(number);
    expect(fresh.listText(['general', 'random', 'news'])).toBe(list);
    expect(fresh.monthTitle(2024, 5)).toBe(month);
  });

  it('writes the counts inside an engine text as the language writes numbers', async () => {
    const fresh = await freshCatalogue();
    await fresh.setLanguage('de');
    const keyed = `\u001f${JSON.stringify({ key: 'run.recordsSkipped', values: { channel: '#a', count: '1234' } })}`;
    expect(fresh.engineText(keyed)).toBe(
      '#a: 1.234 Einträge ausgelassen, die keine Nachricht sind (oder keine ID haben)',
    );
    const single = `\u001f${JSON.stringify({ key: 'run.recordsSkipped', values: { channel: '#a', count: '1' } })}`;
    expect(fresh.engineText(single)).toContain('1 Eintrag ausgelassen, der keine Nachricht ist');
  });
});

describe('the right-to-left tables', () => {
  // The mirrored header puts the account chip at the top left.
  it.each([
    ['ar', /يسار|يسرى/, /يمين|يمنى/],
    ['he', /שמאל/, /ימנ|ימין/],
    ['ur', /بائیں/, /دائیں/],
  ])('%s places the account chip on the left', async (code, left, right) => {
    const table = ((await import(`./locales/${code}.ts`)) as { default: Record<string, string> }).default;
    for (const key of ['home.empty.desc', 'help.start.step1d', 'help.faq.connect.a']) {
      expect(table[key], key).toMatch(left);
      expect(table[key], key).not.toMatch(right);
    }
  });
});

describe('the range row', () => {
  // "From [start] to To [end]": the word between the fields must not repeat the end's label.
  it.each(presentCodes)('in %s does not say its end twice', async (code) => {
    const table = ((await import(`./locales/${code}.ts`)) as { default: Record<string, string> }).default;
    expect(table['home.range.to']!.toLowerCase()).not.toBe(table['home.range.end']!.toLowerCase());
  });
});

describe('the simplified Chinese table', () => {
  it('names the thread setting as the settings screen does', () => {
    expect(zhCN['discovery.forumNotExportable']).toContain(`「${zhCN['settings.content.thread']}」`);
  });
});

describe('engineText', () => {
  // As the engine hands its texts over: a mark, then key and values; values may be texts in turn.
  const keyed = (key: string, values: Record<string, string> = {}): string =>
    `\u001f${JSON.stringify({ key, values })}`;
  const failed = keyed('run.channelFailed', {
    channel: '{message} #general',
    message: keyed('status.serviceError', { status: '503' }),
  });

  it('renders a keyed text and the texts in its values in the current language', async () => {
    const fresh = await freshCatalogue();
    expect(fresh.engineText(failed)).toBe('{message} #general: Discord service error (503).');
    await fresh.setLanguage('zh_CN');
    expect(fresh.engineText(failed)).toBe('{message} #general：Discord 服务异常（503）。');
    expect(fresh.engineText(keyed('run.outputPathMissing'))).toBe('请先设置输出路径。');
  });

  it.each([
    ['a system message', 'No space left on device'],
    ['a mark before no object', '\u001fnot json'],
    ['an object without a key', '\u001f{"values":{}}'],
    ['an empty text', ''],
  ])('shows %s as it is', async (_, text) => {
    expect((await freshCatalogue()).engineText(text)).toBe(text);
  });

  it('keeps the words before a keyed text', async () => {
    const fresh = await freshCatalogue();
    expect(fresh.engineText(`Export: ${keyed('run.nothingToExport')}`)).toBe('Export: No channel to export.');
  });
});

describe('errorText', () => {
  // A command's failure as `invoke` rejects with it: key and values, a value being keyed in turn.
  class KeyedError extends Error {
    constructor(
      readonly key: string,
      readonly values: Record<string, unknown>,
    ) {
      super(JSON.stringify({ key, values }));
    }
  }
  const notOpened = new KeyedError('file.openFolderFailed', {
    message: { key: 'file.pathNotAbsolute', values: { path: 'x{message}.html' } },
  });

  it('puts a command failure into words in the current language, the text it quotes too', async () => {
    const fresh = await freshCatalogue();
    expect(fresh.errorText(notOpened)).toBe('Cannot open the folder: Not an absolute path: x{message}.html');
    await fresh.setLanguage('zh_CN');
    expect(fresh.errorText(notOpened)).toBe('打开文件夹失败：不是绝对路径：x{message}.html');
    await fresh.setLanguage('de');
    expect(fresh.errorText(notOpened)).toBe(
      'Der Ordner kann nicht geöffnet werden: Kein absoluter Pfad: x{message}.html',
    );
  });

  it.each([
    ['a plain error', new Error('No space left on device'), 'No space left on device'],
    ['a thrown text', 'offline', 'offline'],
    ['nothing', undefined, ''],
  ])('shows %s by its text', async (_, error, text) => {
    expect((await freshCatalogue()).errorText(error)).toBe(text);
  });
});

describe('setLanguage', () => {
  beforeEach(() => {
    document.documentElement.removeAttribute('lang');
    document.documentElement.removeAttribute('dir');
  });
  afterEach(() => {
    vi.restoreAllMocks();
  });

  it('starts in English', async () => {
    const { currentLanguage, translate } = await freshCatalogue();
    expect(currentLanguage.value).toBe('en');
    expect(translate('common.cancel')).toBe('Cancel');
  });

  it('makes simplified Chinese current, with its texts and the document language', async () => {
    const { currentLanguage, setLanguage, translate } = await freshCatalogue();
    await setLanguage('zh_CN');
    expect(currentLanguage.value).toBe('zh_CN');
    expect(translate('common.cancel')).toBe(zhCN['common.cancel']);
    expect(translate('home.toast.done', { count: 2 })).toBe('导出完成：共 2 个文件');
    expect(translate('run.channelFailed', { channel: '#a', message: 'x' })).toBe('#a：x');
    expect(document.documentElement.lang).toBe('zh-CN');
    expect(document.documentElement.dir).toBe('ltr');
  });

  it('re-renders what was looked up when the language changes', async () => {
    const { setLanguage, translate } = await freshCatalogue();
    const label = computed(() => translate('common.cancel'));
    expect(label.value).toBe('Cancel');
    await setLanguage('zh_CN');
    expect(label.value).toBe('取消');
    await setLanguage('en');
    expect(label.value).toBe('Cancel');
  });

  it.each(presentCodes)('makes the %s table current, with lang and dir', async (code) => {
    const { currentLanguage, setLanguage, translate } = await freshCatalogue();
    const table = (await import(`./locales/${code}.ts`)) as { default: Record<string, string> };
    await setLanguage(code);
    expect(currentLanguage.value).toBe(code);
    expect(translate('nav.settings')).toBe(table.default['nav.settings']);
    expect(document.documentElement.lang).toBe(toBcp47(code));
    expect(document.documentElement.dir).toBe(textDirection(code));
  });

  it('shows Romanian for a stored "ro" when its table exists, else English', async () => {
    const { currentLanguage, setLanguage } = await freshCatalogue();
    await setLanguage('ro');
    const expected = presentCodes.includes('ro') ? 'ro' : 'en';
    expect(currentLanguage.value).toBe(expected);
    expect(document.documentElement.lang).toBe(expected);
  });

  it.each(['xx', '', 'EN', 'zh-CN', 'zh_cn', 'zh_CN.ts'])(
    'shows English for %j, which names no table',
    async (preference) => {
      const { currentLanguage, setLanguage, translate } = await freshCatalogue();
      await setLanguage('zh_CN');
      await setLanguage(preference);
      expect(currentLanguage.value).toBe('en');
      expect(translate('common.cancel')).toBe(en['common.cancel']);
      expect(document.documentElement.lang).toBe('en');
      expect(document.documentElement.dir).toBe('ltr');
    },
  );

  it.each([
    ['zh-Hans-SG', 'zh_CN'],
    ['en-GB', 'en'],
    ['uk-UA', 'en'],
    ['', 'en'],
    ['fr-CA', presentCodes.includes('fr') ? 'fr' : 'en'],
    ['zh-Hant-HK', presentCodes.includes('zh_TW') ? 'zh_TW' : 'en'],
  ])('follows the system for "system": %j gives %s', async (tag, expected) => {
    vi.spyOn(navigator, 'language', 'get').mockReturnValue(tag);
    const { currentLanguage, setLanguage } = await freshCatalogue();
    await setLanguage('system');
    expect(currentLanguage.value).toBe(expected);
    expect(document.documentElement.lang).toBe(toBcp47(expected));
  });

  it('ends on the language of the last call when calls overlap', async () => {
    const { currentLanguage, setLanguage } = await freshCatalogue();
    const slower = setLanguage('zh_CN');
    const later = setLanguage('en');
    await Promise.all([slower, later]);
    expect(currentLanguage.value).toBe('en');
    expect(document.documentElement.lang).toBe('en');
  });
});
