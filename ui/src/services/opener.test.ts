// Opening a web address: the native opener first, else a window of the page cut from it.
import { afterEach, describe, expect, it, vi } from 'vitest';

import { fakeNative } from '../testing/fakeNative';

vi.mock('../native', () => import('../testing/fakeNative'));

const { openExternal } = await import('./opener');

afterEach(() => {
  vi.restoreAllMocks();
  fakeNative.reset();
});

describe('openExternal', () => {
  it("uses the native opener in the host, and the page's window when that fails", async () => {
    fakeNative.host = 'window';
    const open = vi.spyOn(window, 'open').mockReturnValue({ opener: window } as unknown as Window);
    expect(await openExternal('https://quillbox.app/download')).toBe(true);
    expect(fakeNative.argsOf('open_url')).toEqual([{ url: 'https://quillbox.app/download' }]);
    expect(open).not.toHaveBeenCalled();

    fakeNative.answer('open_url', () => Promise.reject(new Error('no opener')));
    expect(await openExternal('https://quillbox.app/download')).toBe(true);
    expect(open).toHaveBeenCalledOnce();
  });

  it('reports a window that opened as success, cut from this page, and a blocked one as failure', async () => {
    fakeNative.host = 'none';
    const opened = { opener: window } as unknown as Window;
    vi.spyOn(window, 'open').mockReturnValueOnce(opened).mockReturnValueOnce(null);
    expect(await openExternal('https://quillbox.app/')).toBe(true);
    expect(opened.opener).toBeNull();
    expect(await openExternal('https://quillbox.app/')).toBe(false);
  });
});
