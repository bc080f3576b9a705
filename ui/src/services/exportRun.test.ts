import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { ExportHandle, ExportRequest } from '../protocol';
import { exportResultWith, fakeNative } from '../testing/fakeNative';

// A native side of which the test decides when answers and events come.
vi.mock('../native', () => import('../testing/fakeNative'));

const { cancelExport, runExport } = await import('./exportRun');

const REQUEST: ExportRequest = {
  selectedChannelIds: ['11'],
  format: 'Text',
  outputPath: '/out',
  after: '2024/01/01 00:00:00',
  before: '2024/02/01 00:00:00',
  locale: '',
  reverseOrder: false,
  formatMarkdown: false,
  messageFilter: '',
  partitionMode: 'none',
  partitionValue: '100',
  utcNormalization: false,
  rateLimit: 'Optimal',
  downloadAssets: false,
  reuseAssets: false,
  assetsDirPath: '',
  updateArchive: false,
  threadInclusionMode: 'None',
  parallelLimit: 4,
  scope: { scope: 'channels', manualChannelIds: '' },
};

const progress = (exportId: string, percent: number) => ({
  exportId,
  percent,
  label: '',
  messages: 0,
  waiting: '',
  channels: [],
  lookupWait: null,
});
const result = (files: string[]) => exportResultWith({ files, count: 3 });

// start_export answers when the test says so.
function startAnswersLater(): (handle: ExportHandle) => void {
  let answer: (handle: ExportHandle) => void = () => {};
  fakeNative.answer('start_export', () => new Promise<ExportHandle>((resolve) => (answer = resolve)));
  return (handle) => answer(handle);
}

describe('runExport', () => {
  beforeEach(() => {
    fakeNative.reset();
    fakeNative.answer('cancel_export', () => null);
  });

  it('follows its own run: events that come before the answer count, other runs do not', async () => {
    const answer = startAnswersLater();
    const seen: number[] = [];
    const run = runExport(REQUEST, (event) => seen.push(event.percent));
    fakeNative.emit('export-progress', progress('mine', 10));
    fakeNative.emit('export-progress', progress('other', 50));
    answer({ exportId: 'mine' });
    await Promise.resolve();
    await Promise.resolve();
    fakeNative.emit('export-progress', progress('mine', 60));
    fakeNative.emit('export-result', { exportId: 'other', result: result(['/x']) });
    fakeNative.emit('export-result', { exportId: 'mine', result: result(['/out/a.txt']) });
    expect(await run).toEqual(result(['/out/a.txt']));
    expect(seen).toEqual([10, 60]);
    expect(fakeNative.argsOf('start_export')).toEqual([{ request: REQUEST }]);
    // The run no longer listens once it has its result.
    expect(fakeNative.listenerCount('export-progress')).toBe(0);
    expect(fakeNative.listenerCount('export-result')).toBe(0);
  });

  it('rejects with the engine text when the run cannot start', async () => {
    await expect(runExport(REQUEST, () => {})).rejects.toThrow('no account connected on this page');
    expect(fakeNative.listenerCount('export-result')).toBe(0);
  });

  it('cancels its run, also when asked before the run has its id', async () => {
    const answer = startAnswersLater();
    const run = runExport(REQUEST, () => {});
    await cancelExport();
    expect(fakeNative.names()).not.toContain('cancel_export');
    answer({ exportId: 'r1' });
    await vi.waitFor(() => expect(fakeNative.argsOf('cancel_export')).toEqual([{ exportId: 'r1' }]));
    fakeNative.emit('export-result', { exportId: 'r1', result: { ...result([]), cancelled: true } });
    expect((await run).cancelled).toBe(true);
  });
});
