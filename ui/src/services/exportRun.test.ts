import { beforeEach, describe, expect, it, vi } from 'vitest';

// A native side of which the test decides when answers and events come.
const handlers = new Map<string, Set<(payload: unknown) => void>>();
const invoke = vi.fn();
vi.mock('../native', () => ({
  invoke: (cmd: string, args?: unknown) => invoke(cmd, args),
  listen: (name: string, listener: (payload: unknown) => void) => {
    if (!handlers.has(name)) handlers.set(name, new Set());
    handlers.get(name)!.add(listener);
    return () => handlers.get(name)!.delete(listener);
  },
}));

const { cancelExport, runExport } = await import('./exportRun');
type Request = Parameters<typeof runExport>[0];

function emit(name: string, payload: unknown): void {
  for (const listener of handlers.get(name) ?? []) listener(payload);
}

const result = (files: string[]) => ({ files, count: 3, errors: [], warnings: [], cancelled: false });

describe('runExport', () => {
  beforeEach(() => {
    handlers.clear();
    invoke.mockReset();
  });

  it('follows its own run: events that come before the answer count, other runs do not', async () => {
    let answer: (value: unknown) => void = () => {};
    invoke.mockImplementation((cmd: string) =>
      cmd === 'start_export' ? new Promise((resolve) => (answer = resolve)) : Promise.resolve(null),
    );
    const seen: number[] = [];
    const run = runExport({} as Request, (progress) => seen.push(progress.percent));
    emit('export-progress', { exportId: 'mine', percent: 10, label: '', messages: 0, waiting: '' });
    emit('export-progress', { exportId: 'other', percent: 50, label: '', messages: 0, waiting: '' });
    answer({ exportId: 'mine' });
    await Promise.resolve();
    await Promise.resolve();
    emit('export-progress', { exportId: 'mine', percent: 60, label: '', messages: 0, waiting: '' });
    emit('export-result', { exportId: 'other', result: result(['/x']) });
    emit('export-result', { exportId: 'mine', result: result(['/out/a.txt']) });
    expect(await run).toEqual(result(['/out/a.txt']));
    expect(seen).toEqual([10, 60]);
    // The run no longer listens once it has its result.
    expect([...(handlers.get('export-progress') ?? [])]).toEqual([]);
  });

  it('rejects with the engine text when the run cannot start', async () => {
    invoke.mockRejectedValue(new Error('invalid export request: no token'));
    await expect(runExport({} as Request, () => {})).rejects.toThrow('invalid export request: no token');
  });

  it('cancels its run, also when asked before the run has its id', async () => {
    let answer: (value: unknown) => void = () => {};
    invoke.mockImplementation((cmd: string) =>
      cmd === 'start_export' ? new Promise((resolve) => (answer = resolve)) : Promise.resolve(null),
    );
    const run = runExport({} as Request, () => {});
    await cancelExport();
    expect(invoke).not.toHaveBeenCalledWith('cancel_export', expect.anything());
    answer({ exportId: 'r1' });
    await vi.waitFor(() => expect(invoke).toHaveBeenCalledWith('cancel_export', { exportId: 'r1' }));
    emit('export-result', { exportId: 'r1', result: { ...result([]), cancelled: true } });
    expect((await run).cancelled).toBe(true);
  });
});
