// invoke in a page of `serve`: a command's failure comes back as its key and values.
import { afterEach, beforeAll, expect, test, vi } from 'vitest';

let native: typeof import('./native');

beforeAll(async () => {
  const meta = document.createElement('meta');
  meta.name = 'quillbox-host';
  meta.content = 'serve';
  document.head.append(meta);
  native = await import('./native');
});

afterEach(() => {
  vi.unstubAllGlobals();
});

function answer(status: number, body: string): void {
  vi.stubGlobal(
    'fetch',
    vi.fn(async () => new Response(body, { status })),
  );
}

test('a failed command rejects with its key and values, nested ones kept whole', async () => {
  const failure = {
    key: 'file.openFolderFailed',
    values: { message: { key: 'file.pathNotAbsolute', values: { path: 'x.html' } } },
  };
  answer(400, JSON.stringify(failure));
  const rejected = await native.invoke('open_dir', { path: 'x.html' }).catch((error: unknown) => error);
  expect(rejected).toBeInstanceOf(native.CommandError);
  expect(rejected).toMatchObject(failure);
});

test('a refusal that is no keyed text stays a plain error', async () => {
  answer(403, 'a call needs a JSON body and its page');
  const rejected = await native.invoke('get_home_dir').catch((error: unknown) => error);
  expect(rejected).not.toBeInstanceOf(native.CommandError);
  expect((rejected as Error).message).toBe('a call needs a JSON body and its page');
});

test('an answer resolves with its value', async () => {
  answer(200, '"/home/ada"');
  await expect(native.invoke('get_home_dir')).resolves.toBe('/home/ada');
});
