// The notice for typed text that is no channel id: the pieces quoted and joined as the
// interface language joins a list, with the verb agreeing with how many there are.
import { listText, translate as t } from '../../i18n';

export function notIdsText(notIds: readonly string[]): string {
  return t('settings.scope.manual.notIds', {
    text: listText(notIds.map((piece) => `“${piece}”`)),
    count: notIds.length,
  });
}
