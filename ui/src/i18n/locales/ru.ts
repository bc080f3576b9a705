// Russian.
import type { Messages } from './en';

const ru: Messages = {
  // common
  'common.cancel': 'Отмена',
  'common.close': 'Закрыть',
  'common.browse': 'Обзор…',
  'common.edit': 'Изменить →',
  'common.browseFailed': 'Не удалось открыть окно выбора файла',
  'common.exportFailed': 'Ошибка экспорта',
  'common.pickOutputFile': 'Выберите файл для сохранения',
  'common.pickAssetsDir': 'Выберите папку для медиафайлов',
  'common.quoted': '«{text}»',
  'common.pickOutputFolder': 'Выбрать папку для экспорта',
  'common.browseFailedWhy':
    'Не удаётся открыть окно выбора файла: {reason}. Введите путь в поле вручную.',
  // nav
  'nav.home': 'Главная',
  'nav.help': 'Справка',
  'nav.settings': 'Настройки',
  'nav.main': 'Основная навигация',
  // header
  'header.account': 'Аккаунт: {value}',
  'header.account.title': 'Управление аккаунтом',
  'header.account.connected': 'Не подключено',
  'header.account.name': 'аккаунт',
  'header.help': 'Справка',
  // home.empty
  'home.empty.title': 'Нет подключения к Discord',
  'home.empty.action': 'Подключить аккаунт',
  'home.empty.desc':
    'Нажмите на значок аккаунта в правом верхнем углу и вставьте свой токен, чтобы подключиться и начать экспорт.',
  // home.channel
  'home.channel.none': 'Канал не выбран',
  'home.channel.manual': {
    one: '{count} канал указан вручную',
    few: '{count} канала указано вручную',
    many: '{count} каналов указано вручную',
    other: '{count} канала указано вручную',
  },
  'home.channel.manualIds': {
    one: '{count} ID канала указан вручную',
    few: '{count} ID каналов указано вручную',
    many: '{count} ID каналов указано вручную',
    other: '{count} ID каналов указано вручную',
  },
  'home.channel.pick': 'Нажмите, чтобы выбрать каналы для экспорта',
  'home.channel.extra': ' + {count} вручную',
  'home.channel.multi': {
    one: 'Выбран {count} канал{extra} · параллельный экспорт',
    few: 'Выбрано {count} канала{extra} · параллельный экспорт',
    many: 'Выбрано {count} каналов{extra} · параллельный экспорт',
    other: 'Выбрано {count} канала{extra} · параллельный экспорт',
  },
  // home.range
  'home.range.label': '⏱ Период',
  'home.range.presets': 'Готовые периоды',
  'home.range.1d': 'Последние 24 часа',
  'home.range.7d': 'Последние 7 дней',
  'home.range.30d': 'Последние 30 дней',
  'home.range.month': 'Этот месяц',
  'home.range.year': 'Этот год',
  'home.range.all': 'Вся история',
  'home.range.custom': 'Произвольный',
  'home.range.start': 'С',
  'home.range.end': 'По',
  'home.range.startDate': 'Дата начала',
  'home.range.startTime': 'Время начала',
  'home.range.endDate': 'Дата окончания',
  'home.range.endTime': 'Время окончания',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Место сохранения',
  'home.output.vars': 'Переменные шаблона',
  'home.output.vars.title': 'Показать переменные шаблона пути',
  'home.output.path': 'Путь сохранения',
  'home.output.remember': 'Запомнить',
  'home.output.modeDir':
    'Режим папки: каждый канал сохраняется в отдельный файл с автоматическим именем.',
  'home.output.modeFile':
    'Режим файла: путь используется как есть; %C / %G заменяются для каждого канала.',
  'home.output.update': 'Обновить архив в этой папке',
  'home.output.updateHint':
    'Экспортирует только сообщения после последнего, уже сохранённого в этой папке, в новые файлы рядом с прежними. Сообщения, изменённые или удалённые после архивации, остаются в прежнем виде.',
  'home.output.vars.hint': 'Нажмите на переменную, чтобы вставить её в позицию курсора',
  'home.output.vars.collapse': 'Свернуть',
  'home.output.vars.ruleTitle': 'Правило',
  'home.output.vars.rule':
    'При экспорте нескольких каналов путь может быть <strong>папкой</strong> (без расширения — имя файла создаст приложение) или содержать переменные, например <strong>%C</strong> (по файлу на канал). При постоянном имени файла без переменных каналы будут перезаписывать друг друга.',
  'home.output.var.channelName': 'Название канала',
  'home.output.var.channelId': 'ID канала',
  'home.output.var.categoryName': 'Название категории',
  'home.output.var.categoryId': 'ID категории',
  'home.output.var.guildName': 'Название сервера',
  'home.output.var.guildId': 'ID сервера',
  'home.output.var.categoryPos': 'Позиция категории',
  'home.output.var.channelPos': 'Позиция канала',
  'home.output.var.date': 'Дата',
  'home.output.var.startDate': 'Дата начала',
  'home.output.var.endDate': 'Дата окончания',
  'home.output.var.literal': 'Символ %',
  // home.format
  'home.format.label': '📄 Формат',
  'home.format.group': 'Формат экспорта',
  // home.export
  'home.export.button': 'Экспортировать',
  'home.export.running': 'Экспорт…',
  'home.export.needAccount': 'Сначала подключите аккаунт Discord',
  'home.export.needChannel': 'Сначала выберите каналы для экспорта',
  'home.export.done': {
    one: '✓ Экспорт завершён · записано {count} сообщение',
    few: '✓ Экспорт завершён · записано {count} сообщения',
    many: '✓ Экспорт завершён · записано {count} сообщений',
    other: '✓ Экспорт завершён · записано {count} сообщения',
  },
  'home.export.cancelledDone': {
    one: '⏹ Экспорт отменён · записано {count} сообщение',
    few: '⏹ Экспорт отменён · записано {count} сообщения',
    many: '⏹ Экспорт отменён · записано {count} сообщений',
    other: '⏹ Экспорт отменён · записано {count} сообщения',
  },
  'home.export.channelAdded': {
    one: '{channel}: добавлено {count} новое сообщение',
    few: '{channel}: добавлено {count} новых сообщения',
    many: '{channel}: добавлено {count} новых сообщений',
    other: '{channel}: добавлено {count} новых сообщения',
  },
  'home.export.channelUpToDate': '{channel}: актуально',
  'home.export.locate': 'Показать файл',
  'home.export.openFolder': 'Открыть папку',
  'home.export.failed': {
    one: 'Не удалось экспортировать {count} канал',
    few: 'Не удалось экспортировать {count} канала',
    many: 'Не удалось экспортировать {count} каналов',
    other: 'Не удалось экспортировать {count} канала',
  },
  'home.export.warnings': {
    one: '{count} предупреждение',
    few: '{count} предупреждения',
    many: '{count} предупреждений',
    other: '{count} предупреждения',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Экспорт',
  'home.export.cancel': 'Отменить экспорт',
  'home.export.cancelling': 'Отмена…',
  'home.export.wait.rateLimit': 'ожидание ограничения частоты запросов сервиса · {seconds} с',
  'home.export.wait.serverError': 'ошибка сервиса, повтор {attempt}/{max} · {seconds} с',
  'home.export.wait.lostConnection': 'соединение потеряно, повтор {attempt}/{max} · {seconds} с',
  'home.export.running.channels': 'Экспортируемые каналы',
  'home.export.notWritten': 'Не записаны: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Сначала подключите аккаунт Discord',
  'home.toast.badRange': 'Неверный формат периода',
  'home.toast.cannotOpenFolder': 'Не удалось открыть папку',
  'home.toast.cannotLocate': 'Не удалось показать файл',
  'home.toast.cannotLocateWhy':
    'Не удалось показать файл: {reason}. Откройте его сами по указанному пути.',
  'home.toast.cannotOpenFolderWhy':
    'Не удалось открыть папку: {reason}. Откройте её сами по указанному пути.',
  'home.toast.pathFixed':
    'Постоянное имя файла без переменных — каналы будут перезаписывать друг друга',
  'home.toast.range.startDate': 'Дата начала должна быть в формате YYYY/MM/DD',
  'home.toast.range.endDate': 'Дата окончания должна быть в формате YYYY/MM/DD',
  'home.toast.range.startTime': 'Время начала должно быть в формате HH:mm:ss',
  'home.toast.range.endTime': 'Время окончания должно быть в формате HH:mm:ss',
  'home.toast.range.missingEnd': 'Укажите время окончания',
  'home.toast.range.startAfterEnd': 'Время начала не может быть позже времени окончания',
  'home.toast.channelsFailed': {
    one: 'Не удалось экспортировать {count} канал',
    few: 'Не удалось экспортировать {count} канала',
    many: 'Не удалось экспортировать {count} каналов',
    other: 'Не удалось экспортировать {count} канала',
  },
  'home.toast.done': {
    one: 'Экспорт завершён: {count} файл',
    few: 'Экспорт завершён: {count} файла',
    many: 'Экспорт завершён: {count} файлов',
    other: 'Экспорт завершён: {count} файла',
  },
  'home.toast.cancelled': 'Экспорт отменён: файлы завершённых каналов сохранены',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Разбивка по {count} сообщению',
    few: 'Разбивка по {count} сообщения',
    many: 'Разбивка по {count} сообщений',
    other: 'Разбивка по {count} сообщения',
  },
  'home.adv.partitionSize': 'Разбивка {value}',
  'home.adv.filter': 'Правила фильтра',
  'home.adv.reverse': 'Обратный порядок',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Скачивать медиафайлы',
  'home.adv.reuse': 'Повторно использовать медиафайлы',
  'home.adv.locale': 'Региональный формат {value}',
  'home.adv.utc': 'Время в UTC',
  'home.adv.thread': 'Ветки: {value}',
  'home.adv.assetsDir': 'Своя папка для медиафайлов',
  'home.adv.none': 'Нет',
  // account
  'account.title': 'Аккаунт Discord',
  'account.tab.user': 'Токен пользователя',
  'account.tab.bot': 'Токен бота',
  'account.token.placeholder': 'Вставьте токен',
  'account.token.hint.user':
    'Токен пользователя даёт доступ ко всем серверам, на которых вы состоите (с учётом условий использования Discord).',
  'account.token.hint.bot':
    'Токен бота даёт доступ только к серверам, где бот авторизован администратором сервера.',
  'account.token.help.title': 'Не знаете, как получить токен?',
  'account.token.user.steps':
    '<b>Токен пользователя</b>\n' +
    '1. Откройте <a href="https://discord.com/app">веб-версию Discord</a> в браузере и войдите в аккаунт\n' +
    '2. Нажмите <b>F12</b>, перейдите на вкладку <b>Network</b> (Сеть) и перезагрузите страницу\n' +
    '3. Выберите любой запрос к <code>/api/v9/…</code>, откройте <b>Request Headers</b> (заголовки запроса) и скопируйте значение <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Токен бота</b>\n' +
    '1. Откройте <a href="https://discord.com/developers/applications">портал разработчиков Discord</a> и создайте или выберите приложение\n' +
    '2. Перейдите в <b>Bot</b> → <b>Reset Token</b> и скопируйте токен (он показывается только один раз)\n' +
    '3. Включите <b>Message Content Intent</b>, затем пригласите бота через <b>OAuth2 URL Generator</b> (scope <code>bot</code>; права View Channels и Read Message History)',
  'account.token.help.desc':
    'Браузерному расширению Quillbox токен не нужен: оно экспортирует прямо из вкладки Discord, в которой вы вошли, и всё происходит на вашем компьютере.',
  'account.token.help.btn': 'Экспорт без токена (расширение для браузера)',
  'account.error.empty': 'Введите токен',
  'account.error.invalid': 'Недействительный токен',
  'account.ok.connected': 'Подключено: {name}',
  'account.ok.disconnected': 'Отключено',
  'account.connected.current': 'Текущий аккаунт:',
  'account.connected.loaded': 'Загружено: {guilds} · {channels}',
  'account.connected.serverCount': {
    one: '{count} сервер',
    few: '{count} сервера',
    many: '{count} серверов',
    other: '{count} сервера',
  },
  'account.connected.channelCount': {
    one: '{count} канал',
    few: '{count} канала',
    many: '{count} каналов',
    other: '{count} канала',
  },
  'account.connected.disconnect': 'Отключить',
  'account.connect': 'Подключить',
  'account.connecting': 'Подключение…',
  'account.close': 'Закрыть',
  // drawer
  'drawer.aria': 'Выбор каналов для экспорта',
  'snackbar.region': 'Уведомления',
  'drawer.step1.title': 'Выберите сервер',
  'drawer.step1.selected': {
    one: 'Выбран {count} канал',
    few: 'Выбрано {count} канала',
    many: 'Выбрано {count} каналов',
    other: 'Выбрано {count} канала',
  },
  'drawer.step1.search': 'Поиск серверов…',
  'drawer.step1.noMatch': 'Подходящих серверов нет',
  'drawer.step1.empty': 'Нет доступных серверов',
  'drawer.step1.channelCount': {
    one: '{count} канал',
    few: '{count} канала',
    many: '{count} каналов',
    other: '{count} канала',
  },
  'drawer.step1.tip': 'Сначала выберите сервер, затем каналы на нём.',
  'drawer.step1.done': 'Готово ({count})',
  'drawer.step2.back': 'К списку серверов',
  'drawer.step2.title': 'Каналы',
  'drawer.step2.selected': {
    one: 'Выбран {count}',
    few: 'Выбрано {count}',
    many: 'Выбрано {count}',
    other: 'Выбрано {count}',
  },
  'drawer.step2.search': 'Поиск каналов…',
  'drawer.step2.noMatch': 'Подходящих каналов нет',
  'drawer.step2.empty': 'На этом сервере нет каналов для показа',
  'drawer.step2.forum': '(форум, экспорт невозможен)',
  'drawer.step2.tip': {
    one: '{name} · на этом сервере выбран {count}',
    few: '{name} · на этом сервере выбрано {count}',
    many: '{name} · на этом сервере выбрано {count}',
    other: '{name} · на этом сервере выбрано {count}',
  },
  'drawer.step2.total': {
    one: 'Всего выбран {count} канал',
    few: 'Всего выбрано {count} канала',
    many: 'Всего выбрано {count} каналов',
    other: 'Всего выбрано {count} канала',
  },
  'drawer.selectAll': 'Выбрать все',
  'drawer.deselectAll': 'Снять выбор',
  'drawer.selectAllOf': 'Выбрать все в {name}',
  'drawer.dm': 'Личные сообщения',
  // date
  'date.picker': 'Выберите дату',
  'date.prevMonth': 'Предыдущий месяц',
  'date.nextMonth': 'Следующий месяц',
  'date.hint': 'Выберите дату',
  'date.hintRange': 'Выберите вторую дату как конец периода',
  'date.hintTime': 'Выберите дату и время',
  'date.today': 'Сегодня',
  'date.now': 'Сейчас',
  'date.hour': 'ч',
  'date.minute': 'мин',
  'date.second': 'с',
  'date.aria': 'Выбор даты',
  'date.timePicker': 'Выберите время для изменения',
  'date.label.time': 'Время',
  'date.label.hour': 'Часы',
  'date.label.minute': 'Минуты',
  'date.label.second': 'Секунды',
  'date.label.start': 'Начало',
  'date.label.end': 'Конец',
  'date.label.startTime': 'Время начала',
  'date.label.endTime': 'Время окончания',
  'date.week.0': 'Пн',
  'date.week.1': 'Вт',
  'date.week.2': 'Ср',
  'date.week.3': 'Чт',
  'date.week.4': 'Пт',
  'date.week.5': 'Сб',
  'date.week.6': 'Вс',
  // settings.account
  'settings.account.title': 'Аккаунт Discord',
  'settings.account.desc':
    'Токен нужен для чтения каналов и сообщений. Хранить ли его на этом компьютере — решать вам.',
  'settings.account.status': 'Состояние подключения',
  'settings.account.connected': '● Подключено · {name}',
  'settings.account.disconnected': '○ Не подключено',
  'settings.account.tokenType': 'Тип токена',
  'settings.account.tokenType.hint.user': 'Доступ ко всем серверам, на которых вы состоите',
  'settings.account.tokenType.hint.bot': 'Доступ только к авторизованным серверам',
  'settings.account.remember': 'Запомнить токен',
  'settings.account.remember.hint': 'Если выключено, токен хранится только до закрытия приложения',
  'settings.account.actions': 'Действия',
  'settings.account.change': 'Сменить аккаунт',
  'settings.account.clear': 'Удалить учётные данные',
  'settings.account.cleared': 'Локальные учётные данные удалены',
  // settings.export
  'settings.export.title': 'Настройки экспорта',
  'settings.export.desc':
    'Эти настройки соответствуют параметрам командной строки Logwright. На главной можно быстро сменить канал, период и формат; всё остальное — здесь.',
  // settings.scope
  'settings.scope.title': 'Охват',
  'settings.scope.desc': 'Выберите каналы и ветки для экспорта',
  'settings.scope.label': 'Охват экспорта',
  'settings.scope.hint':
    'Нажмите на карточку канала на главной, выберите сервер, затем каналы на нём. Их число показано здесь.',
  'settings.scope.selected': 'Выбранные каналы',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Выбрать →',
  'settings.scope.manual': 'ID вручную',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Оставьте пустым, чтобы использовать отмеченные выше каналы. <b>ID категории</b> раскрывается во все каналы этой категории; несколько ID разделяйте запятыми.',
  'settings.scope.manual.notIds': {
    one: '{text} — не ID канала',
    few: '{text} — не ID каналов',
    many: '{text} — не ID каналов',
    other: '{text} — не ID каналов',
  },
  // settings.output
  'settings.output.title': 'Сохранение',
  'settings.output.desc': 'Путь сохранения · разбивка · формат',
  'settings.output.path': 'Путь сохранения по умолчанию',
  'settings.output.path.hint':
    'Путь к файлу или папке для сохранения. Если указана папка, имена файлов создаются автоматически. Переменные шаблона:',
  'settings.output.partition': 'Разбивка',
  'settings.output.partition.none': 'Нет',
  'settings.output.partition.count': 'По числу сообщений',
  'settings.output.partition.size': 'По размеру файла',
  'settings.output.partition.hint':
    'Для размера укажите единицы, например 10mb / 500kb; для числа сообщений — просто число.',
  'settings.output.format': 'Формат по умолчанию',
  'settings.output.format.hint':
    'Формат, выбранный на главной, заменяет этот; при следующем запуске вернётся формат по умолчанию.',
  // settings.filter
  'settings.filter.title': 'Фильтр',
  'settings.filter.desc': 'Фильтрация и порядок сообщений',
  'settings.filter.label': 'Фильтр сообщений',
  'settings.filter.placeholder': 'Пусто = без фильтрации',
  'settings.filter.hint':
    'Используется синтаксис фильтра сообщений Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> и <code>has:</code>, где <code>has:</code> принимает link, embed, file, video, image, sound, pin или invite.',
  'settings.filter.cheat': 'Шпаргалка',
  'settings.filter.cheat1': 'Только изображения от пользователя',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Без ботов',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Есть вложение или ссылка',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Группировка',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Точная фраза',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'Обратный порядок',
  'settings.filter.reverse.hint': 'Сначала новые сообщения',
  'settings.filter.markdown': 'Форматировать как Markdown',
  // settings.media
  'settings.media.title': 'Медиафайлы',
  'settings.media.desc': 'Скачивание и повторное использование вложений',
  'settings.media.download': 'Скачивать медиафайлы',
  'settings.media.download.hint': 'Изображения и вложения из чатов сохраняются на компьютер',
  'settings.media.reuse': 'Повторно использовать медиафайлы',
  'settings.media.dir': 'Папка для медиафайлов',
  'settings.media.dir.placeholder': 'Пусто = определяется по пути сохранения',
  'settings.media.reuse.hint.on': 'Уже скачанные файлы не загружаются повторно',
  'settings.media.reuse.hint.off': 'Сначала включите «Скачивать медиафайлы»',
  'settings.media.reuse.needDownload': 'Сначала включите «Скачивать медиафайлы»',
  // settings.ui
  'settings.ui.title': 'Интерфейс и оформление',
  'settings.ui.desc': 'Влияют только на отображение, а не на экспортируемое содержимое.',
  'settings.ui.theme': 'Тема',
  'settings.ui.theme.light': 'Светлая',
  'settings.ui.theme.dark': 'Тёмная',
  'settings.ui.theme.system': 'Как в системе',
  'settings.ui.language': 'Язык интерфейса',
  'settings.ui.language.system': 'Как в системе',
  'settings.ui.language.hint':
    'Следует за языком системы при каждом его изменении; если его не удаётся определить, используется английский.',
  // settings.content
  'settings.content.title': 'Содержимое и часовой пояс',
  'settings.content.desc':
    'Определяют, как время и содержимое выводятся в экспортированных файлах, независимо от языка интерфейса.',
  'settings.content.locale': 'Региональный формат',
  'settings.content.locale.system': 'Как в системе',
  'settings.content.locale.hint': 'Влияет на формат дат и чисел в экспортированных файлах',
  'settings.content.utc': 'Время в UTC',
  'settings.content.utc.hint': 'Переводить всё время в UTC',
  'settings.content.thread': 'Ветки',
  'settings.content.thread.none': 'Нет',
  'settings.content.thread.active': 'Только активные',
  'settings.content.thread.all': 'Все',
  'settings.content.thread.hint':
    'Ветки требуют дополнительных запросов к API и замедляют экспорт; ветки форумов загружаются отдельно',
  // settings.network
  'settings.network.title': 'Сеть и параллельность',
  'settings.network.desc':
    'Управляет частотой запросов и параллельностью — слишком высокие значения могут вызвать ограничения Discord.',
  'settings.network.rate': 'Стратегия ограничения запросов',
  'settings.network.rate.optimal': 'Стандартная',
  'settings.network.rate.optimal.hint':
    'Соблюдает все заголовки ограничений, которые возвращает Discord (безопаснее всего, по умолчанию)',
  'settings.network.rate.burst': 'Мягкая',
  'settings.network.rate.burst.hint':
    'Для токена пользователя соблюдает только рекомендуемые ограничения; токен бота работает без ограничений (при 429 запрос всё равно повторяется)',
  'settings.network.rate.disabled': 'Агрессивная',
  'settings.network.rate.disabled.hint':
    'Полностью игнорирует ограничения — быстрее всего, но возможна ошибка 429',
  'settings.network.parallel': 'Параллельные каналы',
  'settings.network.parallel.hint': 'Сколько каналов экспортируется одновременно, 1–16',
  'settings.network.proxy': 'Прокси',
  'settings.network.proxy.system': 'Системный',
  'settings.network.proxy.none': 'Нет',
  'settings.network.proxy.custom': 'Свой',
  'settings.network.proxy.hint.system':
    'Использует настройки прокси рабочего стола или переменные окружения http_proxy и https_proxy',
  'settings.network.proxy.hint.none': 'Подключается напрямую, без прокси',
  'settings.network.proxy.hint.custom':
    'Все запросы идут через этот прокси; HTTPS проходит через него туннелем',
  'settings.network.proxy.address': 'Адрес прокси',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// или socks5h:// (имена хостов разрешает прокси), затем хост:порт',
  'settings.network.proxy.invalid':
    'Это не адрес прокси: начните с http://, https://, socks5:// или socks5h:// и укажите хост',
  'settings.network.proxy.username': 'Имя пользователя',
  'settings.network.proxy.password': 'Пароль',
  'settings.network.proxy.credentials.hint':
    'Необязательно. Пароль хранится в системной связке ключей, никогда в файле настроек',
  // settings.advanced
  'settings.advanced.title': 'Дополнительно',
  'settings.advanced.desc': 'Диагностика и сведения о программе.',
  'settings.advanced.summary': 'Включённые дополнительные параметры',
  'settings.advanced.diagnostics': 'Диагностика сети',
  'settings.advanced.check': 'Проверить подключение',
  'settings.advanced.checking': 'Проверка…',
  'settings.advanced.logs': 'Открыть папку журналов',
  'settings.advanced.copy': 'Копировать диагностику',
  'settings.advanced.copied': 'Диагностика скопирована в буфер обмена',
  'settings.advanced.copyFailed': 'Не удалось скопировать',
  'settings.advanced.connResult': 'Результаты проверки подключения',
  'settings.advanced.connNote':
    'Если у пункта Discord указано «сеть недоступна», этот компьютер не может связаться с Discord (прокси / брандмауэр / региональная блокировка) — дело не в приложении.',
  'settings.advanced.viaProxy': 'через {proxy}',
  // settings.about
  'settings.about.title': 'О программе',
  'settings.about.desc': 'Сведения о версии и где взять последнюю сборку.',
  'settings.about.version': 'Текущая версия',
  'settings.about.download': 'Последняя версия',
  'settings.about.download.btn': 'Перейти на страницу загрузки',
  'settings.about.download.hint':
    'Если автообновление недоступно, скачайте последнюю сборку со страницы загрузки',
  'settings.about.downloadFailed': 'Не удалось открыть страницу загрузки',
  'settings.about.update': 'Обновления',
  'settings.about.update.btn': 'Проверить обновления',
  'settings.about.update.hint': 'Проверяются автоматически при запуске',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Не удалось открыть окно выбора файла',
  'settings.toast.cannotOpenLog': 'Не удалось открыть папку журналов',
  'settings.toast.cannotOpenLogWhy':
    'Не удалось открыть папку журналов: {reason}. Откройте её в файловом менеджере.',
  // help.faq
  'help.faq.title': 'Частые вопросы',
  'help.faq.desc': 'Нажмите на вопрос, чтобы увидеть ответ.',
  'help.faq.connect.q': 'Как подключить аккаунт Discord?',
  'help.faq.connect.a':
    'Нажмите на значок аккаунта в правом верхнем углу и вставьте токен в открывшееся окно. Токены пользователя и бота берутся из разных мест.\n\n' +
    'Токен пользователя:\n' +
    '1. Откройте веб-версию Discord в браузере и войдите в аккаунт\n' +
    '2. Нажмите F12 → вкладка Network → перезагрузите страницу\n' +
    '3. Найдите любой запрос /api/v9/ и скопируйте значение его заголовка authorization\n\n' +
    'Токен бота:\n' +
    '1. Создайте приложение на портале разработчиков Discord\n' +
    '2. Bot → Reset Token → скопируйте его (показывается только один раз)\n' +
    '3. Пригласите бота на свой сервер через OAuth2 URL Generator\n\n' +
    'Браузерное расширение Quillbox проведёт вас по шагам: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Безопасен ли мой токен?',
  'help.faq.token-safety.a':
    'Токен — по сути ваши данные для входа. Никогда никому его не передавайте.\n\n' +
    'Приложение не отправляет токен никуда, кроме Discord. В «Настройки → Аккаунт Discord» можно выключить «Запомнить токен», и тогда он будет храниться только до закрытия приложения.\n\n' +
    'Если вы подозреваете утечку токена, сразу удалите авторизацию в Discord → Настройки → Устройства.',
  'help.faq.output-path.q': 'Что означают %C и %G в пути сохранения?',
  'help.faq.output-path.a':
    'Это переменные шаблона пути, при экспорте они заменяются реальными значениями:\n\n' +
    '%C название канала     %c ID канала     %T название категории   %t ID категории\n' +
    '%G название сервера    %g ID сервера    %P позиция категории    %p позиция канала\n' +
    '%a дата начала         %b дата конца    %d сегодня              %% символ %\n\n' +
    'При экспорте нескольких каналов путь должен быть папкой (без расширения — имя файла создаст приложение) или содержать переменную канала, например %C, — иначе все каналы запишутся в один файл и перезапишут друг друга.',
  'help.faq.format.q': 'Какие форматы экспорта поддерживаются?',
  'help.faq.format.a':
    'Пять форматов, точно как в Logwright:\n\n' +
    'Текст          простой текст, удобен для быстрого чтения\n' +
    'HTML (Dark)    веб-страница в тёмной теме с отображением Markdown\n' +
    'HTML (Light)   веб-страница в светлой теме\n' +
    'CSV            таблица, удобна для Excel / Numbers\n' +
    'JSON           структурированные данные для дальнейшей обработки\n\n' +
    'Экспортированный HTML открывается прямо в браузере, изображения и эмодзи показываются на странице или ссылками.',
  'help.faq.troubleshoot.q': 'Что делать, если экспорт не удался?',
  'help.faq.troubleshoot.a':
    'Проверьте по порядку:\n\n' +
    '1. Не истёк ли токен — скопируйте новый\n' +
    '2. Есть ли у аккаунта право читать канал — бота нужно пригласить и выдать ему доступ\n' +
    '3. Правильный ли период — время окончания должно быть позже времени начала\n' +
    '4. Достаточно ли места на диске — скачивание медиафайлов занимает много места\n\n' +
    'Если ошибка остаётся, нажмите «Копировать диагностику» в «Настройки → Дополнительно» и пришлите нам результат.',
  // help.token
  'help.token.title': 'Как получить токен Discord',
  'help.token.desc':
    'Токены пользователя и бота получают совершенно по-разному — выберите нужный. Не хотите возиться с токенами? Браузерное расширение экспортирует без токена.',
  'help.token.user.title': 'Токен пользователя',
  'help.token.user.step1': 'Откройте веб-версию Discord в браузере и войдите в аккаунт',
  'help.token.user.step2': 'Нажмите F12 → вкладка Network → перезагрузите страницу',
  'help.token.user.step3':
    'Скопируйте заголовок authorization из любого запроса /api/v9/ и вставьте его в окно аккаунта',
  'help.token.bot.title': 'Токен бота',
  'help.token.bot.step1': 'Создайте приложение на портале разработчиков Discord',
  'help.token.bot.step2': 'Bot → Reset Token → скопируйте его (показывается только один раз)',
  'help.token.bot.step3':
    'Пригласите бота на свой сервер и вставьте токен в окно аккаунта',
  'help.token.btn': 'Экспорт без токена (расширение для браузера)',
  'help.token.note':
    'Браузерному расширению токен не нужен: оно читает вкладку Discord, в которой вы уже вошли, и экспортирует всё локально.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Начало работы',
  'help.start.desc': 'Три шага до первого экспорта.',
  'help.start.step1': 'Подключите аккаунт',
  'help.start.step1d': 'Нажмите на значок аккаунта в правом верхнем углу и вставьте токен Discord',
  'help.start.step2': 'Выберите каналы',
  'help.start.step2d':
    'Нажмите на карточку канала на главной, выберите сервер и отметьте каналы; для периода есть готовые варианты',
  'help.start.step3': 'Экспортируйте',
  'help.start.step3d':
    'Проверьте место сохранения и формат, затем нажмите «Экспортировать». Файл можно сразу показать в папке.',
  'help.start.link1': 'Как подключиться?',
  'help.start.link2': 'Переменные пути',
  'help.start.link3': 'Сравнение форматов',
  // help.more
  'help.more.title': 'Нужна помощь?',
  'help.more.desc': 'Нашли ошибку или хотите новую функцию? Напишите нам.',
  'help.more.settings': 'Открыть настройки для диагностики',
  'help.more.site': 'Сайт Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — профессиональные инструменты для Discord. 👉 Другие инструменты',
  // app
  'app.autoConnect.failed': 'Не удалось подключиться автоматически: {error}',
  // settings.diag
  'settings.diag.failed': 'Проверка не удалась',
  'settings.diag.tokenUnset': '(не задан)',
  'settings.diag.rangeUnlimited': 'без ограничений',
  // update
  'update.available': 'Доступна версия {version}',
  'update.install': 'Обновить',
  'update.downloading': 'Загрузка обновления…',
  'update.none': 'У вас последняя версия',
  'update.checking': 'Проверка обновлений…',
  'update.failed': 'Не удалось обновить',
  'update.checkFailed': 'Не удалось проверить обновления: {reason}',
  'update.installedRestartLater':
    'Обновление установлено — перезапустите приложение после завершения экспорта',
  'update.packageManager':
    'Установлено менеджером пакетов системы — обновляйте Quillbox через него',
  // engine
  'account.emptyToken': 'Введите токен.',
  'listing.serverUnreachable': 'Не удаётся прочитать сервер {id}: {message}',
  'listing.directMessagesUnreachable': 'Не удаётся прочитать личные сообщения: {message}',
  'status.invalidToken': 'Токен недействителен или истёк.',
  'status.noAccess': 'Нет доступа к этому ресурсу.',
  'status.notFound': 'Не найдено.',
  'status.rateLimited': 'Слишком много запросов: сработало ограничение.',
  'status.serviceError': 'Ошибка сервиса Discord ({status}).',
  'status.requestFailedWithDetail': 'Ошибка запроса: {detail}',
  'status.requestFailed': 'Ошибка запроса ({status}).',
  'discovery.channelUnreachable': 'Не удаётся прочитать канал {id}: {message}',
  'discovery.categoryOutsideServer': 'Категория {id} не принадлежит серверу, её нельзя раскрыть',
  'discovery.categoryWithoutChannels': 'В категории {name} нет каналов, доступных для экспорта',
  'discovery.forumNotExportable':
    'Форум {name} нельзя экспортировать целиком (включите ветки, чтобы экспортировать его публикации)',
  'discovery.notAnId': '«{text}» — не ID канала, пропущено',
  'run.nothingToExport': 'Нет каналов для экспорта.',
  'run.channelWithoutMessages': '{channel}: сообщений нет',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Экспорт {channel}',
  'run.retrying': 'соединение потеряно, повтор {attempt}/{max}',
  'run.retryingServerError': 'ошибка сервиса, повтор {attempt}/{max}',
  'run.rateLimited': 'ограничение запросов, ожидание {seconds} с',
  'run.engineReturnedNothing': 'Ошибка экспорта: движок ничего не вернул',
  'run.outputPathMissing': 'Сначала укажите путь сохранения.',
  'run.outputPathOverwrites':
    'При экспорте нескольких каналов путь сохранения должен быть папкой или содержать переменную канала, например %C; иначе каналы перезапишут друг друга.',
  'run.mediaDownloadsFailed': {
    one: 'Не удалось скачать {count} медиафайл; ссылка на него ведёт в интернет: {files}',
    few: 'Не удалось скачать {count} медиафайла; ссылки на них ведут в интернет: {files}',
    many: 'Не удалось скачать {count} медиафайлов; ссылки на них ведут в интернет: {files}',
    other: 'Не удалось скачать {count} медиафайла; ссылки на них ведут в интернет: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: 'Не удалось скачать {count} медиафайл; ссылка на него ведёт в интернет: {files} и ещё {more}',
    few: 'Не удалось скачать {count} медиафайла; ссылки на них ведут в интернет: {files} и ещё {more}',
    many: 'Не удалось скачать {count} медиафайлов; ссылки на них ведут в интернет: {files} и ещё {more}',
    other: 'Не удалось скачать {count} медиафайла; ссылки на них ведут в интернет: {files} и ещё {more}',
  },
  'run.lookupsFailed': {
    one: '{channel}: не удался {count} запрос; могут отсутствовать имена участников, цвета ролей, авторы реакций или приглашения',
    few: '{channel}: не удались {count} запроса; могут отсутствовать имена участников, цвета ролей, авторы реакций или приглашения',
    many: '{channel}: не удались {count} запросов; могут отсутствовать имена участников, цвета ролей, авторы реакций или приглашения',
    other: '{channel}: не удались {count} запроса; могут отсутствовать имена участников, цвета ролей, авторы реакций или приглашения',
  },
  'run.recordsSkipped': {
    one: '{channel}: пропущена {count} запись, не являющаяся сообщением (или без id)',
    few: '{channel}: пропущено {count} записи, не являющиеся сообщениями (или без id)',
    many: '{channel}: пропущено {count} записей, не являющихся сообщениями (или без id)',
    other: '{channel}: пропущено {count} записи, не являющиеся сообщениями (или без id)',
  },
  'run.outputPathShared':
    '{channel}: другой канал этого экспорта указывает на тот же файл; этот канал записан в {path}',
  'run.outputRenamed':
    '{channel}: файл с таким именем уже существует и останется нетронутым; этот экспорт записан в {path}',
  'run.upToDate': '{channel}: актуально, новых сообщений нет',
  'run.archiveMismatch':
    'архив в этой папке записан с {option} {archived}, а этот экспорт запрашивает {asked}; используйте те же параметры или экспортируйте в другую папку, чтобы начать новый архив',
  'run.archiveBusy':
    'Другой экспорт обновляет архив в {path}; повторите попытку, когда он завершится',
  'run.archiveUnreadable': 'Не удаётся прочитать сведения об архиве {path}: {message}',
  'run.archiveNeedsFolder': 'Для обновления архива путь сохранения должен быть папкой или шаблоном',
  'run.archiveForwardOnly':
    'Архив обновляется начиная с самых старых сообщений: отключите обратный порядок',
  'job.timeError': 'Неверно задано время экспорта.',
  'job.endBeforeStart': 'Время окончания должно быть позже времени начала.',
  'job.tokenRefused': 'Токен для входа недействителен.',
  'job.channelAccessMissing': 'Нет доступа к этому каналу.',
  'job.channelNotFound': 'Канал с указанным ID не найден.',
  'job.channelInfoFailed': 'Не удалось получить сведения о канале',
  'job.apiError': 'Ошибка API Discord: {status}',
  'job.pagingStalled':
    'Страницы сообщений не продвигаются: сервис повторил страницу или вернулся назад.',
  'job.exportFailed': 'Ошибка экспорта',
  'job.exportFailedWithReason': 'Ошибка экспорта: {reason}',
  'job.exportCancelled': 'Экспорт отменён.',
  'job.filterInvalid': 'Неверное выражение фильтра: {message}',
  'filter.unparsable': 'Выражение фильтра не удаётся разобрать начиная с этого места: {message}',
  'file.createFolderFailed': 'Не удаётся создать папку ({path}): {message}',
  'file.writeFailed': 'Не удаётся записать файл ({path}): {message}',
  'file.downloadFailedStatus': 'Ошибка загрузки: HTTP {status}',
  'request.refusedHost': 'Запрос отклонён, хост не разрешён: {url}',
  'request.badMethod': 'Недопустимый метод HTTP',
  'request.sendFailed': 'Ошибка сетевого запроса: {message}',
  'request.bodyReadFailed': 'Не удалось прочитать ответ: {message}',
  'request.bodyUndecodable': 'Не удаётся декодировать тело запроса: {message}',
  'request.clientFailed': 'Не удаётся настроить HTTP-клиент: {message}',
  'request.proxyUnreachable': 'Не удаётся связаться с прокси {proxy}: {message}',
  'request.proxyRefused': 'Прокси {proxy} отклонил запрос: {message}',
  'request.proxyCredentials': 'Прокси {proxy} требует другие учётные данные: {message}',
  'diag.reachable': 'доступно (HTTP {status})',
  'diag.timedOut': 'время ожидания истекло (сеть недоступна)',
  'diag.refused': 'подключение отклонено (сеть недоступна)',
  'file.writeRefusedNul': 'Не удаётся записать файл: путь содержит символ NUL',
  'file.pathRefusedNul': 'Недопустимый путь: он содержит символ NUL',
  'file.listRefusedNul': 'Не удаётся прочитать папку: путь содержит символ NUL',
  'file.pathNotAbsolute': 'Путь не абсолютный: {path}',
  'file.listFailed': 'Не удаётся прочитать папку ({path}): {message}',
  'file.downloadFailed': 'Ошибка загрузки ({url}): {message}',
  'file.downloadReadFailed': 'Не удаётся прочитать загруженные данные ({url}): {message}',
  'file.downloadFailedHttp': 'Ошибка загрузки ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Не удаётся открыть папку: {message}',
  'file.pickerTitle': 'Выберите, куда сохранить',
  'file.pickerFailed': 'Не удаётся открыть окно выбора файла: {message}',
  'settingsFile.readFailed': 'Не удаётся прочитать настройки: {message}',
  'settingsFile.parseFailed': 'Не удаётся разобрать настройки: {message}',
  'settingsFile.writeFailed': 'Не удаётся записать настройки: {message}',
  'settingsFile.createFolderFailed': 'Не удаётся создать папку настроек: {message}',
  'command.notFound': 'команда {name} не найдена',
  'command.argsNotMap':
    'недопустимые аргументы команды `{name}`: недопустимый тип: {kind}, ожидается объект',
  'command.argMissing':
    'недопустимый аргумент `{key}` команды `{name}`: у команды {name} нет обязательного ключа {key}',
  'command.argWrongType':
    'недопустимый аргумент `{key}` команды `{name}`: недопустимый тип: {kind}, ожидается {expected}',
  'command.argInvalid': 'недопустимый аргумент `{key}` команды `{name}`: {problem}',
  'command.failed': 'команда {name} завершилась с ошибкой',
  'command.invalidCall': 'недопустимый вызов: {message}',
  'command.callNotText': 'недопустимый вызов: сообщение должно быть JSON-текстом вызова',
  'command.noName': 'недопустимый вызов: нет имени команды',
  'window.closing': 'окно закрывается',
  'window.noPanel': 'нет окна, в котором можно показать панель',
  'serve.cannotListen': 'не удаётся слушать 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'у этой страницы нет экспорта {id}',
  'engine.noAccount': 'на этой странице не подключена учётная запись',
  'engine.unknownTokenType': 'неизвестный тип токена «{type}»',
  'engine.invalidRequest': 'недопустимый запрос экспорта: {reason}',
  'updater.checkFailed': 'не удалось проверить обновления: {message}',
  'updater.failed': 'не удалось обновить: {message}',
  'updater.notFound': 'обновление {version} не найдено',
  'updater.relaunchFailed': 'не удалось перезапустить',
  'updater.notWebAddress': 'это не веб-адрес: {url}',
  'description': '{description}',
};

export default ru;
