// The date picker as a person uses it, bound by v-model to an owner's fields: opening, the marks
// of the day grid, single and range picks, the time fields, closing, and the keyboard of the grid.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { mount, type VueWrapper } from '@vue/test-utils';
import { defineComponent, h, nextTick, reactive } from 'vue';
import DatePicker from './DatePicker.vue';
import { dayName } from './datePicker';

type Field = 'value' | 'start' | 'end' | 'startTime' | 'endTime';
type Model = Partial<Record<Field, string>>;
const FIELDS: readonly Field[] = ['value', 'start', 'end', 'startTime', 'endTime'];

let wrapper: VueWrapper | null = null;
let model: Model = {};
let reports: Array<[Field, string]> = [];

/** The picker inside a range row, its given fields bound two-way as `v-model:field` does. */
function mountPicker(initial: Model, options: { withTime?: boolean; inRow?: boolean } = {}) {
  model = reactive({ ...initial });
  reports = [];
  const Host = defineComponent(() => () => {
    const bound: Record<string, unknown> = { withTime: options.withTime ?? false };
    for (const field of FIELDS) {
      if (field in initial) bound[field] = model[field];
      bound[`onUpdate:${field}`] = (text: string) => {
        reports.push([field, text]);
        model[field] = text;
      };
    }
    return h('div', options.inRow === false ? {} : { 'data-range-row': '' }, [
      h('input', { 'aria-label': 'Elsewhere' }),
      h(DatePicker, bound),
    ]);
  });
  wrapper = mount(Host, { attachTo: document.body });
}

function byLabel(name: string): HTMLElement {
  const found = document.body.querySelector<HTMLElement>(`[aria-label="${name}"]`);
  if (!found) throw new Error(`nothing labelled "${name}"`);
  return found;
}

function byText(text: string): HTMLButtonElement {
  const found = [...document.body.querySelectorAll<HTMLButtonElement>('button')].find(
    (button) => button.textContent?.trim() === text,
  );
  if (!found) throw new Error(`no button "${text}"`);
  return found;
}

const trigger = () => byLabel('Pick a date') as HTMLButtonElement;
const popup = () => document.body.querySelector<HTMLElement>('[role="dialog"][aria-label="Date picker"]');
const cell = (date: string) => byLabel(dayName(date, 'en')) as HTMLButtonElement;
const cells = () => [...popup()!.querySelectorAll<HTMLElement>('[role="gridcell"] [role="button"]')];
const weekdays = () => [...popup()!.querySelectorAll('[role="grid"] thead th')].map((day) => day.textContent?.trim());
const outside = (day: HTMLElement) => day.hasAttribute('data-outside-view');
const title = () => popup()!.querySelector('.head')!.textContent!.replace(/[‹›]/g, '').trim();
const timeField = (name: 'Hour' | 'Minute' | 'Second') => byLabel(name) as HTMLInputElement;
const shownTime = () => [timeField('Hour'), timeField('Minute'), timeField('Second')].map((f) => f.value);

async function click(element: HTMLElement): Promise<void> {
  element.click();
  await nextTick();
  await nextTick();
}

/** Lets the pop-up settle: it starts listening for presses outside it a task after it opens. */
async function settle(): Promise<void> {
  await new Promise((resolve) => setTimeout(resolve, 0));
  await nextTick();
}

async function openPicker(): Promise<void> {
  await click(trigger());
  await settle();
}

/** A key pressed where the focus is, as a keyboard sends it (reka reads `code`, others `key`). */
async function press(key: string): Promise<void> {
  const target = document.activeElement ?? document.body;
  const code = key === ' ' ? 'Space' : key;
  target.dispatchEvent(new KeyboardEvent('keydown', { key, code, bubbles: true, cancelable: true }));
  await nextTick();
  await nextTick();
}

const focusedName = () => document.activeElement?.getAttribute('aria-label');

async function type(field: HTMLInputElement, text: string): Promise<void> {
  field.value = text;
  field.dispatchEvent(new Event('input', { bubbles: true }));
  await nextTick();
}

beforeEach(() => {
  // Only the clock is fixed: 2031/08/15 09:30:05, local time.
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2031, 7, 15, 9, 30, 5));
});

afterEach(() => {
  wrapper?.unmount();
  wrapper = null;
  vi.useRealTimers();
  vi.restoreAllMocks();
  document.body.innerHTML = '';
});

