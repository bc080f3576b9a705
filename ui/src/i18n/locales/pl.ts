// Polish.
import type { Messages } from './en';

const pl: Messages = {
  // common
  'common.cancel': 'Anuluj',
  'common.close': 'Zamknij',
  'common.browse': 'Przeglądaj…',
  'common.edit': 'Edytuj →',
  'common.browseFailed': 'Nie można otworzyć okna wyboru pliku',
  'common.exportFailed': 'Eksport nie powiódł się',
  'common.pickOutputFile': 'Wybierz plik wyjściowy',
  'common.pickAssetsDir': 'Wybierz folder multimediów',
  'common.quoted': '„{text}”',
  'common.pickOutputFolder': 'Wybierz folder docelowy',
  'common.browseFailedWhy': 'Nie można otworzyć okna wyboru pliku: {reason}. Wpisz ścieżkę w polu.',
  // nav
  'nav.home': 'Start',
  'nav.help': 'Pomoc',
  'nav.settings': 'Ustawienia',
  'nav.main': 'Nawigacja główna',
  // header
  'header.account': 'Konto: {value}',
  'header.account.title': 'Zarządzaj kontem',
  'header.account.connected': 'Nie połączono',
  'header.account.name': 'konto',
  'header.help': 'Pomoc',
  // home.empty
  'home.empty.title': 'Brak połączenia z Discordem',
  'home.empty.action': 'Połącz konto',
  'home.empty.desc':
    'Kliknij przycisk konta w prawym górnym rogu i wklej swój token, aby się połączyć i zacząć eksportować.',
  // home.channel
  'home.channel.none': 'Nie wybrano kanału',
  'home.channel.manual': {
    one: '{count} kanał podany ręcznie',
    few: '{count} kanały podane ręcznie',
    many: '{count} kanałów podanych ręcznie',
    other: '{count} kanału podanego ręcznie',
  },
  'home.channel.manualIds': {
    one: '{count} ID kanału podane ręcznie',
    few: '{count} ID kanałów podane ręcznie',
    many: '{count} ID kanałów podanych ręcznie',
    other: '{count} ID kanałów podane ręcznie',
  },
  'home.channel.pick': 'Kliknij, aby wybrać kanały do eksportu',
  'home.channel.extra': ' + {count} ręcznie',
  'home.channel.multi': {
    one: 'Wybrano {count} kanał{extra} · eksport równoległy',
    few: 'Wybrano {count} kanały{extra} · eksport równoległy',
    many: 'Wybrano {count} kanałów{extra} · eksport równoległy',
    other: 'Wybrano {count} kanału{extra} · eksport równoległy',
  },
  // home.range
  'home.range.label': '⏱ Zakres czasu',
  'home.range.presets': 'Gotowe zakresy czasu',
  'home.range.1d': 'Ostatnie 24 godziny',
  'home.range.7d': 'Ostatnie 7 dni',
  'home.range.30d': 'Ostatnie 30 dni',
  'home.range.month': 'Ten miesiąc',
  'home.range.year': 'Ten rok',
  'home.range.all': 'Cała historia',
  'home.range.custom': 'Własny',
  'home.range.start': 'Od',
  'home.range.end': 'Do',
  'home.range.startDate': 'Data początkowa',
  'home.range.startTime': 'Czas początkowy',
  'home.range.endDate': 'Data końcowa',
  'home.range.endTime': 'Czas końcowy',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Miejsce zapisu',
  'home.output.vars': 'Zmienne szablonu',
  'home.output.vars.title': 'Pokaż zmienne szablonu ścieżki',
  'home.output.path': 'Ścieżka wyjściowa',
  'home.output.remember': 'Zapamiętaj',
  'home.output.modeDir': 'Tryb folderu: każdy kanał jest zapisywany w osobnym pliku o automatycznie nadanej nazwie.',
  'home.output.modeFile': 'Tryb pliku: ścieżka jest używana bez zmian; %C / %G są zastępowane dla każdego kanału.',
  'home.output.update': 'Aktualizuj archiwum w tym folderze',
  'home.output.updateHint':
    'Eksportuje tylko wiadomości nowsze od ostatniej, która jest już w tym folderze, do nowych plików obok wcześniejszych. Wiadomości edytowane lub usunięte po zarchiwizowaniu pozostają bez zmian.',
  'home.output.vars.hint': 'Kliknij zmienną, aby wstawić ją w miejscu kursora',
  'home.output.vars.collapse': 'Zwiń',
  'home.output.vars.ruleTitle': 'Zasada',
  'home.output.vars.rule':
    'Przy eksporcie wielu kanałów ścieżka może być <strong>folderem</strong> (bez rozszerzenia – aplikacja sama utworzy nazwę pliku) albo zawierać zmienne, np. <strong>%C</strong> (jeden plik na kanał). Stała nazwa pliku bez zmiennych sprawi, że kanały będą się wzajemnie nadpisywać.',
  'home.output.var.channelName': 'Nazwa kanału',
  'home.output.var.channelId': 'ID kanału',
  'home.output.var.categoryName': 'Nazwa kategorii',
  'home.output.var.categoryId': 'ID kategorii',
  'home.output.var.guildName': 'Nazwa serwera',
  'home.output.var.guildId': 'ID serwera',
  'home.output.var.categoryPos': 'Pozycja kategorii',
  'home.output.var.channelPos': 'Pozycja kanału',
  'home.output.var.date': 'Data',
  'home.output.var.startDate': 'Data początkowa',
  'home.output.var.endDate': 'Data końcowa',
  'home.output.var.literal': 'Znak %',
  // home.format
  'home.format.label': '📄 Format',
  'home.format.group': 'Format eksportu',
  // home.export
  'home.export.button': 'Eksportuj',
  'home.export.running': 'Eksportowanie…',
  'home.export.needAccount': 'Najpierw połącz swoje konto Discord',
  'home.export.needChannel': 'Najpierw wybierz kanały do eksportu',
  'home.export.done': {
    one: '✓ Eksport zakończony · zapisano {count} wiadomość',
    few: '✓ Eksport zakończony · zapisano {count} wiadomości',
    many: '✓ Eksport zakończony · zapisano {count} wiadomości',
    other: '✓ Eksport zakończony · zapisano {count} wiadomości',
  },
  'home.export.cancelledDone': {
    one: '⏹ Eksport anulowany · zapisano {count} wiadomość',
    few: '⏹ Eksport anulowany · zapisano {count} wiadomości',
    many: '⏹ Eksport anulowany · zapisano {count} wiadomości',
    other: '⏹ Eksport anulowany · zapisano {count} wiadomości',
  },
  'home.export.channelAdded': {
    one: '{channel}: dodano {count} nową wiadomość',
    few: '{channel}: dodano {count} nowe wiadomości',
    many: '{channel}: dodano {count} nowych wiadomości',
    other: '{channel}: dodano {count} nowej wiadomości',
  },
  'home.export.channelUpToDate': '{channel}: aktualny',
  'home.export.locate': 'Pokaż w folderze',
  'home.export.openFolder': 'Otwórz folder',
  'home.export.failed': {
    one: 'Nie udało się wyeksportować {count} kanału',
    few: 'Nie udało się wyeksportować {count} kanałów',
    many: 'Nie udało się wyeksportować {count} kanałów',
    other: 'Nie udało się wyeksportować {count} kanału',
  },
  'home.export.warnings': {
    one: '{count} ostrzeżenie',
    few: '{count} ostrzeżenia',
    many: '{count} ostrzeżeń',
    other: '{count} ostrzeżenia',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Eksportowanie',
  'home.export.cancel': 'Anuluj eksport',
  'home.export.cancelling': 'Anulowanie…',
  'home.export.wait.rateLimit': 'oczekiwanie na limit zapytań usługi · {seconds} s',
  'home.export.wait.serverError': 'błąd usługi, ponowna próba {attempt}/{max} · {seconds} s',
  'home.export.wait.lostConnection': 'utracono połączenie, ponowna próba {attempt}/{max} · {seconds} s',
  'home.export.running.channels': 'Eksportowane kanały',
  'home.export.notWritten': 'Nie zapisano: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Najpierw połącz swoje konto Discord',
  'home.toast.badRange': 'Nieprawidłowy format zakresu czasu',
  'home.toast.cannotOpenFolder': 'Nie udało się otworzyć folderu',
  'home.toast.cannotLocate': 'Nie udało się pokazać pliku',
  'home.toast.cannotLocateWhy': 'Nie udało się pokazać pliku: {reason}. Otwórz go samodzielnie z podanej ścieżki.',
  'home.toast.cannotOpenFolderWhy':
    'Nie udało się otworzyć folderu: {reason}. Otwórz go samodzielnie z podanej ścieżki.',
  'home.toast.pathFixed': 'Stała nazwa pliku bez zmiennych – kanały będą się wzajemnie nadpisywać',
  'home.toast.range.startDate': 'Data początkowa musi mieć format YYYY/MM/DD',
  'home.toast.range.endDate': 'Data końcowa musi mieć format YYYY/MM/DD',
  'home.toast.range.startTime': 'Czas początkowy musi mieć format HH:mm:ss',
  'home.toast.range.endTime': 'Czas końcowy musi mieć format HH:mm:ss',
  'home.toast.range.missingEnd': 'Podaj czas końcowy',
  'home.toast.range.startAfterEnd': 'Czas początkowy nie może być późniejszy niż czas końcowy',
  'home.toast.channelsFailed': {
    one: 'Nie udało się wyeksportować {count} kanału',
    few: 'Nie udało się wyeksportować {count} kanałów',
    many: 'Nie udało się wyeksportować {count} kanałów',
    other: 'Nie udało się wyeksportować {count} kanału',
  },
  'home.toast.done': {
    one: 'Eksport zakończony: {count} plik',
    few: 'Eksport zakończony: {count} pliki',
    many: 'Eksport zakończony: {count} plików',
    other: 'Eksport zakończony: {count} pliku',
  },
  'home.toast.cancelled': 'Eksport anulowany: pliki ukończonych kanałów zostają zachowane',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Dziel co {count} wiadomość',
    few: 'Dziel co {count} wiadomości',
    many: 'Dziel co {count} wiadomości',
    other: 'Dziel co {count} wiadomości',
  },
  'home.adv.partitionSize': 'Dziel po {value}',
  'home.adv.filter': 'Reguły filtrowania',
  'home.adv.reverse': 'Odwrotna kolejność',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Pobieraj multimedia',
  'home.adv.reuse': 'Używaj ponownie multimediów',
  'home.adv.locale': 'Ustawienia regionalne {value}',
  'home.adv.utc': 'Normalizacja do UTC',
  'home.adv.thread': 'Wątki {value}',
  'home.adv.assetsDir': 'Własny folder multimediów',
  'home.adv.none': 'Brak',
  // account
  'account.title': 'Konto Discord',
  'account.tab.user': 'Token użytkownika',
  'account.tab.bot': 'Token bota',
  'account.token.placeholder': 'Wklej token',
  'account.token.hint.user':
    'Token użytkownika może odczytać każdy serwer, do którego dołączono (zgodnie z warunkami korzystania z Discorda).',
  'account.token.hint.bot':
    'Token bota może odczytać tylko serwery, do których został upoważniony przez administratora serwera.',
  'account.token.help.title': 'Nie wiesz, jak zdobyć token?',
  'account.token.user.steps':
    '<b>Token użytkownika</b>\n' +
    '1. Otwórz <a href="https://discord.com/app">aplikację webową Discord</a> w przeglądarce i zaloguj się\n' +
    '2. Naciśnij <b>F12</b>, przejdź na kartę <b>Network</b> (Sieć) i odśwież stronę\n' +
    '3. Kliknij dowolne żądanie do <code>/api/v9/…</code>, otwórz <b>Request Headers</b> (nagłówki żądania) i skopiuj wartość <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Token bota</b>\n' +
    '1. Otwórz <a href="https://discord.com/developers/applications">Discord Developer Portal</a> i utwórz lub wybierz aplikację\n' +
    '2. Przejdź do <b>Bot</b> → <b>Reset Token</b> i skopiuj token (jest wyświetlany tylko raz)\n' +
    '3. Włącz <b>Message Content Intent</b>, a następnie zaproś bota za pomocą <b>OAuth2 URL Generator</b> (zakres <code>bot</code>; uprawnienia View Channels i Read Message History)',
  'account.token.help.desc':
    'Rozszerzenie przeglądarki Quillbox w ogóle nie potrzebuje tokena: eksportuje bezpośrednio z karty Discorda, na której jesteś zalogowany, w całości na Twoim komputerze.',
  'account.token.help.btn': 'Eksportuj bez tokena (rozszerzenie przeglądarki)',
  'account.error.empty': 'Wprowadź token',
  'account.error.invalid': 'Nieprawidłowy token',
  'account.ok.connected': 'Połączono: {name}',
  'account.ok.disconnected': 'Rozłączono',
  'account.connected.current': 'Bieżące konto:',
  'account.connected.loaded': 'Wczytano {guilds} · {channels}',
  'account.connected.serverCount': {
    one: '{count} serwer',
    few: '{count} serwery',
    many: '{count} serwerów',
    other: '{count} serwera',
  },
  'account.connected.channelCount': {
    one: '{count} kanał',
    few: '{count} kanały',
    many: '{count} kanałów',
    other: '{count} kanału',
  },
  'account.connected.disconnect': 'Rozłącz',
  'account.connect': 'Połącz',
  'account.connecting': 'Łączenie…',
  'account.close': 'Zamknij',
  // drawer
  'drawer.aria': 'Wybierz kanały do eksportu',
  'snackbar.region': 'Powiadomienia',
  'drawer.step1.title': 'Wybierz serwer',
  'drawer.step1.selected': {
    one: 'Wybrano {count} kanał',
    few: 'Wybrano {count} kanały',
    many: 'Wybrano {count} kanałów',
    other: 'Wybrano {count} kanału',
  },
  'drawer.step1.search': 'Szukaj serwerów…',
  'drawer.step1.noMatch': 'Brak pasujących serwerów',
  'drawer.step1.empty': 'Brak dostępnych serwerów',
  'drawer.step1.channelCount': {
    one: '{count} kanał',
    few: '{count} kanały',
    many: '{count} kanałów',
    other: '{count} kanału',
  },
  'drawer.step1.tip': 'Najpierw wybierz serwer, potem kanały na nim.',
  'drawer.step1.done': 'Gotowe ({count})',
  'drawer.step2.back': 'Wróć do listy serwerów',
  'drawer.step2.title': 'Kanały',
  'drawer.step2.selected': {
    one: 'Wybrano {count}',
    few: 'Wybrano {count}',
    many: 'Wybrano {count}',
    other: 'Wybrano {count}',
  },
  'drawer.step2.search': 'Szukaj kanałów…',
  'drawer.step2.noMatch': 'Brak pasujących kanałów',
  'drawer.step2.empty': 'Na tym serwerze nie ma kanałów do wyświetlenia',
  'drawer.step2.forum': '(forum, nie można eksportować)',
  'drawer.step2.tip': {
    one: '{name} · na tym serwerze wybrano {count}',
    few: '{name} · na tym serwerze wybrano {count}',
    many: '{name} · na tym serwerze wybrano {count}',
    other: '{name} · na tym serwerze wybrano {count}',
  },
  'drawer.step2.total': {
    one: 'Łącznie wybrano {count} kanał',
    few: 'Łącznie wybrano {count} kanały',
    many: 'Łącznie wybrano {count} kanałów',
    other: 'Łącznie wybrano {count} kanału',
  },
  'drawer.selectAll': 'Zaznacz wszystko',
  'drawer.deselectAll': 'Odznacz wszystko',
  'drawer.selectAllOf': 'Zaznacz wszystko w: {name}',
  'drawer.dm': 'Wiadomości prywatne',
  // date
  'date.picker': 'Wybierz datę',
  'date.prevMonth': 'Poprzedni miesiąc',
  'date.nextMonth': 'Następny miesiąc',
  'date.hint': 'Wybierz datę',
  'date.hintRange': 'Wybierz drugą datę jako koniec',
  'date.hintTime': 'Wybierz datę i godzinę',
  'date.today': 'Dzisiaj',
  'date.now': 'Teraz',
  'date.hour': 'godz.',
  'date.minute': 'min',
  'date.second': 's',
  'date.aria': 'Wybór daty',
  'date.timePicker': 'Wybierz czas do edycji',
  'date.label.time': 'Godzina',
  'date.label.hour': 'Godzina',
  'date.label.minute': 'Minuta',
  'date.label.second': 'Sekunda',
  'date.label.start': 'Początek',
  'date.label.end': 'Koniec',
  'date.label.startTime': 'Czas początkowy',
  'date.label.endTime': 'Czas końcowy',
  'date.week.0': 'Pn',
  'date.week.1': 'Wt',
  'date.week.2': 'Śr',
  'date.week.3': 'Cz',
  'date.week.4': 'Pt',
  'date.week.5': 'So',
  'date.week.6': 'Nd',
  // settings.account
  'settings.account.title': 'Konto Discord',
  'settings.account.desc':
    'Token służy do odczytu kanałów i wiadomości. To Ty decydujesz, czy zostanie zapisany na tym komputerze.',
  'settings.account.status': 'Stan połączenia',
  'settings.account.connected': '● Połączono · {name}',
  'settings.account.disconnected': '○ Nie połączono',
  'settings.account.tokenType': 'Typ tokena',
  'settings.account.tokenType.hint.user': 'Może odczytać każdy serwer, do którego dołączono',
  'settings.account.tokenType.hint.bot': 'Może odczytać tylko upoważnione serwery',
  'settings.account.remember': 'Zapamiętaj token',
  'settings.account.remember.hint': 'Gdy wyłączone, token jest przechowywany tylko do końca tej sesji',
  'settings.account.actions': 'Działania',
  'settings.account.change': 'Zmień konto',
  'settings.account.clear': 'Wyczyść dane logowania',
  'settings.account.cleared': 'Lokalne dane logowania zostały wyczyszczone',
  // settings.export
  'settings.export.title': 'Ustawienia eksportu',
  'settings.export.desc':
    'Odpowiadają one przełącznikom wiersza poleceń Logwright. Na ekranie Start szybko zmienisz kanał, czas i format; pozostałe opcje są tutaj.',
  // settings.scope
  'settings.scope.title': 'Zakres',
  'settings.scope.desc': 'Wybierz kanały i wątki do eksportu',
  'settings.scope.label': 'Zakres eksportu',
  'settings.scope.hint':
    'Kliknij kartę kanałów na ekranie Start, wybierz serwer, a potem kanały na nim. Liczba jest pokazana tutaj.',
  'settings.scope.selected': 'Wybrane kanały',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Wybierz →',
  'settings.scope.manual': 'ID podane ręcznie',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Pozostaw puste, aby użyć kanałów zaznaczonych powyżej. <b>ID kategorii</b> obejmuje wszystkie kanały tej kategorii; kilka ID oddziel przecinkami.',
  'settings.scope.manual.notIds': {
    one: '{text} nie jest identyfikatorem kanału',
    few: '{text} nie są identyfikatorami kanałów',
    many: '{text} nie są identyfikatorami kanałów',
    other: '{text} nie są identyfikatorami kanałów',
  },
  // settings.output
  'settings.output.title': 'Wyjście',
  'settings.output.desc': 'Ścieżka wyjściowa · podział · format',
  'settings.output.path': 'Domyślna ścieżka wyjściowa',
  'settings.output.path.hint':
    'Ścieżka do pliku lub folderu wyjściowego. Jeśli podasz folder, nazwy plików zostaną utworzone automatycznie. Zmienne szablonu:',
  'settings.output.partition': 'Podział',
  'settings.output.partition.none': 'Brak',
  'settings.output.partition.count': 'Według liczby wiadomości',
  'settings.output.partition.size': 'Według rozmiaru pliku',
  'settings.output.partition.hint': 'Rozmiar podaj z jednostką, np. 10mb / 500kb; liczbę jako zwykłą liczbę.',
  'settings.output.format': 'Domyślny format',
  'settings.output.format.hint':
    'Zmiana formatu na ekranie Start zastępuje to ustawienie domyślne; przy następnym uruchomieniu wraca ono do mocy.',
  // settings.filter
  'settings.filter.title': 'Filtr',
  'settings.filter.desc': 'Filtrowanie i kolejność wiadomości',
  'settings.filter.label': 'Filtr wiadomości',
  'settings.filter.placeholder': 'Puste = bez filtrowania',
  'settings.filter.hint':
    'Używa składni filtra wiadomości Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> i <code>has:</code>, gdzie <code>has:</code> przyjmuje link, embed, file, video, image, sound, pin lub invite.',
  'settings.filter.cheat': 'Ściągawka',
  'settings.filter.cheat1': 'Tylko osoby publikujące obrazy',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Wyklucz boty',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Z załącznikiem lub linkiem',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Grupowanie',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Fraza w cudzysłowie',
  'settings.filter.cheat5v': '"witaj świecie"',
  'settings.filter.reverse': 'Odwrotna kolejność',
  'settings.filter.reverse.hint': 'Najnowsze na początku',
  'settings.filter.markdown': 'Formatuj jako Markdown',
  // settings.media
  'settings.media.title': 'Multimedia',
  'settings.media.desc': 'Pobieranie i ponowne użycie załączników',
  'settings.media.download': 'Pobieraj multimedia',
  'settings.media.download.hint': 'Obrazy i załączniki z czatów są pobierane na dysk',
  'settings.media.reuse': 'Używaj ponownie multimediów',
  'settings.media.dir': 'Folder multimediów',
  'settings.media.dir.placeholder': 'Puste = wyznaczany na podstawie ścieżki wyjściowej',
  'settings.media.reuse.hint.on': 'Pliki już pobrane nie są pobierane ponownie',
  'settings.media.reuse.hint.off': 'Najpierw włącz „Pobieraj multimedia”',
  'settings.media.reuse.needDownload': 'Najpierw włącz „Pobieraj multimedia”',
  // settings.ui
  'settings.ui.title': 'Interfejs i wygląd',
  'settings.ui.desc': 'Ustawienia dotyczące tylko wyświetlania; nie wpływają na eksportowaną treść.',
  'settings.ui.theme': 'Motyw',
  'settings.ui.theme.light': 'Jasny',
  'settings.ui.theme.dark': 'Ciemny',
  'settings.ui.theme.system': 'Zgodnie z systemem',
  'settings.ui.language': 'Język interfejsu',
  'settings.ui.language.system': 'Zgodnie z systemem',
  'settings.ui.language.hint':
    'Podąża za językiem systemu, także gdy się zmieni; jeśli nie da się go ustalić, używany jest angielski.',
  // settings.content
  'settings.content.title': 'Treść i strefa czasowa',
  'settings.content.desc':
    'Wpływa na sposób przedstawienia czasu i treści w eksportowanych plikach, niezależnie od języka interfejsu.',
  'settings.content.locale': 'Ustawienia regionalne',
  'settings.content.locale.system': 'Zgodnie z systemem',
  'settings.content.locale.hint': 'Wpływa na format dat i liczb w eksportowanych plikach',
  'settings.content.utc': 'Normalizacja do UTC',
  'settings.content.utc.hint': 'Przelicz wszystkie czasy na UTC',
  'settings.content.thread': 'Uwzględnianie wątków',
  'settings.content.thread.none': 'Brak',
  'settings.content.thread.active': 'Tylko aktywne',
  'settings.content.thread.all': 'Wszystkie',
  'settings.content.thread.hint':
    'Wątki wymagają dodatkowych żądań API i są wolniejsze; wątki w kanałach typu forum są pobierane osobno',
  // settings.network
  'settings.network.title': 'Sieć i współbieżność',
  'settings.network.desc':
    'Steruje tempem żądań i równoległością – zbyt wysokie wartości mogą uruchomić limity szybkości Discorda.',
  'settings.network.rate': 'Strategia limitów szybkości',
  'settings.network.rate.optimal': 'Standardowa',
  'settings.network.rate.optimal.hint':
    'Przestrzega każdego nagłówka limitu szybkości zwracanego przez Discorda (najbezpieczniejsza, domyślna)',
  'settings.network.rate.burst': 'Swobodna',
  'settings.network.rate.burst.hint':
    'Tylko przy tokenach użytkownika przestrzega limitów zalecanych; tokeny botów działają bez ograniczeń (429 nadal jest ponawiane)',
  'settings.network.rate.disabled': 'Agresywna',
  'settings.network.rate.disabled.hint': 'Całkowicie ignoruje limity szybkości – najszybsza, ale może wywołać 429',
  'settings.network.parallel': 'Kanały równoległe',
  'settings.network.parallel.hint': 'Ile kanałów jest eksportowanych jednocześnie, 1–16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'Systemowy',
  'settings.network.proxy.none': 'Brak',
  'settings.network.proxy.custom': 'Własny',
  'settings.network.proxy.hint.system':
    'Używa ustawień proxy pulpitu lub zmiennych środowiskowych http_proxy i https_proxy',
  'settings.network.proxy.hint.none': 'Łączy się bezpośrednio, bez proxy',
  'settings.network.proxy.hint.custom':
    'Każde żądanie przechodzi przez ten serwer proxy; HTTPS przechodzi przez niego tunelem',
  'settings.network.proxy.address': 'Adres proxy',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// lub socks5h:// (proxy rozwiązuje nazwy hostów), potem host:port',
  'settings.network.proxy.invalid':
    'To nie jest adres proxy: zacznij od http://, https://, socks5:// lub socks5h:// i podaj host',
  'settings.network.proxy.username': 'Nazwa użytkownika',
  'settings.network.proxy.password': 'Hasło',
  'settings.network.proxy.credentials.hint':
    'Opcjonalne. Hasło jest przechowywane w systemowym pęku kluczy, nigdy w pliku ustawień',
  // settings.advanced
  'settings.advanced.title': 'Zaawansowane',
  'settings.advanced.desc': 'Diagnostyka i informacje.',
  'settings.advanced.summary': 'Aktywne opcje zaawansowane',
  'settings.advanced.diagnostics': 'Diagnostyka sieci',
  'settings.advanced.check': 'Sprawdź połączenie',
  'settings.advanced.checking': 'Sprawdzanie…',
  'settings.advanced.logs': 'Otwórz folder dzienników',
  'settings.advanced.copy': 'Kopiuj diagnostykę',
  'settings.advanced.copied': 'Diagnostykę skopiowano do schowka',
  'settings.advanced.copyFailed': 'Kopiowanie nie powiodło się',
  'settings.advanced.connResult': 'Wyniki sprawdzania połączenia',
  'settings.advanced.connNote':
    'Jeśli przy pozycji Discord widnieje „sieć nieosiągalna”, ten komputer nie może połączyć się z Discordem (serwer proxy / zapora / blokada regionalna) – to nie jest problem aplikacji.',
  'settings.advanced.viaProxy': 'przez {proxy}',
  // settings.about
  'settings.about.title': 'O aplikacji',
  'settings.about.desc': 'Informacje o wersji i jak zdobyć najnowszą wersję.',
  'settings.about.version': 'Bieżąca wersja',
  'settings.about.download': 'Pobierz najnowszą wersję',
  'settings.about.download.btn': 'Przejdź do strony pobierania',
  'settings.about.download.hint':
    'Jeśli automatyczna aktualizacja jest niedostępna, pobierz najnowszą wersję ze strony pobierania',
  'settings.about.downloadFailed': 'Nie można otworzyć strony pobierania',
  'settings.about.update': 'Aktualizacje',
  'settings.about.update.btn': 'Sprawdź aktualizacje',
  'settings.about.update.hint': 'Sprawdzane automatycznie przy uruchomieniu',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Nie udało się otworzyć okna wyboru pliku',
  'settings.toast.cannotOpenLog': 'Nie udało się otworzyć folderu dzienników',
  'settings.toast.cannotOpenLogWhy':
    'Nie udało się otworzyć folderu dzienników: {reason}. Otwórz go w menedżerze plików.',
  // help.faq
  'help.faq.title': 'Często zadawane pytania',
  'help.faq.desc': 'Kliknij pytanie, aby rozwinąć odpowiedź.',
  'help.faq.connect.q': 'Jak połączyć konto Discord?',
  'help.faq.connect.a':
    'Kliknij przycisk konta w prawym górnym rogu i wklej token w oknie dialogowym. Token użytkownika i token bota zdobywa się w różnych miejscach.\n\n' +
    'Token użytkownika:\n' +
    '1. Otwórz aplikację webową Discord w przeglądarce i zaloguj się\n' +
    '2. Naciśnij F12 → karta Network → odśwież stronę\n' +
    '3. Znajdź dowolne żądanie /api/v9/ i skopiuj wartość jego nagłówka authorization\n\n' +
    'Token bota:\n' +
    '1. Utwórz aplikację w Discord Developer Portal\n' +
    '2. Bot → Reset Token → skopiuj go (jest wyświetlany tylko raz)\n' +
    '3. Zaproś bota na swój serwer za pomocą OAuth2 URL Generator\n\n' +
    'Rozszerzenie przeglądarki Quillbox przeprowadzi Cię przez to krok po kroku: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Czy mój token jest bezpieczny?',
  'help.faq.token-safety.a':
    'Token to w istocie Twoje dane logowania – nigdy nikomu go nie udostępniaj.\n\n' +
    'Aplikacja nie wysyła tokena na żaden serwer poza Discordem. W Ustawienia → Konto Discord możesz wyłączyć „Zapamiętaj token”, aby dane logowania istniały tylko w bieżącej sesji.\n\n' +
    'Jeśli podejrzewasz, że token wyciekł, natychmiast usuń autoryzację w Discord → Ustawienia → Urządzenia.',
  'help.faq.output-path.q': 'Co oznaczają %C i %G w ścieżce wyjściowej?',
  'help.faq.output-path.a':
    'To zmienne szablonu ścieżki, zastępowane podczas eksportu rzeczywistymi wartościami:\n\n' +
    '%C nazwa kanału     %c ID kanału       %T nazwa kategorii     %t ID kategorii\n' +
    '%G nazwa serwera    %g ID serwera      %P pozycja kategorii   %p pozycja kanału\n' +
    '%a data początkowa  %b data końcowa    %d dzisiaj             %% znak %\n\n' +
    'Przy eksporcie wielu kanałów ścieżka musi być folderem (bez rozszerzenia – aplikacja sama utworzy nazwę pliku) albo zawierać zmienną kanału, np. %C – w przeciwnym razie wszystkie kanały zapiszą się do jednego pliku i będą się wzajemnie nadpisywać.',
  'help.faq.format.q': 'Jakie formaty eksportu są obsługiwane?',
  'help.faq.format.a':
    'Pięć formatów, dokładnie jak w Logwright:\n\n' +
    'Text           zwykły tekst, najlepszy do szybkiego czytania\n' +
    'HTML (Dark)    strona internetowa w ciemnym motywie z obsługą Markdown\n' +
    'HTML (Light)   strona internetowa w jasnym motywie\n' +
    'CSV            tabela, wygodna w Excelu / Numbers\n' +
    'JSON           dane strukturalne, idealne do dalszego przetwarzania\n\n' +
    'Wyeksportowany HTML otwiera się bezpośrednio w przeglądarce, a obrazy i emoji są osadzone lub podlinkowane.',
  'help.faq.troubleshoot.q': 'Co zrobić, gdy eksport się nie powiedzie?',
  'help.faq.troubleshoot.a':
    'Sprawdź po kolei:\n\n' +
    '1. Czy token wygasł? Skopiuj nowy\n' +
    '2. Czy konto ma uprawnienia do odczytu kanału? Bot musi zostać zaproszony i otrzymać dostęp\n' +
    '3. Czy zakres czasu jest sensowny? Czas końcowy musi być późniejszy niż początkowy\n' +
    '4. Czy jest dość miejsca na dysku? Pobieranie multimediów zajmuje dużo miejsca\n\n' +
    'Jeśli nadal się nie udaje, kliknij „Kopiuj diagnostykę” w Ustawienia → Zaawansowane i wyślij nam wynik.',
  // help.token
  'help.token.title': 'Jak zdobyć token Discord',
  'help.token.desc':
    'Token użytkownika i token bota zdobywa się zupełnie inaczej – wybierz ten, którego potrzebujesz. Nie chcesz w ogóle zajmować się tokenami? Rozszerzenie przeglądarki eksportuje bez tokena.',
  'help.token.user.title': 'Token użytkownika',
  'help.token.user.step1': 'Otwórz aplikację webową Discord w przeglądarce i zaloguj się',
  'help.token.user.step2': 'Naciśnij F12 → karta Network → odśwież stronę',
  'help.token.user.step3': 'Skopiuj nagłówek authorization z dowolnego żądania /api/v9/ i wklej go w oknie konta',
  'help.token.bot.title': 'Token bota',
  'help.token.bot.step1': 'Utwórz aplikację w Discord Developer Portal',
  'help.token.bot.step2': 'Bot → Reset Token → skopiuj go (jest wyświetlany tylko raz)',
  'help.token.bot.step3': 'Zaproś bota na swój serwer, a potem wklej token w oknie konta',
  'help.token.btn': 'Eksportuj bez tokena (rozszerzenie przeglądarki)',
  'help.token.note':
    'Rozszerzenie przeglądarki nie potrzebuje tokena: odczytuje kartę Discorda, na której jesteś już zalogowany, i eksportuje wszystko lokalnie.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Pierwsze kroki',
  'help.start.desc': 'Trzy kroki do pierwszego eksportu.',
  'help.start.step1': 'Połącz konto',
  'help.start.step1d': 'Kliknij przycisk konta w prawym górnym rogu i wklej swój token Discord',
  'help.start.step2': 'Wybierz kanały',
  'help.start.step2d':
    'Kliknij kartę kanałów na ekranie Start, wybierz serwer i zaznacz kanały; dla zakresu czasu są gotowe ustawienia',
  'help.start.step3': 'Eksportuj',
  'help.start.step3d':
    'Potwierdź miejsce zapisu i format, a następnie kliknij Eksportuj. Zaraz potem możesz pokazać plik.',
  'help.start.link1': 'Jak się połączyć?',
  'help.start.link2': 'Zmienne ścieżki',
  'help.start.link3': 'Porównanie formatów',
  // help.more
  'help.more.title': 'Potrzebujesz więcej pomocy?',
  'help.more.desc': 'Znalazłeś błąd lub chcesz nowej funkcji? Daj nam znać.',
  'help.more.settings': 'Otwórz ustawienia, aby rozwiązać problem',
  'help.more.site': 'Odwiedź stronę Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox – profesjonalni twórcy narzędzi do Discorda. 👉 Więcej narzędzi',
  // app
  'app.autoConnect.failed': 'Automatyczne połączenie nie powiodło się: {error}',
  // settings.diag
  'settings.diag.failed': 'Sprawdzanie nie powiodło się',
  'settings.diag.tokenUnset': '(nie ustawiono)',
  'settings.diag.rangeUnlimited': 'bez ograniczeń',
  // update
  'update.available': 'Dostępna jest wersja {version}',
  'update.install': 'Aktualizuj',
  'update.downloading': 'Pobieranie aktualizacji…',
  'update.none': 'Masz najnowszą wersję',
  'update.checking': 'Sprawdzanie aktualizacji…',
  'update.failed': 'Aktualizacja nie powiodła się',
  'update.checkFailed': 'Nie udało się sprawdzić aktualizacji: {reason}',
  'update.installedRestartLater': 'Aktualizacja zainstalowana – uruchom ponownie aplikację po zakończeniu eksportu',
  'update.packageManager': 'Zainstalowano menedżerem pakietów systemu – aktualizuj Quillbox za jego pomocą',
  // engine
  'account.emptyToken': 'Wprowadź token.',
  'listing.serverUnreachable': 'Nie można odczytać serwera {id}: {message}',
  'listing.directMessagesUnreachable': 'Nie można odczytać wiadomości prywatnych: {message}',
  'status.invalidToken': 'Token jest nieprawidłowy lub wygasł.',
  'status.noAccess': 'Brak dostępu do tego zasobu.',
  'status.notFound': 'Nie znaleziono.',
  'status.rateLimited': 'Zbyt wiele żądań: przekroczono limit szybkości.',
  'status.serviceError': 'Błąd usługi Discord ({status}).',
  'status.requestFailedWithDetail': 'Żądanie nie powiodło się: {detail}',
  'status.requestFailed': 'Żądanie nie powiodło się ({status}).',
  'discovery.channelUnreachable': 'Nie można odczytać kanału {id}: {message}',
  'discovery.categoryOutsideServer': 'Kategoria {id} nie należy do serwera i nie można jej rozwinąć',
  'discovery.categoryWithoutChannels': 'Kategoria {name} nie ma kanału, który można wyeksportować',
  'discovery.forumNotExportable':
    'Samego forum {name} nie można wyeksportować (włącz uwzględnianie wątków, aby wyeksportować jego posty)',
  'discovery.notAnId': '„{text}” nie jest identyfikatorem kanału i zostało pominięte',
  'run.nothingToExport': 'Brak kanału do eksportu.',
  'run.channelWithoutMessages': '{channel}: brak wiadomości',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Eksportowanie: {channel}',
  'run.retrying': 'utracono połączenie, ponowna próba {attempt}/{max}',
  'run.retryingServerError': 'błąd usługi, ponowna próba {attempt}/{max}',
  'run.rateLimited': 'limit szybkości, oczekiwanie {seconds} s',
  'run.engineReturnedNothing': 'Eksport nie powiódł się: silnik nic nie zwrócił',
  'run.outputPathMissing': 'Najpierw ustaw ścieżkę wyjściową.',
  'run.outputPathOverwrites':
    'Przy eksporcie wielu kanałów ścieżka wyjściowa musi być folderem lub zawierać symbol zastępczy kanału, np. %C; w przeciwnym razie kanały wzajemnie się nadpiszą.',
  'run.mediaDownloadsFailed': {
    one: 'Nie udało się pobrać {count} pliku multimedialnego; jego link prowadzi do wersji online: {files}',
    few: 'Nie udało się pobrać {count} plików multimedialnych; ich linki prowadzą do wersji online: {files}',
    many: 'Nie udało się pobrać {count} plików multimedialnych; ich linki prowadzą do wersji online: {files}',
    other: 'Nie udało się pobrać {count} pliku multimedialnego; ich linki prowadzą do wersji online: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: 'Nie udało się pobrać {count} pliku multimedialnego; jego link prowadzi do wersji online: {files} i jeszcze {more}',
    few: 'Nie udało się pobrać {count} plików multimedialnych; ich linki prowadzą do wersji online: {files} i jeszcze {more}',
    many: 'Nie udało się pobrać {count} plików multimedialnych; ich linki prowadzą do wersji online: {files} i jeszcze {more}',
    other:
      'Nie udało się pobrać {count} pliku multimedialnego; ich linki prowadzą do wersji online: {files} i jeszcze {more}',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} wyszukiwanie nie powiodło się; może brakować nazw członków, kolorów ról, użytkowników reakcji lub zaproszeń',
    few: '{channel}: {count} wyszukiwania nie powiodły się; może brakować nazw członków, kolorów ról, użytkowników reakcji lub zaproszeń',
    many: '{channel}: {count} wyszukiwań nie powiodło się; może brakować nazw członków, kolorów ról, użytkowników reakcji lub zaproszeń',
    other:
      '{channel}: {count} wyszukiwania nie powiodło się; może brakować nazw członków, kolorów ról, użytkowników reakcji lub zaproszeń',
  },
  'run.recordsSkipped': {
    one: '{channel}: pominięto {count} rekord, który nie jest wiadomością (lub nie ma ID)',
    few: '{channel}: pominięto {count} rekordy, które nie są wiadomościami (lub nie mają ID)',
    many: '{channel}: pominięto {count} rekordów, które nie są wiadomościami (lub nie mają ID)',
    other: '{channel}: pominięto {count} rekordu, które nie są wiadomościami (lub nie mają ID)',
  },
  'run.outputPathShared':
    '{channel}: inny kanał tego eksportu prowadzi do tego samego pliku; ten zostanie zapisany do {path}',
  'run.outputRenamed':
    '{channel}: plik o tej nazwie już istnieje i pozostaje nienaruszony; ten eksport zostanie zapisany do {path}',
  'run.upToDate': '{channel}: aktualny, brak nowych wiadomości',
  'run.archiveMismatch':
    'archiwum w tym folderze zapisano z {option} {archived}, a ten eksport wymaga {asked}; użyj tych samych opcji lub wyeksportuj do innego folderu, aby zacząć nowe archiwum',
  'run.archiveBusy': 'Inny eksport aktualizuje archiwum w {path}; spróbuj ponownie, gdy się zakończy',
  'run.archiveUnreadable': 'Nie można odczytać informacji o archiwum {path}: {message}',
  'run.archiveNeedsFolder': 'Aby zaktualizować archiwum, ścieżka wyjściowa musi być folderem lub szablonem',
  'run.archiveForwardOnly': 'Archiwum jest aktualizowane od najstarszej wiadomości: wyłącz odwrotną kolejność',
  'job.timeError': 'Błąd czasu eksportu.',
  'job.endBeforeStart': 'Czas końcowy musi być późniejszy niż czas początkowy.',
  'job.tokenRefused': 'Token uwierzytelniający jest nieprawidłowy.',
  'job.channelAccessMissing': 'Brak dostępu do tego kanału.',
  'job.channelNotFound': 'Nie znaleziono kanału o podanym ID.',
  'job.channelInfoFailed': 'Nie udało się pobrać informacji o kanale',
  'job.apiError': 'Błąd API Discorda: {status}',
  'job.pagingStalled': 'Strony wiadomości nie przesuwały się: usługa powtórzyła stronę lub cofnęła się.',
  'job.exportFailed': 'Eksport nie powiódł się',
  'job.exportFailedWithReason': 'Eksport nie powiódł się: {reason}',
  'job.exportCancelled': 'Eksport anulowany.',
  'job.filterInvalid': 'Nieprawidłowe wyrażenie filtra: {message}',
  'filter.unparsable': 'Od tego miejsca nie można odczytać wyrażenia filtra: {message}',
  'file.createFolderFailed': 'Nie można utworzyć folderu ({path}): {message}',
  'file.writeFailed': 'Nie można zapisać pliku ({path}): {message}',
  'file.downloadFailedStatus': 'Pobieranie nie powiodło się: HTTP {status}',
  'request.refusedHost': 'Odrzucono żądanie, host nie jest dozwolony: {url}',
  'request.badMethod': 'Nieprawidłowa metoda HTTP',
  'request.sendFailed': 'Żądanie sieciowe nie powiodło się: {message}',
  'request.bodyReadFailed': 'Odczyt odpowiedzi nie powiódł się: {message}',
  'request.bodyUndecodable': 'Nie można zdekodować treści żądania: {message}',
  'request.clientFailed': 'Nie można skonfigurować klienta HTTP: {message}',
  'request.proxyUnreachable': 'Nie można połączyć się z serwerem proxy {proxy}: {message}',
  'request.proxyRefused': 'Serwer proxy {proxy} odrzucił żądanie: {message}',
  'request.proxyCredentials': 'Serwer proxy {proxy} wymaga innych danych logowania: {message}',
  'diag.reachable': 'dostępne (HTTP {status})',
  'diag.timedOut': 'przekroczono limit czasu (sieć nieosiągalna)',
  'diag.refused': 'odmowa połączenia (sieć nieosiągalna)',
  'file.writeRefusedNul': 'Nie można zapisać pliku: ścieżka zawiera znak NUL',
  'file.pathRefusedNul': 'Nieprawidłowa ścieżka: zawiera znak NUL',
  'file.listRefusedNul': 'Nie można odczytać folderu: ścieżka zawiera znak NUL',
  'file.pathNotAbsolute': 'To nie jest ścieżka bezwzględna: {path}',
  'file.listFailed': 'Nie można odczytać folderu ({path}): {message}',
  'file.downloadFailed': 'Pobieranie nie powiodło się ({url}): {message}',
  'file.downloadReadFailed': 'Nie można odczytać pobranych danych ({url}): {message}',
  'file.downloadFailedHttp': 'Pobieranie nie powiodło się ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Nie można otworzyć folderu: {message}',
  'file.pickerTitle': 'Wybierz miejsce zapisu',
  'file.pickerFailed': 'Nie można otworzyć okna wyboru pliku: {message}',
  'settingsFile.readFailed': 'Nie można odczytać ustawień: {message}',
  'settingsFile.parseFailed': 'Nie można przetworzyć ustawień: {message}',
  'settingsFile.writeFailed': 'Nie można zapisać ustawień: {message}',
  'settingsFile.createFolderFailed': 'Nie można utworzyć folderu ustawień: {message}',
  'command.notFound': 'nie znaleziono polecenia {name}',
  'command.argsNotMap': 'nieprawidłowe argumenty polecenia `{name}`: nieprawidłowy typ: {kind}, oczekiwano obiektu',
  'command.argMissing':
    'nieprawidłowy argument `{key}` polecenia `{name}`: w poleceniu {name} brakuje wymaganego klucza {key}',
  'command.argWrongType':
    'nieprawidłowy argument `{key}` polecenia `{name}`: nieprawidłowy typ: {kind}, oczekiwano: {expected}',
  'command.argInvalid': 'nieprawidłowy argument `{key}` polecenia `{name}`: {problem}',
  'command.failed': 'polecenie {name} nie powiodło się',
  'command.invalidCall': 'nieprawidłowe wywołanie: {message}',
  'command.callNotText': 'nieprawidłowe wywołanie: wiadomość musi być tekstem JSON wywołania',
  'command.noName': 'nieprawidłowe wywołanie: brak nazwy polecenia',
  'window.closing': 'okno jest zamykane',
  'window.noPanel': 'brak okna, w którym można pokazać panel',
  'serve.cannotListen': 'nie można nasłuchiwać na 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'ta strona nie ma eksportu {id}',
  'engine.noAccount': 'na tej stronie nie połączono żadnego konta',
  'engine.unknownTokenType': 'nieznany typ tokenu „{type}”',
  'engine.invalidRequest': 'nieprawidłowe żądanie eksportu: {reason}',
  'updater.checkFailed': 'sprawdzanie aktualizacji nie powiodło się: {message}',
  'updater.failed': 'aktualizacja nie powiodła się: {message}',
  'updater.notFound': 'nie znaleziono aktualizacji {version}',
  'updater.relaunchFailed': 'ponowne uruchomienie nie powiodło się',
  'updater.notWebAddress': 'to nie jest adres internetowy: {url}',
  description: '{description}',
};

export default pl;
