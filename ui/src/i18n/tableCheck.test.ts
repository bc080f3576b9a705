import { describe, expect, it } from 'vitest';
import {
  addresses,
  chineseTextProblems,
  entryProblems,
  hasMarkup,
  markupProblems,
  parseEngineTexts,
  placeholders,
} from './tableCheck';

describe('placeholders', () => {
  it.each([
    ['no placeholder', []],
    ['{count} of {count} in {name}', ['count', 'count', 'name']],
    ['{guilds} servers · {channels} channels', ['channels', 'guilds']],
    ['{ count } {1} {} {{year}}', ['year']],
  ])('of %j are %j', (text, expected) => {
    expect(placeholders(text)).toEqual(expected);
  });
});

describe('markupProblems', () => {
  const english = 'A <b>bold</b> word, <code>code</code> and <a href="https://x.test/a">a link</a>';
  it.each([
    ['the same tags and link', 'Ein <b>fettes</b> Wort, <code>Code</code>, <a href="https://x.test/a">Link</a>', 0],
    ['fewer tags of the same kinds', 'Nur <code>Code</code> und <a href="https://x.test/a">Link</a>', 0],
    ['an unclosed tag', 'Ein <b>fettes Wort, <a href="https://x.test/a">Link</a>', 1],
    ['a tag closed by another', 'Ein <b>fettes</code> Wort <a href="https://x.test/a">Link</a>', 2],
    ['a closing tag without opening', 'Ein fettes</b> Wort <a href="https://x.test/a">Link</a>', 1],
    ['tags crossing', '<b><code>x</b></code> <a href="https://x.test/a">Link</a>', 2],
    ['a tag English does not use', '<i>x</i> <a href="https://x.test/a">Link</a>', 2],
    ['a stray angle bracket', 'x < y <a href="https://x.test/a">Link</a>', 1],
    ['a changed link', '<a href="https://x.test/b">Link</a>', 1],
    ['a lost link', 'kein Link', 1],
    ['a doubled link', '<a href="https://x.test/a">1</a> <a href="https://x.test/a">2</a>', 1],
  ])('counts the problems of %s', (_, text, count) => {
    expect(markupProblems(text, english)).toHaveLength(count);
  });
});

describe('hasMarkup', () => {
  it.each([
    ['plain', false],
    ['Edit →', false],
    ['1 < 2 > 0', false],
    ['a <strong>b</strong>', true],
    ['<a href="x">y</a>', true],
    ['</code>', true],
  ])('%j: %s', (text, expected) => {
    expect(hasMarkup(text)).toBe(expected);
  });
});

describe('addresses', () => {
  it.each([
    ['none here', []],
    ['Visit https://quillbox.app/extension', ['https://quillbox.app/extension']],
    ['<a href="https://discord.com/app">app</a>, https://a.test/x.', ['https://discord.com/app', 'https://a.test/x']],
    ['扩展：https://a.test/x。', ['https://a.test/x']],
  ])('of %j are %j', (text, expected) => {
    expect(addresses(text)).toEqual(expected);
  });
});

describe('parseEngineTexts', () => {
  it('reads each entry, joining adjacent literals and undoing escapes', () => {
    const source = `
const UserText kUserTexts[] = {
    {UserTextId::One, "a.one", "第一 {id}", "First {id}"},
    {UserTextId::Two, "a.two",
     "第二", "Second line, "
     "continued with \\"quotes\\""},
};`;
    expect(parseEngineTexts(source)).toEqual([
      { key: 'a.one', wording: '第一 {id}', english: 'First {id}' },
      { key: 'a.two', wording: '第二', english: 'Second line, continued with "quotes"' },
    ]);
  });

  it('refuses an entry that does not have three texts', () => {
    expect(() => parseEngineTexts('{UserTextId::X, "k", "only one"}')).toThrow(/k: 2 fields/);
  });
});

describe('entryProblems', () => {
  const english = { one: '{count} file in {name}', other: '{count} files in {name}' };
  it.each([
    ['English plural forms in English', 'en', english, 0],
    [
      'the four Russian categories',
      'ru',
      {
        one: '{count} файл в {name}',
        few: '{count} файла в {name}',
        many: '{count} файлов в {name}',
        other: '{count} файла в {name}',
      },
      0,
    ],
    ['a Russian category missing', 'ru', { one: '{count} файл в {name}', other: '{count} файла в {name}' }, 1],
    ['a category the language lacks', 'ja', { one: '{name} の {count} 件', other: '{name} の {count} 件' }, 1],
    ['one text where English has forms', 'de', '{count} Dateien in {name}', 1],
    ['a form without {name}', 'de', { one: '{count} Datei', other: '{count} Dateien in {name}' }, 1],
    [
      'Arabic "two" without {count}, it holds 2 alone',
      'ar',
      {
        zero: '{count} ملف في {name}',
        one: 'ملف واحد في {name}',
        two: 'ملفان في {name}',
        few: '{count} ملفات في {name}',
        many: '{count} ملفًا في {name}',
        other: '{count} ملف في {name}',
      },
      0,
    ],
    [
      'Russian "one" without {count}, it also holds 21',
      'ru',
      {
        one: 'файл в {name}',
        few: '{count} файла в {name}',
        many: '{count} файлов в {name}',
        other: '{count} файла в {name}',
      },
      1,
    ],
    ['an empty form', 'de', { one: '', other: '{count} Dateien in {name}' }, 1],
  ])('counts the problems of %s', (_, code, entry, count) => {
    expect(entryProblems(entry, english, code)).toHaveLength(count);
  });

  it('holds a plain text to the English placeholders', () => {
    expect(entryProblems('Hallo {name}', 'Hello {name}', 'de')).toEqual([]);
    expect(entryProblems('Hallo', 'Hello {name}', 'de')).toHaveLength(1);
    expect(entryProblems({ other: 'Hallo {name}' }, 'Hello {name}', 'de')).toHaveLength(1);
  });
});

describe('chineseTextProblems', () => {
  it.each([
    ['请先设置输出路径。', 0],
    ['Discord 服务异常（{status}）。', 0],
    ['连接中断，正在重试 {attempt}/{max}', 0],
    ['The export time error.', 2],
    ['非法 HTTP 方法: invalid HTTP method', 2],
    ['创建目录失败 ({path}): {message}', 1],
    ['Token 无效或已过期。', 0],
  ])('of %j: %i', (text, count) => {
    expect(chineseTextProblems(text)).toHaveLength(count);
  });
});
