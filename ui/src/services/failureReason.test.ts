import { describe, expect, it } from 'vitest';
import { CommandError } from '../native';
import { failureReason } from './failureReason';

const commandError = (key: string, values: CommandError['values']) =>
  new CommandError({ key, values }, JSON.stringify({ key, values }));

describe('the reason of a failed command, for a notice that names the step', () => {
  it.each([
    [
      'a failure that quotes its cause gives the cause',
      commandError('file.pickerFailed', { message: { key: 'window.noPanel', values: {} } }),
      'no window to show the panel in',
    ],
    [
      'a cause that is a system description is shown as it is',
      commandError('file.openFolderFailed', {
        message: { key: 'description', values: { description: '/home/a/logs: no application for folders' } },
      }),
      '/home/a/logs: no application for folders',
    ],
    [
      'a failure with values of its own is said whole',
      commandError('file.listFailed', { path: '/x', message: 'denied' }),
      'Cannot read the folder (/x): denied',
    ],
    ['a plain native text loses its Chinese step', new Error('打开选择器失败: no display'), 'no display'],
    ['and keeps the path it names', new Error('打开文件夹失败 (/tmp/a): gone'), '/tmp/a: gone'],
    ['any other text stays whole', new Error('offline'), 'offline'],
  ])('%s', (_name, error, reason) => {
    expect(failureReason(error)).toBe(reason);
  });
});