describe('opening', () => {
  it('toggles a dialog from the button, which says whether it is expanded', async () => {
    mountPicker({ start: '', end: '' });
    expect(trigger().getAttribute('aria-expanded')).toBe('false');
    expect(trigger().textContent?.trim()).toBe('📅');
    expect(trigger().title).toBe('Pick a date');
    await openPicker();
    expect(popup()).not.toBeNull();
    expect(trigger().getAttribute('aria-expanded')).toBe('true');
    expect(trigger().getAttribute('aria-controls')).toBe(popup()!.id);
    await openPicker();
    expect(popup()).toBeNull();
    expect(trigger().getAttribute('aria-expanded')).toBe('false');
  });

  it.each([
    [{ start: '2020/01/01', end: '2024/05/20' }, 'May 2024'],
    [{ start: '', end: '' }, 'August 2031'],
    [{ start: '2020/01/01', end: '2024/00/20' }, 'August 2031'],
    [{ value: '2023/1/9' }, 'January 2023'],
    [{ value: 'soon' }, 'August 2031'],
  ])('with %o shows the month %s', async (initial, expected) => {
    mountPicker(initial);
    await openPicker();
    expect(title()).toBe(expected);
  });

  it('shows the week from Monday and 42 days, moving by month with the arrows', async () => {
    mountPicker({ start: '', end: '2024/01/10' });
    await openPicker();
    expect(weekdays()).toEqual(['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun']);
    expect(cells()).toHaveLength(42);
    expect(cells()[0]!.getAttribute('aria-label')).toBe('January 1, 2024'); // a Monday
    await click(byLabel('Previous month'));
    expect(title()).toBe('December 2023');
    expect(cells()[0]!.getAttribute('aria-label')).toBe('November 27, 2023');
    await click(byLabel('Next month'));
    await click(byLabel('Next month'));
    expect(title()).toBe('February 2024');
  });
});

describe('the six weeks of a month', () => {
  it.each([
    // shown month, first cell, index of the 1st, days in the month, last cell
    ['2024/04/10', 'April 1, 2024', 0, 30, 'May 12, 2024'], // starts on a Monday
    ['2024/09/10', 'August 26, 2024', 6, 30, 'October 6, 2024'], // starts on a Sunday
    ['2024/02/10', 'January 29, 2024', 3, 29, 'March 10, 2024'], // leap February
    ['2025/02/10', 'January 27, 2025', 5, 28, 'March 9, 2025'],
    ['2024/12/10', 'November 25, 2024', 6, 31, 'January 5, 2025'], // runs into the next year
    ['2025/01/10', 'December 30, 2024', 2, 31, 'February 9, 2025'], // starts in the year before
  ])('%s: from %s, the 1st at %i', async (end, first, firstOfMonth, length, last) => {
    mountPicker({ start: '', end });
    await openPicker();
    const days = cells();
    expect(days).toHaveLength(42);
    expect(days[0]!.getAttribute('aria-label')).toBe(first);
    expect(days[41]!.getAttribute('aria-label')).toBe(last);
    expect(days.findIndex((day) => !outside(day))).toBe(firstOfMonth);
    const inside = days.filter((day) => !outside(day));
    expect(inside.map((day) => Number(day.textContent))).toEqual(Array.from({ length }, (_, i) => i + 1));
  });
});

describe('day marks', () => {
  it.each([
    ['2024/05/10', '2024/05/20', 11],
    ['2024/5/1', '2024/05/20', 0],
    ['2024/05/20', '2024/05/10', 0],
    ['', '2024/05/20', 0],
  ])('start %j and end %j mark %i days in range', async (start, end, count) => {
    mountPicker({ start, end });
    await openPicker();
    const marked = cells().filter((day) => day.classList.contains('in-range'));
    expect(marked).toHaveLength(count);
    if (count) expect(marked[0]!.getAttribute('aria-label')).toBe(dayName(start, 'en'));
  });

  it.each([
    [{ start: '2024/05/10', end: '2024/05/20' }, '2024/05/20'],
    [{ value: '2024/05/03' }, '2024/05/03'],
  ])('with %o only %s is pressed', async (initial, selected) => {
    mountPicker(initial);
    await openPicker();
    const pressed = cells().filter((day) => day.getAttribute('aria-pressed') === 'true');
    expect(pressed.map((day) => day.getAttribute('aria-label'))).toEqual([dayName(selected, 'en')]);
  });

  it('marks today and the days of other months', async () => {
    mountPicker({ start: '', end: '' });
    await openPicker();
    expect(cell('2031/08/15').classList.contains('today')).toBe(true);
    expect(cell('2031/08/15').getAttribute('aria-current')).toBe('date');
    expect(cells().filter((day) => day.classList.contains('today'))).toHaveLength(1);
    expect(outside(cell('2031/07/28'))).toBe(true);
    expect(outside(cell('2031/08/01'))).toBe(false);
  });
});

