// The notice for typed text that is no channel id: the pieces in the quotation marks of the
// interface language, joined as it joins a list, the verb agreeing with how many there are.
import { listText, translate as t } from '../../i18n';

export function notIdsText(notIds: readonly string[]): string {
  return t('settings.scope.manual.notIds', {
    text: listText(notIds.map((piece) => t('common.quoted', { text: piece }))),
    count: notIds.length,
  });
}
