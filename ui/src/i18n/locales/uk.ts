// Ukrainian.
import type { Messages } from './en';

const uk: Messages = {
  // common
  'common.cancel': 'Скасувати',
  'common.close': 'Закрити',
  'common.browse': 'Огляд…',
  'common.edit': 'Змінити →',
  'common.browseFailed': 'Не вдалося відкрити вікно вибору файлу',
  'common.exportFailed': 'Помилка експорту',
  'common.pickOutputFile': 'Виберіть файл для збереження',
  'common.pickAssetsDir': 'Виберіть теку для медіафайлів',
  'common.quoted': '«{text}»',
  'common.pickOutputFolder': 'Вибрати теку для експорту',
  'common.browseFailedWhy':
    'Не вдається відкрити вікно вибору файлу: {reason}. Введіть шлях у поле вручну.',
  // nav
  'nav.home': 'Головна',
  'nav.help': 'Довідка',
  'nav.settings': 'Налаштування',
  'nav.main': 'Основна навігація',
  // header
  'header.account': 'Обліковий запис: {value}',
  'header.account.title': 'Керування обліковим записом',
  'header.account.connected': 'Не підключено',
  'header.account.name': 'обліковий запис',
  'header.help': 'Довідка',
  // home.empty
  'home.empty.title': 'Немає підключення до Discord',
  'home.empty.action': 'Підключити обліковий запис',
  'home.empty.desc':
    'Натисніть на значок облікового запису в правому верхньому куті та вставте свій токен, щоб підключитися й почати експорт.',
  // home.channel
  'home.channel.none': 'Канал не вибрано',
  'home.channel.manual': {
    one: '{count} канал указано вручну',
    few: '{count} канали указано вручну',
    many: '{count} каналів указано вручну',
    other: '{count} каналу указано вручну',
  },
  'home.channel.manualIds': {
    one: '{count} ID каналу указано вручну',
    few: '{count} ID каналів указано вручну',
    many: '{count} ID каналів указано вручну',
    other: '{count} ID каналів указано вручну',
  },
  'home.channel.pick': 'Натисніть, щоб вибрати канали для експорту',
  'home.channel.extra': ' + {count} вручну',
  'home.channel.multi': {
    one: 'Вибрано {count} канал{extra} · паралельний експорт',
    few: 'Вибрано {count} канали{extra} · паралельний експорт',
    many: 'Вибрано {count} каналів{extra} · паралельний експорт',
    other: 'Вибрано {count} каналу{extra} · паралельний експорт',
  },
  // home.range
  'home.range.label': '⏱ Період',
  'home.range.presets': 'Готові періоди',
  'home.range.1d': 'Останні 24 години',
  'home.range.7d': 'Останні 7 днів',
  'home.range.30d': 'Останні 30 днів',
  'home.range.month': 'Цей місяць',
  'home.range.year': 'Цей рік',
  'home.range.all': 'Уся історія',
  'home.range.custom': 'Власний',
  'home.range.start': 'З',
  'home.range.end': 'По',
  'home.range.startDate': 'Дата початку',
  'home.range.startTime': 'Час початку',
  'home.range.endDate': 'Дата завершення',
  'home.range.endTime': 'Час завершення',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Місце збереження',
  'home.output.vars': 'Змінні шаблону',
  'home.output.vars.title': 'Показати змінні шаблону шляху',
  'home.output.path': 'Шлях збереження',
  'home.output.remember': 'Запам’ятати',
  'home.output.modeDir':
    'Режим теки: кожен канал зберігається в окремий файл з автоматичною назвою.',
  'home.output.modeFile':
    'Режим файлу: шлях використовується як є; %C / %G замінюються для кожного каналу.',
  'home.output.update': 'Оновити архів у цій теці',
  'home.output.updateHint':
    'Експортує лише повідомлення після останнього, вже збереженого в цій теці, у нові файли поруч із попередніми. Повідомлення, змінені чи видалені після архівування, залишаються в попередньому вигляді.',
  'home.output.vars.hint': 'Натисніть на змінну, щоб вставити її в позицію курсора',
  'home.output.vars.collapse': 'Згорнути',
  'home.output.vars.ruleTitle': 'Правило',
  'home.output.vars.rule':
    'Під час експорту кількох каналів шлях може бути <strong>текою</strong> (без розширення — назву файлу створить застосунок) або містити змінні, наприклад <strong>%C</strong> (окремий файл для кожного каналу). Якщо назва файлу стала й без змінних, канали перезаписуватимуть один одного.',
  'home.output.var.channelName': 'Назва каналу',
  'home.output.var.channelId': 'ID каналу',
  'home.output.var.categoryName': 'Назва категорії',
  'home.output.var.categoryId': 'ID категорії',
  'home.output.var.guildName': 'Назва сервера',
  'home.output.var.guildId': 'ID сервера',
  'home.output.var.categoryPos': 'Позиція категорії',
  'home.output.var.channelPos': 'Позиція каналу',
  'home.output.var.date': 'Дата',
  'home.output.var.startDate': 'Дата початку',
  'home.output.var.endDate': 'Дата завершення',
  'home.output.var.literal': 'Символ %',
  // home.format
  'home.format.label': '📄 Формат',
  'home.format.group': 'Формат експорту',
  // home.export
  'home.export.button': 'Експортувати',
  'home.export.running': 'Експорт…',
  'home.export.needAccount': 'Спочатку підключіть обліковий запис Discord',
  'home.export.needChannel': 'Спочатку виберіть канали для експорту',
  'home.export.done': {
    one: '✓ Експорт завершено · записано {count} повідомлення',
    few: '✓ Експорт завершено · записано {count} повідомлення',
    many: '✓ Експорт завершено · записано {count} повідомлень',
    other: '✓ Експорт завершено · записано {count} повідомлення',
  },
  'home.export.cancelledDone': {
    one: '⏹ Експорт скасовано · записано {count} повідомлення',
    few: '⏹ Експорт скасовано · записано {count} повідомлення',
    many: '⏹ Експорт скасовано · записано {count} повідомлень',
    other: '⏹ Експорт скасовано · записано {count} повідомлення',
  },
  'home.export.channelAdded': {
    one: '{channel}: додано {count} нове повідомлення',
    few: '{channel}: додано {count} нові повідомлення',
    many: '{channel}: додано {count} нових повідомлень',
    other: '{channel}: додано {count} нового повідомлення',
  },
  'home.export.channelUpToDate': '{channel}: актуально',
  'home.export.locate': 'Показати файл',
  'home.export.openFolder': 'Відкрити теку',
  'home.export.failed': {
    one: 'Не вдалося експортувати {count} канал',
    few: 'Не вдалося експортувати {count} канали',
    many: 'Не вдалося експортувати {count} каналів',
    other: 'Не вдалося експортувати {count} каналу',
  },
  'home.export.warnings': {
    one: '{count} попередження',
    few: '{count} попередження',
    many: '{count} попереджень',
    other: '{count} попередження',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Експорт',
  'home.export.cancel': 'Скасувати експорт',
  'home.export.cancelling': 'Скасування…',
  'home.export.wait.rateLimit': 'очікування обмеження частоти запитів сервісу · {seconds} с',
  'home.export.wait.serverError': 'помилка сервісу, повтор {attempt}/{max} · {seconds} с',
  'home.export.wait.lostConnection': 'з\'єднання втрачено, повтор {attempt}/{max} · {seconds} с',
  'home.export.running.channels': 'Канали, що експортуються',
  'home.export.notWritten': 'Не записано: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Спочатку підключіть обліковий запис Discord',
  'home.toast.badRange': 'Неправильний формат періоду',
  'home.toast.cannotOpenFolder': 'Не вдалося відкрити теку',
  'home.toast.cannotLocate': 'Не вдалося показати файл',
  'home.toast.cannotLocateWhy':
    'Не вдалося показати файл: {reason}. Відкрийте його самі за вказаним шляхом.',
  'home.toast.cannotOpenFolderWhy':
    'Не вдалося відкрити теку: {reason}. Відкрийте її самі за вказаним шляхом.',
  'home.toast.pathFixed':
    'Стала назва файлу без змінних — канали перезаписуватимуть один одного',
  'home.toast.range.startDate': 'Дата початку має бути у форматі YYYY/MM/DD',
  'home.toast.range.endDate': 'Дата завершення має бути у форматі YYYY/MM/DD',
  'home.toast.range.startTime': 'Час початку має бути у форматі HH:mm:ss',
  'home.toast.range.endTime': 'Час завершення має бути у форматі HH:mm:ss',
  'home.toast.range.missingEnd': 'Укажіть час завершення',
  'home.toast.range.startAfterEnd': 'Час початку не може бути пізнішим за час завершення',
  'home.toast.channelsFailed': {
    one: 'Не вдалося експортувати {count} канал',
    few: 'Не вдалося експортувати {count} канали',
    many: 'Не вдалося експортувати {count} каналів',
    other: 'Не вдалося експортувати {count} каналу',
  },
  'home.toast.done': {
    one: 'Експорт завершено: {count} файл',
    few: 'Експорт завершено: {count} файли',
    many: 'Експорт завершено: {count} файлів',
    other: 'Експорт завершено: {count} файлу',
  },
  'home.toast.cancelled': 'Експорт скасовано: файли завершених каналів збережено',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Розбиття по {count} повідомленню',
    few: 'Розбиття по {count} повідомлення',
    many: 'Розбиття по {count} повідомлень',
    other: 'Розбиття по {count} повідомлення',
  },
  'home.adv.partitionSize': 'Розбиття {value}',
  'home.adv.filter': 'Правила фільтра',
  'home.adv.reverse': 'Зворотний порядок',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Завантажувати медіафайли',
  'home.adv.reuse': 'Повторно використовувати медіафайли',
  'home.adv.locale': 'Регіональний формат {value}',
  'home.adv.utc': 'Час в UTC',
  'home.adv.thread': 'Гілки: {value}',
  'home.adv.assetsDir': 'Власна тека для медіафайлів',
  'home.adv.none': 'Немає',
  // account
  'account.title': 'Обліковий запис Discord',
  'account.tab.user': 'Токен користувача',
  'account.tab.bot': 'Токен бота',
  'account.token.placeholder': 'Вставте токен',
  'account.token.hint.user':
    'Токен користувача дає доступ до всіх серверів, до яких ви приєдналися (з урахуванням умов використання Discord).',
  'account.token.hint.bot':
    'Токен бота дає доступ лише до серверів, на яких бота авторизував адміністратор сервера.',
  'account.token.help.title': 'Не знаєте, як отримати токен?',
  'account.token.user.steps':
    '<b>Токен користувача</b>\n' +
    '1. Відкрийте <a href="https://discord.com/app">вебверсію Discord</a> у браузері та увійдіть\n' +
    '2. Натисніть <b>F12</b>, перейдіть на вкладку <b>Network</b> (Мережа) й перезавантажте сторінку\n' +
    '3. Виберіть будь-який запит до <code>/api/v9/…</code>, відкрийте <b>Request Headers</b> (заголовки запиту) та скопіюйте значення <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Токен бота</b>\n' +
    '1. Відкрийте <a href="https://discord.com/developers/applications">портал розробників Discord</a> і створіть або виберіть застосунок\n' +
    '2. Перейдіть у <b>Bot</b> → <b>Reset Token</b> і скопіюйте токен (він показується лише один раз)\n' +
    '3. Увімкніть <b>Message Content Intent</b>, потім запросіть бота через <b>OAuth2 URL Generator</b> (scope <code>bot</code>; дозволи View Channels і Read Message History)',
  'account.token.help.desc':
    'Браузерному розширенню Quillbox токен не потрібен: воно експортує просто з вкладки Discord, у якій ви ввійшли, і все відбувається на вашому комп’ютері.',
  'account.token.help.btn': 'Експорт без токена (розширення для браузера)',
  'account.error.empty': 'Введіть токен',
  'account.error.invalid': 'Недійсний токен',
  'account.ok.connected': 'Підключено: {name}',
  'account.ok.disconnected': 'Відключено',
  'account.connected.current': 'Поточний обліковий запис:',
  'account.connected.loaded': 'Завантажено: {guilds} · {channels}',
  'account.connected.serverCount': {
    one: '{count} сервер',
    few: '{count} сервери',
    many: '{count} серверів',
    other: '{count} сервера',
  },
  'account.connected.channelCount': {
    one: '{count} канал',
    few: '{count} канали',
    many: '{count} каналів',
    other: '{count} каналу',
  },
  'account.connected.disconnect': 'Відключити',
  'account.connect': 'Підключити',
  'account.connecting': 'Підключення…',
  'account.close': 'Закрити',
  // drawer
  'drawer.aria': 'Вибір каналів для експорту',
  'snackbar.region': 'Сповіщення',
  'drawer.step1.title': 'Виберіть сервер',
  'drawer.step1.selected': {
    one: 'Вибрано {count} канал',
    few: 'Вибрано {count} канали',
    many: 'Вибрано {count} каналів',
    other: 'Вибрано {count} каналу',
  },
  'drawer.step1.search': 'Пошук серверів…',
  'drawer.step1.noMatch': 'Немає відповідних серверів',
  'drawer.step1.empty': 'Немає доступних серверів',
  'drawer.step1.channelCount': {
    one: '{count} канал',
    few: '{count} канали',
    many: '{count} каналів',
    other: '{count} каналу',
  },
  'drawer.step1.tip': 'Спочатку виберіть сервер, потім канали на ньому.',
  'drawer.step1.done': 'Готово ({count})',
  'drawer.step2.back': 'До списку серверів',
  'drawer.step2.title': 'Канали',
  'drawer.step2.selected': {
    one: 'Вибрано {count}',
    few: 'Вибрано {count}',
    many: 'Вибрано {count}',
    other: 'Вибрано {count}',
  },
  'drawer.step2.search': 'Пошук каналів…',
  'drawer.step2.noMatch': 'Немає відповідних каналів',
  'drawer.step2.empty': 'На цьому сервері немає каналів для показу',
  'drawer.step2.forum': '(форум, експорт неможливий)',
  'drawer.step2.tip': {
    one: '{name} · на цьому сервері вибрано {count}',
    few: '{name} · на цьому сервері вибрано {count}',
    many: '{name} · на цьому сервері вибрано {count}',
    other: '{name} · на цьому сервері вибрано {count}',
  },
  'drawer.step2.total': {
    one: 'Усього вибрано {count} канал',
    few: 'Усього вибрано {count} канали',
    many: 'Усього вибрано {count} каналів',
    other: 'Усього вибрано {count} каналу',
  },
  'drawer.selectAll': 'Вибрати всі',
  'drawer.deselectAll': 'Зняти вибір',
  'drawer.selectAllOf': 'Вибрати всі в {name}',
  'drawer.dm': 'Особисті повідомлення',
  // date
  'date.picker': 'Виберіть дату',
  'date.prevMonth': 'Попередній місяць',
  'date.nextMonth': 'Наступний місяць',
  'date.hint': 'Виберіть дату',
  'date.hintRange': 'Виберіть другу дату як кінець періоду',
  'date.hintTime': 'Виберіть дату й час',
  'date.today': 'Сьогодні',
  'date.now': 'Зараз',
  'date.hour': 'год',
  'date.minute': 'хв',
  'date.second': 'с',
  'date.aria': 'Вибір дати',
  'date.timePicker': 'Виберіть час для зміни',
  'date.label.time': 'Час',
  'date.label.hour': 'Години',
  'date.label.minute': 'Хвилини',
  'date.label.second': 'Секунди',
  'date.label.start': 'Початок',
  'date.label.end': 'Кінець',
  'date.label.startTime': 'Час початку',
  'date.label.endTime': 'Час завершення',
  'date.week.0': 'Пн',
  'date.week.1': 'Вт',
  'date.week.2': 'Ср',
  'date.week.3': 'Чт',
  'date.week.4': 'Пт',
  'date.week.5': 'Сб',
  'date.week.6': 'Нд',
  // settings.account
  'settings.account.title': 'Обліковий запис Discord',
  'settings.account.desc':
    'Токен потрібен для читання каналів і повідомлень. Зберігати його на цьому комп’ютері чи ні — вирішувати вам.',
  'settings.account.status': 'Стан підключення',
  'settings.account.connected': '● Підключено · {name}',
  'settings.account.disconnected': '○ Не підключено',
  'settings.account.tokenType': 'Тип токена',
  'settings.account.tokenType.hint.user': 'Доступ до всіх серверів, до яких ви приєдналися',
  'settings.account.tokenType.hint.bot': 'Доступ лише до авторизованих серверів',
  'settings.account.remember': 'Запам’ятати токен',
  'settings.account.remember.hint': 'Якщо вимкнено, токен зберігається лише до закриття застосунку',
  'settings.account.actions': 'Дії',
  'settings.account.change': 'Змінити обліковий запис',
  'settings.account.clear': 'Видалити облікові дані',
  'settings.account.cleared': 'Локальні облікові дані видалено',
  // settings.export
  'settings.export.title': 'Налаштування експорту',
  'settings.export.desc':
    'Ці налаштування відповідають параметрам командного рядка Logwright. На головній можна швидко змінити канал, період і формат; усе інше — тут.',
  // settings.scope
  'settings.scope.title': 'Обсяг',
  'settings.scope.desc': 'Виберіть канали й гілки для експорту',
  'settings.scope.label': 'Обсяг експорту',
  'settings.scope.hint':
    'Натисніть на картку каналу на головній, виберіть сервер, потім канали на ньому. Їх кількість показано тут.',
  'settings.scope.selected': 'Вибрані канали',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Вибрати →',
  'settings.scope.manual': 'ID вручну',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Залиште порожнім, щоб використати канали, позначені вище. <b>ID категорії</b> розгортається в усі канали цієї категорії; кілька ID розділяйте комами.',
  'settings.scope.manual.notIds': {
    one: '{text} — не ID каналу',
    few: '{text} — не ID каналів',
    many: '{text} — не ID каналів',
    other: '{text} — не ID каналів',
  },
  // settings.output
  'settings.output.title': 'Збереження',
  'settings.output.desc': 'Шлях збереження · розбиття · формат',
  'settings.output.path': 'Типовий шлях збереження',
  'settings.output.path.hint':
    'Шлях до файлу або теки для збереження. Якщо вказано теку, назви файлів створюються автоматично. Змінні шаблону:',
  'settings.output.partition': 'Розбиття',
  'settings.output.partition.none': 'Немає',
  'settings.output.partition.count': 'За кількістю повідомлень',
  'settings.output.partition.size': 'За розміром файлу',
  'settings.output.partition.hint':
    'Для розміру вкажіть одиниці, наприклад 10mb / 500kb; для кількості — просто число.',
  'settings.output.format': 'Типовий формат',
  'settings.output.format.hint':
    'Формат, вибраний на головній, замінює цей; під час наступного запуску повернеться типовий.',
  // settings.filter
  'settings.filter.title': 'Фільтр',
  'settings.filter.desc': 'Фільтрування й порядок повідомлень',
  'settings.filter.label': 'Фільтр повідомлень',
  'settings.filter.placeholder': 'Порожньо = без фільтрування',
  'settings.filter.hint':
    'Використовується синтаксис фільтра повідомлень Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> і <code>has:</code>, де <code>has:</code> приймає link, embed, file, video, image, sound, pin або invite.',
  'settings.filter.cheat': 'Шпаргалка',
  'settings.filter.cheat1': 'Лише зображення від користувача',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Без ботів',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Є вкладення або посилання',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Групування',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Точна фраза',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'Зворотний порядок',
  'settings.filter.reverse.hint': 'Спочатку нові повідомлення',
  'settings.filter.markdown': 'Форматувати як Markdown',
  // settings.media
  'settings.media.title': 'Медіафайли',
  'settings.media.desc': 'Завантаження й повторне використання вкладень',
  'settings.media.download': 'Завантажувати медіафайли',
  'settings.media.download.hint': 'Зображення та вкладення з чатів зберігаються на комп’ютер',
  'settings.media.reuse': 'Повторно використовувати медіафайли',
  'settings.media.dir': 'Тека для медіафайлів',
  'settings.media.dir.placeholder': 'Порожньо = визначається за шляхом збереження',
  'settings.media.reuse.hint.on': 'Уже завантажені файли не запитуються повторно',
  'settings.media.reuse.hint.off': 'Спочатку ввімкніть «Завантажувати медіафайли»',
  'settings.media.reuse.needDownload': 'Спочатку ввімкніть «Завантажувати медіафайли»',
  // settings.ui
  'settings.ui.title': 'Інтерфейс і вигляд',
  'settings.ui.desc': 'Впливають лише на відображення, а не на експортований вміст.',
  'settings.ui.theme': 'Тема',
  'settings.ui.theme.light': 'Світла',
  'settings.ui.theme.dark': 'Темна',
  'settings.ui.theme.system': 'Як у системі',
  'settings.ui.language': 'Мова інтерфейсу',
  'settings.ui.language.system': 'Як у системі',
  'settings.ui.language.hint':
    'Змінюється разом із мовою системи; якщо її не вдається визначити, використовується англійська.',
  // settings.content
  'settings.content.title': 'Вміст і часовий пояс',
  'settings.content.desc':
    'Визначають, як час і вміст подаються в експортованих файлах, незалежно від мови інтерфейсу.',
  'settings.content.locale': 'Регіональний формат',
  'settings.content.locale.system': 'Як у системі',
  'settings.content.locale.hint': 'Впливає на формат дат і чисел в експортованих файлах',
  'settings.content.utc': 'Час в UTC',
  'settings.content.utc.hint': 'Переводити весь час в UTC',
  'settings.content.thread': 'Гілки',
  'settings.content.thread.none': 'Немає',
  'settings.content.thread.active': 'Лише активні',
  'settings.content.thread.all': 'Усі',
  'settings.content.thread.hint':
    'Гілки потребують додаткових запитів до API й сповільнюють експорт; гілки форумів завантажуються окремо',
  // settings.network
  'settings.network.title': 'Мережа й паралельність',
  'settings.network.desc':
    'Керує частотою запитів і паралельністю — надто високі значення можуть спричинити обмеження Discord.',
  'settings.network.rate': 'Стратегія обмеження запитів',
  'settings.network.rate.optimal': 'Стандартна',
  'settings.network.rate.optimal.hint':
    'Дотримується всіх заголовків обмежень, які повертає Discord (найбезпечніше, типово)',
  'settings.network.rate.burst': 'М’яка',
  'settings.network.rate.burst.hint':
    'Для токена користувача дотримується лише рекомендованих обмежень; токен бота працює без обмежень (у разі 429 запит усе одно повторюється)',
  'settings.network.rate.disabled': 'Агресивна',
  'settings.network.rate.disabled.hint':
    'Повністю ігнорує обмеження — найшвидше, але можлива помилка 429',
  'settings.network.parallel': 'Паралельні канали',
  'settings.network.parallel.hint': 'Скільки каналів експортується одночасно, 1–16',
  'settings.network.proxy': 'Проксі',
  'settings.network.proxy.system': 'Системний',
  'settings.network.proxy.none': 'Немає',
  'settings.network.proxy.custom': 'Власний',
  'settings.network.proxy.hint.system':
    'Використовує налаштування проксі робочого столу або змінні середовища http_proxy і https_proxy',
  'settings.network.proxy.hint.none': 'Підключається напряму, без проксі',
  'settings.network.proxy.hint.custom':
    'Усі запити йдуть через цей проксі; HTTPS проходить крізь нього тунелем',
  'settings.network.proxy.address': 'Адреса проксі',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// або socks5h:// (імена хостів розв’язує проксі), потім хост:порт',
  'settings.network.proxy.invalid':
    'Це не адреса проксі: почніть з http://, https://, socks5:// або socks5h:// і вкажіть хост',
  'settings.network.proxy.username': 'Ім’я користувача',
  'settings.network.proxy.password': 'Пароль',
  'settings.network.proxy.credentials.hint':
    'Необов’язково. Пароль зберігається в системній в’язці ключів, ніколи у файлі налаштувань',
  // settings.advanced
  'settings.advanced.title': 'Додатково',
  'settings.advanced.desc': 'Діагностика й відомості про програму.',
  'settings.advanced.summary': 'Увімкнені додаткові параметри',
  'settings.advanced.diagnostics': 'Діагностика мережі',
  'settings.advanced.check': 'Перевірити з’єднання',
  'settings.advanced.checking': 'Перевірка…',
  'settings.advanced.logs': 'Відкрити теку журналів',
  'settings.advanced.copy': 'Копіювати діагностику',
  'settings.advanced.copied': 'Діагностику скопійовано в буфер обміну',
  'settings.advanced.copyFailed': 'Не вдалося скопіювати',
  'settings.advanced.connResult': 'Результати перевірки з’єднання',
  'settings.advanced.connNote':
    'Якщо для пункту Discord указано «мережа недоступна», цей комп’ютер не може зв’язатися з Discord (проксі / брандмауер / регіональне блокування) — справа не в застосунку.',
  'settings.advanced.viaProxy': 'через {proxy}',
  // settings.about
  'settings.about.title': 'Про програму',
  'settings.about.desc': 'Відомості про версію та де взяти найновішу збірку.',
  'settings.about.version': 'Поточна версія',
  'settings.about.download': 'Найновіша версія',
  'settings.about.download.btn': 'Перейти на сторінку завантаження',
  'settings.about.download.hint':
    'Якщо автооновлення недоступне, завантажте найновішу збірку зі сторінки завантаження',
  'settings.about.downloadFailed': 'Не вдалося відкрити сторінку завантаження',
  'settings.about.update': 'Оновлення',
  'settings.about.update.btn': 'Перевірити оновлення',
  'settings.about.update.hint': 'Перевіряються автоматично під час запуску',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Не вдалося відкрити вікно вибору файлу',
  'settings.toast.cannotOpenLog': 'Не вдалося відкрити теку журналів',
  'settings.toast.cannotOpenLogWhy':
    'Не вдалося відкрити теку журналів: {reason}. Відкрийте її у файловому менеджері.',
  // help.faq
  'help.faq.title': 'Поширені запитання',
  'help.faq.desc': 'Натисніть на запитання, щоб побачити відповідь.',
  'help.faq.connect.q': 'Як підключити обліковий запис Discord?',
  'help.faq.connect.a':
    'Натисніть на значок облікового запису в правому верхньому куті й вставте токен у вікно, що відкриється. Токени користувача й бота беруться з різних місць.\n\n' +
    'Токен користувача:\n' +
    '1. Відкрийте вебверсію Discord у браузері та увійдіть\n' +
    '2. Натисніть F12 → вкладка Network → перезавантажте сторінку\n' +
    '3. Знайдіть будь-який запит /api/v9/ і скопіюйте значення його заголовка authorization\n\n' +
    'Токен бота:\n' +
    '1. Створіть застосунок на порталі розробників Discord\n' +
    '2. Bot → Reset Token → скопіюйте його (показується лише один раз)\n' +
    '3. Запросіть бота на свій сервер через OAuth2 URL Generator\n\n' +
    'Браузерне розширення Quillbox проведе вас крок за кроком: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Чи безпечний мій токен?',
  'help.faq.token-safety.a':
    'Токен — це фактично ваші дані для входу. Ніколи нікому його не передавайте.\n\n' +
    'Застосунок не надсилає токен нікуди, крім Discord. У «Налаштування → Обліковий запис Discord» можна вимкнути «Запам’ятати токен», і тоді він зберігатиметься лише до закриття застосунку.\n\n' +
    'Якщо ви підозрюєте витік токена, одразу видаліть авторизацію в Discord → Налаштування → Пристрої.',
  'help.faq.output-path.q': 'Що означають %C і %G у шляху збереження?',
  'help.faq.output-path.a':
    'Це змінні шаблону шляху, під час експорту вони замінюються справжніми значеннями:\n\n' +
    '%C назва каналу      %c ID каналу      %T назва категорії    %t ID категорії\n' +
    '%G назва сервера     %g ID сервера     %P позиція категорії  %p позиція каналу\n' +
    '%a дата початку      %b дата кінця     %d сьогодні           %% символ %\n\n' +
    'Під час експорту кількох каналів шлях має бути текою (без розширення — назву файлу створить застосунок) або містити змінну каналу, наприклад %C, — інакше всі канали запишуться в один файл і перезапишуть один одного.',
  'help.faq.format.q': 'Які формати експорту підтримуються?',
  'help.faq.format.a':
    'П’ять форматів, точно як у Logwright:\n\n' +
    'Текст          простий текст, зручний для швидкого читання\n' +
    'HTML (Dark)    вебсторінка в темній темі з відображенням Markdown\n' +
    'HTML (Light)   вебсторінка у світлій темі\n' +
    'CSV            таблиця, зручна для Excel / Numbers\n' +
    'JSON           структуровані дані для подальшої обробки\n\n' +
    'Експортований HTML відкривається просто в браузері, зображення й емодзі показуються на сторінці або посиланнями.',
  'help.faq.troubleshoot.q': 'Що робити, якщо експорт не вдався?',
  'help.faq.troubleshoot.a':
    'Перевірте по черзі:\n\n' +
    '1. Чи не закінчився строк дії токена — скопіюйте новий\n' +
    '2. Чи має обліковий запис право читати канал — бота треба запросити й надати йому доступ\n' +
    '3. Чи правильний період — час завершення має бути пізнішим за час початку\n' +
    '4. Чи достатньо місця на диску — завантаження медіафайлів займає багато місця\n\n' +
    'Якщо помилка залишається, натисніть «Копіювати діагностику» в «Налаштування → Додатково» й надішліть нам результат.',
  // help.token
  'help.token.title': 'Як отримати токен Discord',
  'help.token.desc':
    'Токени користувача й бота отримують зовсім по-різному — виберіть потрібний. Не хочете мати справу з токенами? Браузерне розширення експортує без токена.',
  'help.token.user.title': 'Токен користувача',
  'help.token.user.step1': 'Відкрийте вебверсію Discord у браузері та увійдіть',
  'help.token.user.step2': 'Натисніть F12 → вкладка Network → перезавантажте сторінку',
  'help.token.user.step3':
    'Скопіюйте заголовок authorization з будь-якого запиту /api/v9/ і вставте його у вікно облікового запису',
  'help.token.bot.title': 'Токен бота',
  'help.token.bot.step1': 'Створіть застосунок на порталі розробників Discord',
  'help.token.bot.step2': 'Bot → Reset Token → скопіюйте його (показується лише один раз)',
  'help.token.bot.step3':
    'Запросіть бота на свій сервер і вставте токен у вікно облікового запису',
  'help.token.btn': 'Експорт без токена (розширення для браузера)',
  'help.token.note':
    'Браузерному розширенню токен не потрібен: воно читає вкладку Discord, у якій ви вже ввійшли, і експортує все локально.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Початок роботи',
  'help.start.desc': 'Три кроки до першого експорту.',
  'help.start.step1': 'Підключіть обліковий запис',
  'help.start.step1d':
    'Натисніть на значок облікового запису в правому верхньому куті й вставте токен Discord',
  'help.start.step2': 'Виберіть канали',
  'help.start.step2d':
    'Натисніть на картку каналу на головній, виберіть сервер і позначте канали; для періоду є готові варіанти',
  'help.start.step3': 'Експортуйте',
  'help.start.step3d':
    'Перевірте місце збереження й формат, потім натисніть «Експортувати». Файл можна одразу показати в теці.',
  'help.start.link1': 'Як підключитися?',
  'help.start.link2': 'Змінні шляху',
  'help.start.link3': 'Порівняння форматів',
  // help.more
  'help.more.title': 'Потрібна допомога?',
  'help.more.desc': 'Знайшли помилку чи хочете нову функцію? Напишіть нам.',
  'help.more.settings': 'Відкрити налаштування для діагностики',
  'help.more.site': 'Сайт Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — професійні інструменти для Discord. 👉 Інші інструменти',
  // app
  'app.autoConnect.failed': 'Не вдалося підключитися автоматично: {error}',
  // settings.diag
  'settings.diag.failed': 'Перевірка не вдалася',
  'settings.diag.tokenUnset': '(не задано)',
  'settings.diag.rangeUnlimited': 'без обмежень',
  // update
  'update.available': 'Доступна версія {version}',
  'update.install': 'Оновити',
  'update.downloading': 'Завантаження оновлення…',
  'update.none': 'У вас найновіша версія',
  'update.checking': 'Перевірка оновлень…',
  'update.failed': 'Не вдалося оновити',
  'update.checkFailed': 'Не вдалося перевірити оновлення: {reason}',
  'update.installedRestartLater':
    'Оновлення встановлено — перезапустіть застосунок після завершення експорту',
  'update.packageManager':
    'Встановлено менеджером пакунків системи — оновлюйте Quillbox через нього',
  // engine
  'account.emptyToken': 'Введіть токен.',
  'listing.serverUnreachable': 'Не вдається прочитати сервер {id}: {message}',
  'listing.directMessagesUnreachable': 'Не вдається прочитати особисті повідомлення: {message}',
  'status.invalidToken': 'Токен недійсний або його строк дії минув.',
  'status.noAccess': 'Немає доступу до цього ресурсу.',
  'status.notFound': 'Не знайдено.',
  'status.rateLimited': 'Забагато запитів: спрацювало обмеження.',
  'status.serviceError': 'Помилка сервісу Discord ({status}).',
  'status.requestFailedWithDetail': 'Помилка запиту: {detail}',
  'status.requestFailed': 'Помилка запиту ({status}).',
  'discovery.channelUnreachable': 'Не вдається прочитати канал {id}: {message}',
  'discovery.categoryOutsideServer': 'Категорія {id} не належить серверу, її не можна розгорнути',
  'discovery.categoryWithoutChannels': 'У категорії {name} немає каналів, доступних для експорту',
  'discovery.forumNotExportable':
    'Форум {name} не можна експортувати цілком (увімкніть гілки, щоб експортувати його публікації)',
  'discovery.notAnId': '«{text}» — не ID каналу, пропущено',
  'run.nothingToExport': 'Немає каналів для експорту.',
  'run.channelWithoutMessages': '{channel}: повідомлень немає',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Експорт {channel}',
  'run.retrying': 'з’єднання втрачено, повтор {attempt}/{max}',
  'run.retryingServerError': 'помилка сервісу, повтор {attempt}/{max}',
  'run.rateLimited': 'обмеження запитів, очікування {seconds} с',
  'run.engineReturnedNothing': 'Помилка експорту: рушій нічого не повернув',
  'run.outputPathMissing': 'Спочатку вкажіть шлях збереження.',
  'run.outputPathOverwrites':
    'Під час експорту кількох каналів шлях збереження має бути текою або містити змінну каналу, наприклад %C; інакше канали перезапишуть один одного.',
  'run.mediaDownloadsFailed': {
    one: 'Не вдалося завантажити {count} медіафайл; посилання на нього веде в інтернет: {files}',
    few: 'Не вдалося завантажити {count} медіафайли; посилання на них ведуть в інтернет: {files}',
    many: 'Не вдалося завантажити {count} медіафайлів; посилання на них ведуть в інтернет: {files}',
    other: 'Не вдалося завантажити {count} медіафайли; посилання на них ведуть в інтернет: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: 'Не вдалося завантажити {count} медіафайл; посилання на нього веде в інтернет: {files} і ще {more}',
    few: 'Не вдалося завантажити {count} медіафайли; посилання на них ведуть в інтернет: {files} і ще {more}',
    many: 'Не вдалося завантажити {count} медіафайлів; посилання на них ведуть в інтернет: {files} і ще {more}',
    other: 'Не вдалося завантажити {count} медіафайли; посилання на них ведуть в інтернет: {files} і ще {more}',
  },
  'run.lookupsFailed': {
    one: '{channel}: не вдався {count} запит; можуть бути відсутні імена учасників, кольори ролей, автори реакцій або запрошення',
    few: '{channel}: не вдалися {count} запити; можуть бути відсутні імена учасників, кольори ролей, автори реакцій або запрошення',
    many: '{channel}: не вдалися {count} запитів; можуть бути відсутні імена учасників, кольори ролей, автори реакцій або запрошення',
    other: '{channel}: не вдалися {count} запити; можуть бути відсутні імена учасників, кольори ролей, автори реакцій або запрошення',
  },
  'run.recordsSkipped': {
    one: '{channel}: пропущено {count} запис, що не є повідомленням (або не має id)',
    few: '{channel}: пропущено {count} записи, що не є повідомленнями (або не мають id)',
    many: '{channel}: пропущено {count} записів, що не є повідомленнями (або не мають id)',
    other: '{channel}: пропущено {count} записи, що не є повідомленнями (або не мають id)',
  },
  'run.outputPathShared':
    '{channel}: інший канал цього експорту вказує на той самий файл; цей канал записано в {path}',
  'run.outputRenamed':
    '{channel}: файл із такою назвою вже існує і залишиться недоторканим; цей експорт записано в {path}',
  'run.upToDate': '{channel}: актуально, нових повідомлень немає',
  'run.archiveMismatch':
    'архів у цій теці записано з {option} {archived}, а цей експорт запитує {asked}; використайте ті самі параметри або експортуйте в іншу теку, щоб почати новий архів',
  'run.archiveBusy': 'Інший експорт оновлює архів у {path}; спробуйте ще раз, коли він завершиться',
  'run.archiveUnreadable': 'Не вдається прочитати відомості про архів {path}: {message}',
  'run.archiveNeedsFolder': 'Для оновлення архіву шлях збереження має бути текою або шаблоном',
  'run.archiveForwardOnly':
    'Архів оновлюється починаючи з найстаріших повідомлень: вимкніть зворотний порядок',
  'job.timeError': 'Неправильно задано час експорту.',
  'job.endBeforeStart': 'Час завершення має бути пізнішим за час початку.',
  'job.tokenRefused': 'Токен автентифікації недійсний.',
  'job.channelAccessMissing': 'Немає доступу до цього каналу.',
  'job.channelNotFound': 'Канал із зазначеним ID не знайдено.',
  'job.channelInfoFailed': 'Не вдалося отримати відомості про канал',
  'job.apiError': 'Помилка API Discord: {status}',
  'job.pagingStalled':
    'Сторінки повідомлень не просуваються: сервіс повторив сторінку або повернувся назад.',
  'job.exportFailed': 'Помилка експорту',
  'job.exportFailedWithReason': 'Помилка експорту: {reason}',
  'job.exportCancelled': 'Експорт скасовано.',
  'job.filterInvalid': 'Неправильний вираз фільтра: {message}',
  'filter.unparsable': 'Вираз фільтра не вдається розібрати, починаючи з цього місця: {message}',
  'file.createFolderFailed': 'Не вдається створити теку ({path}): {message}',
  'file.writeFailed': 'Не вдається записати файл ({path}): {message}',
  'file.downloadFailedStatus': 'Помилка завантаження: HTTP {status}',
  'request.refusedHost': 'Запит відхилено, хост не дозволено: {url}',
  'request.badMethod': 'Неприпустимий метод HTTP',
  'request.sendFailed': 'Помилка мережевого запиту: {message}',
  'request.bodyReadFailed': 'Не вдалося прочитати відповідь: {message}',
  'request.bodyUndecodable': 'Не вдається декодувати тіло запиту: {message}',
  'request.clientFailed': 'Не вдається налаштувати HTTP-клієнт: {message}',
  'request.proxyUnreachable': 'Не вдається з’єднатися з проксі {proxy}: {message}',
  'request.proxyRefused': 'Проксі {proxy} відхилив запит: {message}',
  'request.proxyCredentials': 'Проксі {proxy} вимагає інші облікові дані: {message}',
  'diag.reachable': 'доступно (HTTP {status})',
  'diag.timedOut': 'час очікування минув (мережа недоступна)',
  'diag.refused': 'з’єднання відхилено (мережа недоступна)',
  'file.writeRefusedNul': 'Не вдається записати файл: шлях містить символ NUL',
  'file.pathRefusedNul': 'Неприпустимий шлях: він містить символ NUL',
  'file.listRefusedNul': 'Не вдається прочитати теку: шлях містить символ NUL',
  'file.pathNotAbsolute': 'Шлях не абсолютний: {path}',
  'file.listFailed': 'Не вдається прочитати теку ({path}): {message}',
  'file.downloadFailed': 'Помилка завантаження ({url}): {message}',
  'file.downloadReadFailed': 'Не вдається прочитати завантажені дані ({url}): {message}',
  'file.downloadFailedHttp': 'Помилка завантаження ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Не вдається відкрити теку: {message}',
  'file.pickerTitle': 'Виберіть, куди зберегти',
  'file.pickerFailed': 'Не вдається відкрити вікно вибору файлу: {message}',
  'settingsFile.readFailed': 'Не вдається прочитати налаштування: {message}',
  'settingsFile.parseFailed': 'Не вдається розібрати налаштування: {message}',
  'settingsFile.writeFailed': 'Не вдається записати налаштування: {message}',
  'settingsFile.createFolderFailed': 'Не вдається створити теку налаштувань: {message}',
  'command.notFound': 'команду {name} не знайдено',
  'command.argsNotMap':
    'неприпустимі аргументи команди `{name}`: неприпустимий тип: {kind}, очікується об’єкт',
  'command.argMissing':
    'неприпустимий аргумент `{key}` команди `{name}`: у команди {name} немає обов’язкового ключа {key}',
  'command.argWrongType':
    'неприпустимий аргумент `{key}` команди `{name}`: неприпустимий тип: {kind}, очікується {expected}',
  'command.argInvalid': 'неприпустимий аргумент `{key}` команди `{name}`: {problem}',
  'command.failed': 'команда {name} завершилася з помилкою',
  'command.invalidCall': 'неприпустимий виклик: {message}',
  'command.callNotText': 'неприпустимий виклик: повідомлення має бути JSON-текстом виклику',
  'command.noName': 'неприпустимий виклик: немає назви команди',
  'window.closing': 'вікно закривається',
  'window.noPanel': 'немає вікна, в якому можна показати панель',
  'serve.cannotListen': 'не вдається слухати 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'ця сторінка не має експорту {id}',
  'engine.noAccount': 'на цій сторінці не під’єднано обліковий запис',
  'engine.unknownTokenType': 'невідомий тип токена «{type}»',
  'engine.invalidRequest': 'неприпустимий запит експорту: {reason}',
  'updater.checkFailed': 'не вдалося перевірити оновлення: {message}',
  'updater.failed': 'не вдалося оновити: {message}',
  'updater.notFound': 'оновлення {version} не знайдено',
  'updater.relaunchFailed': 'не вдалося перезапустити',
  'updater.notWebAddress': 'це не вебадреса: {url}',
  'description': '{description}',
};

export default uk;
