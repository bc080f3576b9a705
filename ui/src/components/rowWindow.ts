// Windowing of a long list of rows of one fixed height: only the rows in and around the scrolled
// view are rendered, between two spacers that keep the list's full scroll height.
import { computed, ref, type Ref } from 'vue';
import { useElementSize } from '@vueuse/core';

/** The rows [start, end) to render. */
export interface RowRange {
  start: number;
  end: number;
}

/**
 * The rows that meet a view of `viewportHeight` pixels scrolled by `scrollTop`, plus `overscan`
 * rows on each side, so that Tab from the last rendered row reaches a row that is already there.
 */
export function visibleRange(
  scrollTop: number,
  viewportHeight: number,
  rowHeight: number,
  count: number,
  overscan: number,
): RowRange {
  const view = Math.max(0, viewportHeight);
  // A list that just got shorter may not have reported its clamped scroll position yet.
  const top = Math.max(0, Math.min(scrollTop, count * rowHeight - view));
  const first = Math.floor(top / rowHeight);
  const last = Math.ceil((top + view) / rowHeight);
  return {
    start: Math.min(count, Math.max(0, first - overscan)),
    end: Math.min(count, last + overscan),
  };
}

// Before the first layout (or while hidden) the view has no height yet: assume a tall window
// rather than render nothing.
const UNMEASURED_VIEWPORT = 900;

/**
 * The windowing of `rows` in the scrolling element `container`; call `onScroll` from its scroll
 * event and `reset` when the list changes wholesale (a new search, another server).
 */
export function useRowWindow<T>(
  rows: Readonly<Ref<readonly T[]>>,
  container: Readonly<Ref<HTMLElement | null>>,
  rowHeight: number,
  overscan = 6,
) {
  const scrollTop = ref(0);
  const { height } = useElementSize(container);

  const range = computed(() =>
    visibleRange(
      scrollTop.value,
      height.value || UNMEASURED_VIEWPORT,
      rowHeight,
      rows.value.length,
      overscan,
    ),
  );
  const shown = computed(() => rows.value.slice(range.value.start, range.value.end));
  const spaceBefore = computed(() => `${range.value.start * rowHeight}px`);
  const spaceAfter = computed(() => `${(rows.value.length - range.value.end) * rowHeight}px`);

  function onScroll(): void {
    scrollTop.value = container.value?.scrollTop ?? 0;
  }

  function reset(): void {
    if (container.value) container.value.scrollTop = 0;
    scrollTop.value = 0;
  }

  return { shown, spaceBefore, spaceAfter, onScroll, reset };
}