describe('picking', () => {
  it('a single date reports the value, closes and hands the focus back to the button', async () => {
    mountPicker({ value: '2024/05/03' });
    await openPicker();
    expect(popup()!.textContent).toContain('Pick a date');
    cell('2024/05/07').focus();
    await click(cell('2024/05/07'));
    expect(reports).toEqual([['value', '2024/05/07']]);
    expect(popup()).toBeNull();
    expect(document.activeElement).toBe(trigger());
  });

  it.each([
    ['2024/05/20', '2024/05/10', '2024/05/10', '2024/05/20'],
    ['2024/05/10', '2024/05/20', '2024/05/10', '2024/05/20'],
    ['2024/05/10', '2024/05/10', '2024/05/10', '2024/05/10'],
    ['2024/05/31', '2024/06/02', '2024/05/31', '2024/06/02'], // an outside day
  ])('a range picked %s then %s is %s to %s', async (first, second, start, end) => {
    mountPicker({ start: '2020/01/01', end: '2024/05/25' });
    await openPicker();
    await click(cell(first));
    expect(reports).toEqual([['start', first]]);
    expect(popup()).not.toBeNull();
    expect(popup()!.textContent).toContain('Pick another date as the end');
    await click(cell(second));
    expect(model).toMatchObject({ start, end });
    expect(popup()).toBeNull();
  });

  it('Today reports the end of a range, or the value, and closes', async () => {
    mountPicker({ start: '2024/05/01', end: '2024/05/02' });
    await openPicker();
    await click(cell('2024/05/10')); // a range begun, then left for today
    await click(byText('Today'));
    expect(model).toMatchObject({ start: '2024/05/10', end: '2031/08/15' });
    expect(popup()).toBeNull();
    wrapper!.unmount();

    mountPicker({ value: '' });
    await openPicker();
    await click(byText('Today'));
    expect(reports).toEqual([['value', '2031/08/15']]);
  });

  it('a new opening starts a new range', async () => {
    mountPicker({ start: '', end: '' });
    await openPicker();
    await click(cell('2031/08/20'));
    await openPicker(); // closes
    await openPicker();
    await click(cell('2031/08/10'));
    expect(reports).toEqual([
      ['start', '2031/08/20'],
      ['start', '2031/08/10'],
    ]);
    expect(popup()).not.toBeNull();
  });
});

describe('closing', () => {
  it('Escape after the first pick leaves only the start reported and focuses the button', async () => {
    mountPicker({ start: '2024/05/01', end: '2024/05/25' });
    await openPicker();
    await click(cell('2024/05/20'));
    await press('Escape');
    expect(popup()).toBeNull();
    expect(reports).toEqual([['start', '2024/05/20']]);
    expect(model.end).toBe('2024/05/25');
    expect(document.activeElement).toBe(trigger());
  });

  it('a press outside closes it; a press inside does not', async () => {
    mountPicker({ start: '', end: '' });
    await openPicker();
    byLabel('Next month').dispatchEvent(new PointerEvent('pointerdown', { bubbles: true }));
    await settle();
    expect(popup()).not.toBeNull();
    byLabel('Elsewhere').dispatchEvent(new PointerEvent('pointerdown', { bubbles: true }));
    await settle();
    expect(popup()).toBeNull();
    expect(reports).toEqual([]);
  });
});

describe('time', () => {
  it('fills the end time on opening and the start time once a range is begun', async () => {
    mountPicker({ start: '', end: '', startTime: '8:5', endTime: '23:59' }, { withTime: true });
    await openPicker();
    expect(popup()!.textContent).toContain('End time');
    expect(popup()!.textContent).toContain('Pick a date and time');
    expect(shownTime()).toEqual(['23', '59', '00']);
    await click(cell('2031/08/03'));
    expect(popup()!.textContent).toContain('Start time');
    expect(shownTime()).toEqual(['08', '05', '00']);
  });

  it.each([
    ['Hour', '7', '07', '07:30:45'],
    ['Hour', '99', '23', '23:30:45'],
    ['Hour', 'a', '00', '00:30:45'],
    ['Minute', '75', '59', '12:59:45'],
    ['Second', '3x', '03', '12:30:03'],
  ] as const)('typing %s %j shows %j and reports %s at once', async (name, typed, shown, time) => {
    mountPicker({ start: '', end: '', startTime: '', endTime: '12:30:45' }, { withTime: true });
    await openPicker();
    await type(timeField(name), typed);
    expect(reports).toEqual([['endTime', time]]);
    expect(timeField(name).value).toBe(shown);
  });

  it('reads digits typed one after the other as one number', async () => {
    mountPicker({ start: '', end: '', startTime: '', endTime: '00:30:45' }, { withTime: true });
    await openPicker();
    await type(timeField('Hour'), '1');
    expect(timeField('Hour').value).toBe('01');
    await type(timeField('Hour'), `${timeField('Hour').value}2`);
    expect(timeField('Hour').value).toBe('12');
    expect(reports.at(-1)).toEqual(['endTime', '12:30:45']);
  });

  it('shows what was committed even when the owner does not take it', async () => {
    mountPicker({ start: '', end: '' }, { withTime: true });
    await openPicker();
    await type(timeField('Hour'), 'q');
    expect(timeField('Hour').value).toBe('00');
    expect(reports).toEqual([['endTime', '00:00:00']]);
  });

  it('the switch chooses which time the fields edit', async () => {
    mountPicker({ start: '', end: '', startTime: '01:02:03', endTime: '' }, { withTime: true });
    await openPicker();
    const switcher = byLabel('Choose the time to edit');
    expect(shownTime()).toEqual(['00', '00', '00']);
    await click(byText('Start'));
    expect(switcher.textContent).toContain('End');
    expect(popup()!.textContent).toContain('Start time');
    expect(shownTime()).toEqual(['01', '02', '03']);
    await type(timeField('Second'), '9');
    expect(reports).toEqual([['startTime', '01:02:09']]);
    await click(byText('End'));
    expect(shownTime()).toEqual(['00', '00', '00']);
  });

  it.each(['00:00:00', '08:00:00', '12:00:00', '23:59:59'])('the chip %s sets the time', async (preset) => {
    mountPicker({ start: '', end: '', endTime: '05:05:05' }, { withTime: true });
    await openPicker();
    await click(byText(preset));
    expect(reports).toEqual([['endTime', preset]]);
    expect(shownTime().join(':')).toBe(preset);
  });

  it('Now sets the current local time', async () => {
    mountPicker({ start: '', end: '' }, { withTime: true });
    await openPicker();
    await click(byText('Now'));
    expect(reports).toEqual([['endTime', '09:30:05']]);
  });

  it('a single date has one time, reported as both', async () => {
    mountPicker({ value: '2024/05/03', endTime: '', startTime: '06:07:08' }, { withTime: true });
    await openPicker();
    expect(popup()!.textContent).toContain('Time');
    expect(document.body.querySelector('[aria-label="Choose the time to edit"]')).toBeNull();
    expect(shownTime()).toEqual(['06', '07', '08']);
    await click(byText('12:00:00'));
    expect(reports).toEqual([
      ['startTime', '12:00:00'],
      ['endTime', '12:00:00'],
    ]);
  });

  it("follows the owner's times while open", async () => {
    mountPicker({ start: '', end: '', endTime: '' }, { withTime: true });
    await openPicker();
    model.endTime = '18:45:00';
    await nextTick();
    expect(shownTime()).toEqual(['18', '45', '00']);
  });

  it('has no time section without with-time', async () => {
    mountPicker({ start: '', end: '', endTime: '10:00:00' });
    await openPicker();
    expect(document.body.querySelector('[aria-label="Hour"]')).toBeNull();
    expect(popup()!.textContent).toContain('Pick a date');
  });
});

describe('keyboard', () => {
  it('the day grid is one Tab stop; every other control is a native button or field', async () => {
    mountPicker({ start: '', end: '2031/08/20' }, { withTime: true });
    await openPicker();
    const stops = cells().filter((day) => day.tabIndex === 0);
    expect(stops.map((day) => day.getAttribute('aria-label'))).toEqual(['August 20, 2031']);
    expect(document.activeElement).toBe(stops[0]); // the focus starts on the selected day
    const controls = [...popup()!.querySelectorAll<HTMLElement>('button, input')];
    // 2 arrows, 2 switch buttons, 3 fields, Now, 4 chips, Today.
    expect(controls).toHaveLength(13);
    for (const control of controls) {
      expect(control.tabIndex).toBeGreaterThanOrEqual(0);
      expect(control.getAttribute('aria-label') || control.textContent?.trim()).toBeTruthy();
    }
  });

  it.each([
    [{ start: '', end: '2024/05/20' }, 'May 20, 2024'],
    [{ start: '', end: '2024/06/20' }, 'June 20, 2024'],
    [{ start: '', end: '' }, 'August 15, 2031'], // today
    [{ value: '2024/5/20' }, 'May 1, 2024'], // a date not written in full: the first of its month
  ])('with %o the focus starts on %s', async (initial, name) => {
    mountPicker(initial);
    await openPicker();
    expect(focusedName()).toBe(name);
  });

  it.each([
    ['ArrowRight', 'May 21, 2024', 'May 2024'],
    ['ArrowLeft', 'May 19, 2024', 'May 2024'],
    ['ArrowDown', 'May 27, 2024', 'May 2024'],
    ['ArrowUp', 'May 13, 2024', 'May 2024'],
    ['Home', 'May 20, 2024', 'May 2024'], // a Monday: the start of its week
    ['End', 'May 26, 2024', 'May 2024'],
    ['PageDown', 'June 20, 2024', 'June 2024'],
    ['PageUp', 'April 20, 2024', 'April 2024'],
  ])('%s from May 20, 2024 moves the focus to %s', async (key, name, month) => {
    mountPicker({ start: '', end: '2024/05/20' });
    await openPicker();
    await press(key);
    expect(focusedName()).toBe(name);
    expect(title()).toBe(month);
    expect(
      cells()
        .filter((day) => day.tabIndex === 0)
        .map((day) => day.getAttribute('aria-label')),
    ).toEqual([name]);
  });

  it('moving past the end of the month shows the next one; Enter and Space pick', async () => {
    mountPicker({ start: '', end: '2024/05/31' });
    await openPicker();
    await press('ArrowRight');
    expect(focusedName()).toBe('June 1, 2024');
    expect(title()).toBe('June 2024');
    await press('Enter');
    expect(reports).toEqual([['start', '2024/06/01']]);
    await press('ArrowRight');
    await press(' ');
    expect(reports).toEqual([
      ['start', '2024/06/01'],
      ['end', '2024/06/02'],
    ]);
    expect(popup()).toBeNull();
    expect(document.activeElement).toBe(trigger());
  });
});

describe('placement', () => {
  afterEach(() => {
    delete (document.documentElement as unknown as Record<string, unknown>).clientWidth;
    delete (document.documentElement as unknown as Record<string, unknown>).clientHeight;
  });

  it("opens against the range row's box, lined up with the button", async () => {
    const rects = new Map<string, DOMRect>([
      ['row', new DOMRect(100, 100, 700, 40)],
      ['button', new DOMRect(560, 105, 40, 30)],
    ]);
    vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockImplementation(function (this: HTMLElement) {
      if (this.matches('[data-range-row]')) return rects.get('row')!;
      if (this.getAttribute('aria-label') === 'Pick a date') return rects.get('button')!;
      return new DOMRect();
    });
    // A window of 1000 × 800, the pop-up's collision boundary.
    for (const [side, size] of [
      ['clientWidth', 1000],
      ['clientHeight', 800],
    ] as const) {
      Object.defineProperty(document.documentElement, side, { value: size, configurable: true });
    }
    mountPicker({ start: '', end: '' });
    await openPicker();
    // The pop-up's box is reka's; what it is placed against is ours: the row's height, the
    // button's sides.
    const wrapper = popup()!.parentElement!;
    await vi.waitFor(() => expect(wrapper.style.transform).toMatch(/translate\(/));
    const [, x, y] = /translate\((-?[\d.]+)px, (-?[\d.]+)px\)/.exec(wrapper.style.transform) ?? [];
    expect(Number(y)).toBe(148); // row bottom + 8
    expect(Number(x)).toBe(600); // right edges lined up (a pop-up of no width here)
  });
});
