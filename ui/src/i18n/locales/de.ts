// German.
import type { Messages } from './en';

const de: Messages = {
  // common
  'common.cancel': 'Abbrechen',
  'common.close': 'Schließen',
  'common.browse': 'Durchsuchen…',
  'common.edit': 'Bearbeiten →',
  'common.browseFailed': 'Dateiauswahl kann nicht geöffnet werden',
  'common.exportFailed': 'Export fehlgeschlagen',
  'common.pickOutputFile': 'Ausgabedatei wählen',
  'common.pickAssetsDir': 'Medienordner wählen',
  'common.quoted': '„{text}“',
  'common.pickOutputFolder': 'Ausgabeordner wählen',
  'common.browseFailedWhy':
    'Die Dateiauswahl lässt sich nicht öffnen: {reason}. Gib den Pfad stattdessen in das Feld ein.',
  // nav
  'nav.home': 'Start',
  'nav.help': 'Hilfe',
  'nav.settings': 'Einstellungen',
  'nav.main': 'Hauptnavigation',
  // header
  'header.account': 'Konto: {value}',
  'header.account.title': 'Konto verwalten',
  'header.account.connected': 'Nicht verbunden',
  'header.account.name': 'Konto',
  'header.help': 'Hilfe',
  // home.empty
  'home.empty.title': 'Nicht mit Discord verbunden',
  'home.empty.action': 'Konto verbinden',
  'home.empty.desc':
    'Klicken Sie oben rechts auf das Konto-Symbol und fügen Sie Ihren Token ein, um sich zu verbinden und mit dem Export zu beginnen.',
  // home.channel
  'home.channel.none': 'Kein Kanal ausgewählt',
  'home.channel.manual': {
    one: '{count} Kanal manuell angegeben',
    other: '{count} Kanäle manuell angegeben',
  },
  'home.channel.manualIds': {
    one: '{count} Kanal-ID manuell angegeben',
    other: '{count} Kanal-IDs manuell angegeben',
  },
  'home.channel.pick': 'Klicken, um die zu exportierenden Kanäle zu wählen',
  'home.channel.extra': ' + {count} manuell',
  'home.channel.multi': {
    one: '{count} Kanal ausgewählt{extra} · paralleler Export',
    other: '{count} Kanäle ausgewählt{extra} · paralleler Export',
  },
  // home.range
  'home.range.label': '⏱ Zeitraum',
  'home.range.presets': 'Zeitraum-Vorgaben',
  'home.range.1d': 'Letzte 24 Stunden',
  'home.range.7d': 'Letzte 7 Tage',
  'home.range.30d': 'Letzte 30 Tage',
  'home.range.month': 'Dieser Monat',
  'home.range.year': 'Dieses Jahr',
  'home.range.all': 'Gesamter Verlauf',
  'home.range.custom': 'Benutzerdefiniert',
  'home.range.start': 'Von',
  'home.range.end': 'Bis',
  'home.range.startDate': 'Startdatum',
  'home.range.startTime': 'Startzeit',
  'home.range.endDate': 'Enddatum',
  'home.range.endTime': 'Endzeit',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Speicherort',
  'home.output.vars': 'Vorlagenvariablen',
  'home.output.vars.title': 'Variablen für die Pfadvorlage anzeigen',
  'home.output.path': 'Ausgabepfad',
  'home.output.remember': 'Merken',
  'home.output.modeDir': 'Ordnermodus: Jeder Kanal wird als eigene Datei mit automatisch erzeugtem Namen gespeichert.',
  'home.output.modeFile': 'Dateimodus: Der Pfad wird unverändert verwendet; %C / %G werden je Kanal ersetzt.',
  'home.output.update': 'Archiv in diesem Ordner aktualisieren',
  'home.output.updateHint':
    'Exportiert nur die Nachrichten nach der letzten, die schon in diesem Ordner liegt, in neue Dateien neben den bisherigen. Nachrichten, die seit der Archivierung bearbeitet oder gelöscht wurden, bleiben so, wie sie archiviert wurden.',
  'home.output.vars.hint': 'Klicken Sie auf eine Variable, um sie an der Cursorposition einzufügen',
  'home.output.vars.collapse': 'Einklappen',
  'home.output.vars.ruleTitle': 'Regel',
  'home.output.vars.rule':
    'Beim Export mehrerer Kanäle kann der Pfad ein <strong>Ordner</strong> sein (ohne Endung – die App erzeugt den Dateinamen) oder Variablen wie <strong>%C</strong> enthalten (eine Datei pro Kanal). Bei einem festen Dateinamen ohne Variablen überschreiben sich die Kanäle gegenseitig.',
  'home.output.var.channelName': 'Kanalname',
  'home.output.var.channelId': 'Kanal-ID',
  'home.output.var.categoryName': 'Kategoriename',
  'home.output.var.categoryId': 'Kategorie-ID',
  'home.output.var.guildName': 'Servername',
  'home.output.var.guildId': 'Server-ID',
  'home.output.var.categoryPos': 'Kategorieposition',
  'home.output.var.channelPos': 'Kanalposition',
  'home.output.var.date': 'Datum',
  'home.output.var.startDate': 'Startdatum',
  'home.output.var.endDate': 'Enddatum',
  'home.output.var.literal': 'Zeichen %',
  // home.format
  'home.format.label': '📄 Format',
  'home.format.group': 'Exportformat',
  // home.export
  'home.export.button': 'Exportieren',
  'home.export.running': 'Export läuft…',
  'home.export.needAccount': 'Verbinden Sie zuerst Ihr Discord-Konto',
  'home.export.needChannel': 'Wählen Sie zuerst die zu exportierenden Kanäle',
  'home.export.done': {
    one: '✓ Export abgeschlossen · {count} Nachricht geschrieben',
    other: '✓ Export abgeschlossen · {count} Nachrichten geschrieben',
  },
  'home.export.cancelledDone': {
    one: '⏹ Export abgebrochen · {count} Nachricht geschrieben',
    other: '⏹ Export abgebrochen · {count} Nachrichten geschrieben',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count} neue Nachricht hinzugefügt',
    other: '{channel}: {count} neue Nachrichten hinzugefügt',
  },
  'home.export.channelUpToDate': '{channel}: auf dem neuesten Stand',
  'home.export.locate': 'Im Ordner zeigen',
  'home.export.openFolder': 'Ordner öffnen',
  'home.export.failed': {
    one: 'Export von {count} Kanal fehlgeschlagen',
    other: 'Export von {count} Kanälen fehlgeschlagen',
  },
  'home.export.warnings': {
    one: '{count} Warnung',
    other: '{count} Warnungen',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Export läuft',
  'home.export.cancel': 'Export abbrechen',
  'home.export.cancelling': 'Wird abgebrochen…',
  'home.export.wait.rateLimit': 'Warte auf das Ratenlimit des Dienstes · {seconds} s',
  'home.export.wait.serverError': 'Dienstfehler, neuer Versuch {attempt}/{max} · {seconds} s',
  'home.export.wait.lostConnection': 'Verbindung unterbrochen, neuer Versuch {attempt}/{max} · {seconds} s',
  'home.export.running.channels': 'Kanäle im Export',
  'home.export.notWritten': 'Nicht geschrieben: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Verbinden Sie zuerst Ihr Discord-Konto',
  'home.toast.badRange': 'Ungültiges Format des Zeitraums',
  'home.toast.cannotOpenFolder': 'Der Ordner konnte nicht geöffnet werden',
  'home.toast.cannotLocate': 'Die Datei konnte nicht angezeigt werden',
  'home.toast.cannotLocateWhy':
    'Die Datei konnte nicht angezeigt werden: {reason}. Öffne sie selbst über den angezeigten Pfad.',
  'home.toast.cannotOpenFolderWhy':
    'Der Ordner konnte nicht geöffnet werden: {reason}. Öffne ihn selbst über den angezeigten Pfad.',
  'home.toast.pathFixed': 'Fester Dateiname ohne Variablen – die Kanäle überschreiben sich gegenseitig',
  'home.toast.range.startDate': 'Das Startdatum muss im Format YYYY/MM/DD angegeben werden',
  'home.toast.range.endDate': 'Das Enddatum muss im Format YYYY/MM/DD angegeben werden',
  'home.toast.range.startTime': 'Die Startzeit muss im Format HH:mm:ss angegeben werden',
  'home.toast.range.endTime': 'Die Endzeit muss im Format HH:mm:ss angegeben werden',
  'home.toast.range.missingEnd': 'Bitte geben Sie die Endzeit an',
  'home.toast.range.startAfterEnd': 'Die Startzeit darf nicht nach der Endzeit liegen',
  'home.toast.channelsFailed': {
    one: 'Export von {count} Kanal fehlgeschlagen',
    other: 'Export von {count} Kanälen fehlgeschlagen',
  },
  'home.toast.done': {
    one: 'Export abgeschlossen: {count} Datei',
    other: 'Export abgeschlossen: {count} Dateien',
  },
  'home.toast.cancelled': 'Export abgebrochen: Dateien bereits fertiger Kanäle bleiben erhalten',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Aufteilen alle {count} Nachricht',
    other: 'Aufteilen alle {count} Nachrichten',
  },
  'home.adv.partitionSize': 'Aufteilen {value}',
  'home.adv.filter': 'Filterregeln',
  'home.adv.reverse': 'Umgekehrte Reihenfolge',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Medien herunterladen',
  'home.adv.reuse': 'Medien wiederverwenden',
  'home.adv.locale': 'Gebietsschema {value}',
  'home.adv.utc': 'UTC-Normalisierung',
  'home.adv.thread': 'Threads {value}',
  'home.adv.assetsDir': 'Eigener Medienordner',
  'home.adv.none': 'Keine',
  // account
  'account.title': 'Discord-Konto',
  'account.tab.user': 'Benutzer-Token',
  'account.tab.bot': 'Bot-Token',
  'account.token.placeholder': 'Token einfügen',
  'account.token.hint.user':
    'Ein Benutzer-Token kann jeden Server lesen, dem Sie beigetreten sind (gemäß den Nutzungsbedingungen von Discord).',
  'account.token.hint.bot':
    'Ein Bot-Token kann nur die Server lesen, für die er autorisiert wurde; dies richtet der Server-Admin ein.',
  'account.token.help.title': 'Sie wissen nicht, wie Sie einen Token erhalten?',
  'account.token.user.steps':
    '<b>Benutzer-Token</b>\n' +
    '1. Öffnen Sie die <a href="https://discord.com/app">Discord-Web-App</a> im Browser und melden Sie sich an\n' +
    '2. Drücken Sie <b>F12</b>, wechseln Sie zum Tab <b>Network</b> (Netzwerk) und laden Sie die Seite neu\n' +
    '3. Klicken Sie auf eine beliebige Anfrage an <code>/api/v9/…</code>, öffnen Sie <b>Request Headers</b> (Anfrage-Header) und kopieren Sie den Wert <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Bot-Token</b>\n' +
    '1. Öffnen Sie das <a href="https://discord.com/developers/applications">Discord Developer Portal</a> und erstellen oder wählen Sie eine Anwendung\n' +
    '2. Gehen Sie zu <b>Bot</b> → <b>Reset Token</b> und kopieren Sie den Token (er wird nur einmal angezeigt)\n' +
    '3. Aktivieren Sie <b>Message Content Intent</b> und laden Sie den Bot dann mit dem <b>OAuth2 URL Generator</b> ein (Scope <code>bot</code>; Berechtigungen View Channels und Read Message History)',
  'account.token.help.desc':
    'Die Quillbox-Browsererweiterung braucht gar keinen Token: Sie exportiert direkt aus dem Discord-Tab, in dem Sie angemeldet sind, vollständig auf Ihrem Computer.',
  'account.token.help.btn': 'Ohne Token exportieren (Browsererweiterung)',
  'account.error.empty': 'Bitte geben Sie einen Token ein',
  'account.error.invalid': 'Ungültiger Token',
  'account.ok.connected': 'Verbunden: {name}',
  'account.ok.disconnected': 'Verbindung getrennt',
  'account.connected.current': 'Aktuelles Konto:',
  'account.connected.loaded': '{guilds} · {channels} geladen',
  'account.connected.serverCount': {
    one: '{count} Server',
    other: '{count} Server',
  },
  'account.connected.channelCount': {
    one: '{count} Kanal',
    other: '{count} Kanäle',
  },
  'account.connected.disconnect': 'Trennen',
  'account.connect': 'Verbinden',
  'account.connecting': 'Verbindung wird hergestellt…',
  'account.close': 'Schließen',
  // drawer
  'drawer.aria': 'Zu exportierende Kanäle wählen',
  'snackbar.region': 'Benachrichtigungen',
  'drawer.step1.title': 'Server wählen',
  'drawer.step1.selected': {
    one: '{count} Kanal ausgewählt',
    other: '{count} Kanäle ausgewählt',
  },
  'drawer.step1.search': 'Server suchen…',
  'drawer.step1.noMatch': 'Keine passenden Server',
  'drawer.step1.empty': 'Keine Server verfügbar',
  'drawer.step1.channelCount': {
    one: '{count} Kanal',
    other: '{count} Kanäle',
  },
  'drawer.step1.tip': 'Wählen Sie zuerst einen Server und dann die Kanäle darin.',
  'drawer.step1.done': 'Fertig ({count})',
  'drawer.step2.back': 'Zurück zur Serverliste',
  'drawer.step2.title': 'Kanäle',
  'drawer.step2.selected': {
    one: '{count} ausgewählt',
    other: '{count} ausgewählt',
  },
  'drawer.step2.search': 'Kanäle suchen…',
  'drawer.step2.noMatch': 'Keine passenden Kanäle',
  'drawer.step2.empty': 'Auf diesem Server gibt es keine Kanäle zum Anzeigen',
  'drawer.step2.forum': '(Forum, nicht exportierbar)',
  'drawer.step2.tip': {
    one: '{name} · {count} auf diesem Server ausgewählt',
    other: '{name} · {count} auf diesem Server ausgewählt',
  },
  'drawer.step2.total': {
    one: 'Insgesamt {count} Kanal ausgewählt',
    other: 'Insgesamt {count} Kanäle ausgewählt',
  },
  'drawer.selectAll': 'Alle auswählen',
  'drawer.deselectAll': 'Auswahl aufheben',
  'drawer.selectAllOf': 'Alle in {name} auswählen',
  'drawer.dm': 'Direktnachrichten',
  // date
  'date.picker': 'Datum wählen',
  'date.prevMonth': 'Vorheriger Monat',
  'date.nextMonth': 'Nächster Monat',
  'date.hint': 'Datum wählen',
  'date.hintRange': 'Wählen Sie ein weiteres Datum als Ende',
  'date.hintTime': 'Datum und Uhrzeit wählen',
  'date.today': 'Heute',
  'date.now': 'Jetzt',
  'date.hour': 'Std.',
  'date.minute': 'Min.',
  'date.second': 'Sek.',
  'date.aria': 'Datumsauswahl',
  'date.timePicker': 'Zu bearbeitende Zeit wählen',
  'date.label.time': 'Uhrzeit',
  'date.label.hour': 'Stunde',
  'date.label.minute': 'Minute',
  'date.label.second': 'Sekunde',
  'date.label.start': 'Start',
  'date.label.end': 'Ende',
  'date.label.startTime': 'Startzeit',
  'date.label.endTime': 'Endzeit',
  'date.week.0': 'Mo',
  'date.week.1': 'Di',
  'date.week.2': 'Mi',
  'date.week.3': 'Do',
  'date.week.4': 'Fr',
  'date.week.5': 'Sa',
  'date.week.6': 'So',
  // settings.account
  'settings.account.title': 'Discord-Konto',
  'settings.account.desc':
    'Der Token wird zum Lesen von Kanälen und Nachrichten verwendet. Ob er auf diesem Gerät gespeichert wird, entscheiden Sie.',
  'settings.account.status': 'Verbindungsstatus',
  'settings.account.connected': '● Verbunden · {name}',
  'settings.account.disconnected': '○ Nicht verbunden',
  'settings.account.tokenType': 'Token-Typ',
  'settings.account.tokenType.hint.user': 'Kann jeden Server lesen, dem Sie beigetreten sind',
  'settings.account.tokenType.hint.bot': 'Kann nur autorisierte Server lesen',
  'settings.account.remember': 'Token merken',
  'settings.account.remember.hint': 'Wenn aus, wird er nur für diese Sitzung behalten',
  'settings.account.actions': 'Aktionen',
  'settings.account.change': 'Konto wechseln',
  'settings.account.clear': 'Zugangsdaten löschen',
  'settings.account.cleared': 'Lokale Zugangsdaten gelöscht',
  // settings.export
  'settings.export.title': 'Exporteinstellungen',
  'settings.export.desc':
    'Diese entsprechen den CLI-Optionen von Logwright. Auf der Startseite wechseln Sie schnell Kanal, Zeitraum und Format; alles Weitere finden Sie hier.',
  // settings.scope
  'settings.scope.title': 'Umfang',
  'settings.scope.desc': 'Zu exportierende Kanäle und Threads wählen',
  'settings.scope.label': 'Exportumfang',
  'settings.scope.hint':
    'Klicken Sie auf der Startseite auf die Kanalkarte, wählen Sie einen Server und dann die Kanäle darin. Die Anzahl wird hier angezeigt.',
  'settings.scope.selected': 'Ausgewählte Kanäle',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Auswählen →',
  'settings.scope.manual': 'Manuelle IDs',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Leer lassen, um die oben markierten Kanäle zu verwenden. Eine <b>Kategorie-ID</b> umfasst alle Kanäle dieser Kategorie; mehrere IDs durch Kommas trennen.',
  'settings.scope.manual.notIds': {
    one: '{text} ist keine Kanal-ID',
    other: '{text} sind keine Kanal-IDs',
  },
  // settings.output
  'settings.output.title': 'Ausgabe',
  'settings.output.desc': 'Ausgabepfad · Aufteilung · Format',
  'settings.output.path': 'Standard-Ausgabepfad',
  'settings.output.path.hint':
    'Pfad zur Ausgabedatei oder zum Ausgabeordner. Bei einem Ordner werden die Dateinamen automatisch erzeugt. Vorlagenvariablen:',
  'settings.output.partition': 'Aufteilung',
  'settings.output.partition.none': 'Keine',
  'settings.output.partition.count': 'Nach Nachrichtenanzahl',
  'settings.output.partition.size': 'Nach Dateigröße',
  'settings.output.partition.hint':
    'Für die Größe Einheiten wie 10mb / 500kb verwenden, für die Anzahl eine einfache Zahl.',
  'settings.output.format': 'Standardformat',
  'settings.output.format.hint':
    'Eine Formatänderung auf der Startseite überschreibt diesen Standard; beim nächsten Start gilt wieder er.',
  // settings.filter
  'settings.filter.title': 'Filter',
  'settings.filter.desc': 'Nachrichtenfilter und Reihenfolge',
  'settings.filter.label': 'Nachrichtenfilter',
  'settings.filter.placeholder': 'Leer = kein Filter',
  'settings.filter.hint':
    'Verwendet die Syntax des Nachrichtenfilters von Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> und <code>has:</code>, wobei <code>has:</code> link, embed, file, video, image, sound, pin oder invite akzeptiert.',
  'settings.filter.cheat': 'Spickzettel',
  'settings.filter.cheat1': 'Nur Personen, die Bilder posten',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Bots ausschließen',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Mit Anhang oder Link',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Gruppierung',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Wortgruppe in Anführungszeichen',
  'settings.filter.cheat5v': '"hallo welt"',
  'settings.filter.reverse': 'Umgekehrte Reihenfolge',
  'settings.filter.reverse.hint': 'Neueste zuerst ausgeben',
  'settings.filter.markdown': 'Als Markdown formatieren',
  // settings.media
  'settings.media.title': 'Medien',
  'settings.media.desc': 'Herunterladen und Wiederverwenden von Anhängen',
  'settings.media.download': 'Medien herunterladen',
  'settings.media.download.hint': 'Bilder und Anhänge aus Chats werden lokal gespeichert',
  'settings.media.reuse': 'Medien wiederverwenden',
  'settings.media.dir': 'Medienordner',
  'settings.media.dir.placeholder': 'Leer = aus dem Ausgabepfad abgeleitet',
  'settings.media.reuse.hint.on': 'Bereits heruntergeladene Dateien werden nicht erneut angefordert',
  'settings.media.reuse.hint.off': 'Aktivieren Sie zuerst „Medien herunterladen“',
  'settings.media.reuse.needDownload': 'Aktivieren Sie zuerst „Medien herunterladen“',
  // settings.ui
  'settings.ui.title': 'Oberfläche & Darstellung',
  'settings.ui.desc': 'Reine Anzeigeeinstellungen; sie wirken sich nicht auf exportierte Inhalte aus.',
  'settings.ui.theme': 'Design',
  'settings.ui.theme.light': 'Hell',
  'settings.ui.theme.dark': 'Dunkel',
  'settings.ui.theme.system': 'Systemeinstellung',
  'settings.ui.language': 'Sprache der Oberfläche',
  'settings.ui.language.system': 'Systemeinstellung',
  'settings.ui.language.hint':
    'Folgt der Systemsprache, auch wenn sie sich ändert; kann sie nicht ermittelt werden, wird Englisch verwendet.',
  // settings.content
  'settings.content.title': 'Inhalt & Zeitzone',
  'settings.content.desc':
    'Bestimmt, wie Zeiten und Inhalte in exportierten Dateien dargestellt werden, unabhängig von der Sprache der Oberfläche.',
  'settings.content.locale': 'Gebietsschema',
  'settings.content.locale.system': 'Systemeinstellung',
  'settings.content.locale.hint': 'Bestimmt das Datums- und Zahlenformat in exportierten Dateien',
  'settings.content.utc': 'UTC-Normalisierung',
  'settings.content.utc.hint': 'Alle Zeiten in UTC umrechnen',
  'settings.content.thread': 'Threads einbeziehen',
  'settings.content.thread.none': 'Keine',
  'settings.content.thread.active': 'Nur aktive',
  'settings.content.thread.all': 'Alle',
  'settings.content.thread.hint':
    'Threads erfordern zusätzliche API-Anfragen und sind langsamer; Threads in Forum-Kanälen werden separat abgerufen',
  // settings.network
  'settings.network.title': 'Netzwerk & Parallelität',
  'settings.network.desc':
    'Steuert Anfragerate und Parallelität – zu hohe Werte können Discords Ratenbegrenzung auslösen.',
  'settings.network.rate': 'Strategie für Ratenbegrenzung',
  'settings.network.rate.optimal': 'Standard',
  'settings.network.rate.optimal.hint':
    'Beachtet jeden Ratenbegrenzungs-Header, den Discord zurückgibt (am sichersten, Standard)',
  'settings.network.rate.burst': 'Gelockert',
  'settings.network.rate.burst.hint':
    'Beachtet empfohlene Limits nur bei Benutzer-Tokens; Bot-Tokens laufen unbegrenzt (429 wird weiterhin wiederholt)',
  'settings.network.rate.disabled': 'Aggressiv',
  'settings.network.rate.disabled.hint':
    'Ignoriert Ratenbegrenzungen vollständig – am schnellsten, kann aber 429 auslösen',
  'settings.network.parallel': 'Parallele Kanäle',
  'settings.network.parallel.hint': 'Wie viele Kanäle gleichzeitig exportiert werden, 1–16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'System',
  'settings.network.proxy.none': 'Keiner',
  'settings.network.proxy.custom': 'Eigener',
  'settings.network.proxy.hint.system':
    'Verwendet die Proxy-Einstellungen des Desktops oder die Umgebungsvariablen http_proxy und https_proxy',
  'settings.network.proxy.hint.none': 'Verbindet direkt, ohne Proxy',
  'settings.network.proxy.hint.custom': 'Jede Anfrage geht über diesen Proxy; HTTPS läuft als Tunnel hindurch',
  'settings.network.proxy.address': 'Proxy-Adresse',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// oder socks5h:// (der Proxy löst Hostnamen auf), dann Host:Port',
  'settings.network.proxy.invalid':
    'Keine Proxy-Adresse: Beginnen Sie mit http://, https://, socks5:// oder socks5h:// und nennen Sie einen Host',
  'settings.network.proxy.username': 'Benutzername',
  'settings.network.proxy.password': 'Passwort',
  'settings.network.proxy.credentials.hint':
    'Optional. Das Passwort liegt im Schlüsselbund des Systems, nie in der Einstellungsdatei',
  // settings.advanced
  'settings.advanced.title': 'Erweitert',
  'settings.advanced.desc': 'Diagnose und Info.',
  'settings.advanced.summary': 'Aktive erweiterte Optionen',
  'settings.advanced.diagnostics': 'Netzwerkdiagnose',
  'settings.advanced.check': 'Verbindung prüfen',
  'settings.advanced.checking': 'Wird geprüft…',
  'settings.advanced.logs': 'Protokollordner öffnen',
  'settings.advanced.copy': 'Diagnose kopieren',
  'settings.advanced.copied': 'Diagnose in die Zwischenablage kopiert',
  'settings.advanced.copyFailed': 'Kopieren fehlgeschlagen',
  'settings.advanced.connResult': 'Ergebnisse der Verbindungsprüfung',
  'settings.advanced.connNote':
    'Zeigt ein Discord-Eintrag „Netzwerk nicht erreichbar“, kann dieses Gerät Discord nicht erreichen (Proxy / Firewall / regionale Sperre) – das ist kein Problem der App.',
  'settings.advanced.viaProxy': 'über {proxy}',
  // settings.about
  'settings.about.title': 'Info',
  'settings.about.desc': 'Versionsinformationen und wie Sie die neueste Version erhalten.',
  'settings.about.version': 'Aktuelle Version',
  'settings.about.download': 'Neueste Version herunterladen',
  'settings.about.download.btn': 'Zur Download-Seite',
  'settings.about.download.hint':
    'Wenn die automatische Aktualisierung nicht verfügbar ist, laden Sie die neueste Version von der Download-Seite',
  'settings.about.downloadFailed': 'Die Download-Seite kann nicht geöffnet werden',
  'settings.about.update': 'Aktualisierungen',
  'settings.about.update.btn': 'Nach Updates suchen',
  'settings.about.update.hint': 'Wird beim Start automatisch geprüft',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Die Dateiauswahl konnte nicht geöffnet werden',
  'settings.toast.cannotOpenLog': 'Der Protokollordner konnte nicht geöffnet werden',
  'settings.toast.cannotOpenLogWhy':
    'Der Protokollordner konnte nicht geöffnet werden: {reason}. Öffne ihn stattdessen im Dateimanager.',
  // help.faq
  'help.faq.title': 'Häufige Fragen',
  'help.faq.desc': 'Klicken Sie auf eine Frage, um die Antwort anzuzeigen.',
  'help.faq.connect.q': 'Wie verbinde ich mein Discord-Konto?',
  'help.faq.connect.a':
    'Klicken Sie oben rechts auf das Konto-Symbol und fügen Sie Ihren Token in den Dialog ein. Benutzer-Tokens und Bot-Tokens erhalten Sie an unterschiedlichen Stellen.\n\n' +
    'Benutzer-Token:\n' +
    '1. Öffnen Sie die Discord-Web-App im Browser und melden Sie sich an\n' +
    '2. Drücken Sie F12 → Tab Network → Seite neu laden\n' +
    '3. Suchen Sie eine beliebige /api/v9/-Anfrage und kopieren Sie den Wert ihres authorization-Headers\n\n' +
    'Bot-Token:\n' +
    '1. Erstellen Sie eine Anwendung im Discord Developer Portal\n' +
    '2. Bot → Reset Token → kopieren (wird nur einmal angezeigt)\n' +
    '3. Laden Sie den Bot mit dem OAuth2 URL Generator auf Ihren Server ein\n\n' +
    'Die Quillbox-Browsererweiterung führt Sie durch diese Schritte: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Ist mein Token sicher?',
  'help.faq.token-safety.a':
    'Ein Token ist im Grunde Ihr Anmeldeschlüssel – geben Sie ihn niemals weiter.\n\n' +
    'Diese App sendet Ihren Token an keinen anderen Server als Discord. Sie können „Token merken“ unter Einstellungen → Discord-Konto ausschalten, dann gilt er nur für die aktuelle Sitzung.\n\n' +
    'Wenn Sie glauben, dass Ihr Token öffentlich geworden ist, entfernen Sie die Anmeldung sofort unter Discord → Einstellungen → Geräte.',
  'help.faq.output-path.q': 'Was bedeuten %C und %G im Ausgabepfad?',
  'help.faq.output-path.a':
    'Das sind Variablen der Pfadvorlage, die beim Export durch echte Werte ersetzt werden:\n\n' +
    '%C Kanalname     %c Kanal-ID      %T Kategoriename      %t Kategorie-ID\n' +
    '%G Servername    %g Server-ID     %P Kategorieposition  %p Kanalposition\n' +
    '%a Startdatum    %b Enddatum      %d heute              %% Zeichen %\n\n' +
    'Beim Export mehrerer Kanäle muss der Pfad ein Ordner sein (ohne Endung – die App erzeugt den Dateinamen) oder eine Kanalvariable wie %C enthalten – sonst schreiben alle Kanäle in dieselbe Datei und überschreiben sich gegenseitig.',
  'help.faq.format.q': 'Welche Exportformate werden unterstützt?',
  'help.faq.format.a':
    'Fünf Formate, genau wie bei Logwright:\n\n' +
    'Text           reiner Text, ideal zum schnellen Lesen\n' +
    'HTML (Dark)    Webseite im dunklen Design mit Markdown-Darstellung\n' +
    'HTML (Light)   Webseite im hellen Design\n' +
    'CSV            Tabelle, praktisch für Excel / Numbers\n' +
    'JSON           strukturierte Daten, ideal zur Weiterverarbeitung\n\n' +
    'Das exportierte HTML lässt sich direkt im Browser öffnen; Bilder und Emojis werden eingebettet oder verlinkt.',
  'help.faq.troubleshoot.q': 'Was tun, wenn ein Export fehlschlägt?',
  'help.faq.troubleshoot.a':
    'Prüfen Sie der Reihe nach:\n\n' +
    '1. Ist der Token abgelaufen? Kopieren Sie einen neuen\n' +
    '2. Darf das Konto den Kanal lesen? Ein Bot-Token muss eingeladen sein und Zugriff erhalten haben\n' +
    '3. Ist der Zeitraum sinnvoll? Die Endzeit muss nach der Startzeit liegen\n' +
    '4. Ist genug Speicherplatz frei? Das Herunterladen von Medien braucht viel Platz\n\n' +
    'Schlägt es weiterhin fehl, klicken Sie unter Einstellungen → Erweitert auf „Diagnose kopieren“ und senden Sie uns die Ausgabe.',
  // help.token
  'help.token.title': 'Discord-Token erhalten',
  'help.token.desc':
    'Benutzer-Tokens und Bot-Tokens erhalten Sie auf völlig unterschiedliche Weise – wählen Sie den passenden. Sie möchten sich gar nicht mit Tokens befassen? Die Browsererweiterung exportiert ohne Token.',
  'help.token.user.title': 'Benutzer-Token',
  'help.token.user.step1': 'Öffnen Sie die Discord-Web-App im Browser und melden Sie sich an',
  'help.token.user.step2': 'Drücken Sie F12 → Tab Network → Seite neu laden',
  'help.token.user.step3':
    'Kopieren Sie den authorization-Header einer beliebigen /api/v9/-Anfrage und fügen Sie ihn in den Kontodialog ein',
  'help.token.bot.title': 'Bot-Token',
  'help.token.bot.step1': 'Erstellen Sie eine Anwendung im Discord Developer Portal',
  'help.token.bot.step2': 'Bot → Reset Token → kopieren (wird nur einmal angezeigt)',
  'help.token.bot.step3': 'Laden Sie den Bot auf Ihren Server ein und fügen Sie den Token dann in den Kontodialog ein',
  'help.token.btn': 'Ohne Token exportieren (Browsererweiterung)',
  'help.token.note':
    'Die Browsererweiterung braucht keinen Token: Sie liest den Discord-Tab, in dem Sie bereits angemeldet sind, und exportiert alles lokal.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Erste Schritte',
  'help.start.desc': 'In drei Schritten zum ersten Export.',
  'help.start.step1': 'Konto verbinden',
  'help.start.step1d': 'Klicken Sie oben rechts auf das Konto-Symbol und fügen Sie Ihren Discord-Token ein',
  'help.start.step2': 'Kanäle wählen',
  'help.start.step2d':
    'Klicken Sie auf der Startseite auf die Kanalkarte, wählen Sie einen Server und markieren Sie die Kanäle; für den Zeitraum gibt es Vorgaben',
  'help.start.step3': 'Exportieren',
  'help.start.step3d':
    'Prüfen Sie Speicherort und Format und klicken Sie auf „Exportieren“. Danach können Sie die Datei direkt anzeigen lassen.',
  'help.start.link1': 'Wie verbinde ich mich?',
  'help.start.link2': 'Pfadvariablen',
  'help.start.link3': 'Formatvergleich',
  // help.more
  'help.more.title': 'Weitere Hilfe nötig?',
  'help.more.desc': 'Einen Fehler gefunden oder eine Idee für eine Funktion? Sagen Sie es uns.',
  'help.more.settings': 'Einstellungen zur Fehlersuche öffnen',
  'help.more.site': 'Quillbox-Website besuchen',
  // footer
  'footer.poweredBy': 'Quillbox – professionelle Entwickler von Discord-Tools. 👉 Weitere Tools',
  // app
  'app.autoConnect.failed': 'Automatische Verbindung fehlgeschlagen: {error}',
  // settings.diag
  'settings.diag.failed': 'Prüfung fehlgeschlagen',
  'settings.diag.tokenUnset': '(nicht gesetzt)',
  'settings.diag.rangeUnlimited': 'unbegrenzt',
  // update
  'update.available': 'Version {version} ist verfügbar',
  'update.install': 'Aktualisieren',
  'update.downloading': 'Update wird heruntergeladen…',
  'update.none': 'Sie verwenden die neueste Version',
  'update.checking': 'Suche nach Updates…',
  'update.failed': 'Update fehlgeschlagen',
  'update.checkFailed': 'Nach Updates suchen fehlgeschlagen: {reason}',
  'update.installedRestartLater': 'Update installiert – starten Sie die App neu, wenn Ihr Export fertig ist',
  'update.packageManager': 'Vom Paketmanager des Systems installiert – aktualisieren Sie Quillbox über ihn',
  // engine
  'account.emptyToken': 'Geben Sie einen Token ein.',
  'listing.serverUnreachable': 'Server {id} kann nicht gelesen werden: {message}',
  'listing.directMessagesUnreachable': 'Die Direktnachrichten können nicht gelesen werden: {message}',
  'status.invalidToken': 'Der Token ist ungültig oder abgelaufen.',
  'status.noAccess': 'Kein Zugriff auf diese Ressource.',
  'status.notFound': 'Nicht gefunden.',
  'status.rateLimited': 'Zu viele Anfragen: Ratenbegrenzung aktiv.',
  'status.serviceError': 'Fehler des Discord-Dienstes ({status}).',
  'status.requestFailedWithDetail': 'Anfrage fehlgeschlagen: {detail}',
  'status.requestFailed': 'Anfrage fehlgeschlagen ({status}).',
  'discovery.channelUnreachable': 'Kanal {id} kann nicht gelesen werden: {message}',
  'discovery.categoryOutsideServer': 'Kategorie {id} gehört zu keinem Server und kann nicht erweitert werden',
  'discovery.categoryWithoutChannels': 'Kategorie {name} enthält keinen exportierbaren Kanal',
  'discovery.forumNotExportable':
    'Forum {name} selbst kann nicht exportiert werden (aktivieren Sie „Threads einbeziehen“, um seine Beiträge zu exportieren)',
  'discovery.notAnId': '„{text}“ ist keine Kanal-ID und wurde ausgelassen',
  'run.nothingToExport': 'Kein Kanal zum Exportieren.',
  'run.channelWithoutMessages': '{channel}: keine Nachrichten',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': '{channel} wird exportiert',
  'run.retrying': 'Verbindung verloren, neuer Versuch {attempt}/{max}',
  'run.retryingServerError': 'Dienstfehler, neuer Versuch {attempt}/{max}',
  'run.rateLimited': 'Ratenbegrenzung, warte {seconds} s',
  'run.engineReturnedNothing': 'Export fehlgeschlagen: Die Engine hat nichts zurückgegeben',
  'run.outputPathMissing': 'Legen Sie zuerst einen Ausgabepfad fest.',
  'run.outputPathOverwrites':
    'Beim Export mehrerer Kanäle muss der Ausgabepfad ein Ordner sein oder einen Kanalplatzhalter wie %C enthalten; sonst überschreiben sich die Kanäle gegenseitig.',
  'run.mediaDownloadsFailed': {
    one: '{count} Mediendatei konnte nicht heruntergeladen werden; ihr Link verweist auf die Online-Version: {files}',
    other:
      '{count} Mediendateien konnten nicht heruntergeladen werden; ihre Links verweisen auf die Online-Version: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} Mediendatei konnte nicht heruntergeladen werden; ihr Link verweist auf die Online-Version: {files} und {more} weitere',
    other:
      '{count} Mediendateien konnten nicht heruntergeladen werden; ihre Links verweisen auf die Online-Version: {files} und {more} weitere',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} Abfrage fehlgeschlagen; Mitgliedernamen, Rollenfarben, Reaktionen oder Einladungen können fehlen',
    other:
      '{channel}: {count} Abfragen fehlgeschlagen; Mitgliedernamen, Rollenfarben, Reaktionen oder Einladungen können fehlen',
  },
  'run.recordsSkipped': {
    one: '{channel}: {count} Eintrag ausgelassen, der keine Nachricht ist (oder keine ID hat)',
    other: '{channel}: {count} Einträge ausgelassen, die keine Nachricht sind (oder keine ID haben)',
  },
  'run.outputPathShared':
    '{channel}: Ein anderer Kanal dieses Exports ergibt dieselbe Datei; dieser wird nach {path} geschrieben',
  'run.outputRenamed':
    '{channel}: Eine Datei dieses Namens existiert bereits und bleibt erhalten; dieser Export wird nach {path} geschrieben',
  'run.upToDate': '{channel}: auf dem neuesten Stand, nichts Neues',
  'run.archiveMismatch':
    'Das Archiv in diesem Ordner wurde mit {option} {archived} geschrieben, dieser Export verlangt {asked}; verwenden Sie dieselben Optionen oder exportieren Sie in einen anderen Ordner, um ein neues Archiv zu beginnen',
  'run.archiveBusy':
    'Ein anderer Export aktualisiert gerade das Archiv in {path}; versuchen Sie es erneut, sobald er abgeschlossen ist',
  'run.archiveUnreadable': 'Die Archivdaten {path} können nicht gelesen werden: {message}',
  'run.archiveNeedsFolder': 'Zum Aktualisieren eines Archivs muss der Ausgabepfad ein Ordner oder eine Vorlage sein',
  'run.archiveForwardOnly':
    'Ein Archiv wird von der ältesten Nachricht an aktualisiert: Schalten Sie die umgekehrte Reihenfolge aus',
  'job.timeError': 'Fehler in der Exportzeit.',
  'job.endBeforeStart': 'Die Endzeit muss nach der Startzeit liegen.',
  'job.tokenRefused': 'Der Authentifizierungs-Token ist ungültig.',
  'job.channelAccessMissing': 'Kein Zugriff auf diesen Kanal.',
  'job.channelNotFound': 'Es wurde kein Kanal mit der angegebenen ID gefunden.',
  'job.channelInfoFailed': 'Kanalinformationen konnten nicht abgerufen werden',
  'job.apiError': 'Discord-API-Fehler: {status}',
  'job.pagingStalled':
    'Die Nachrichtenseiten kamen nicht voran: Der Dienst hat eine Seite wiederholt oder ist zurückgesprungen.',
  'job.exportFailed': 'Export fehlgeschlagen',
  'job.exportFailedWithReason': 'Export fehlgeschlagen: {reason}',
  'job.exportCancelled': 'Export abgebrochen.',
  'job.filterInvalid': 'Ungültiger Filterausdruck: {message}',
  'filter.unparsable': 'Der Filterausdruck kann ab hier nicht gelesen werden: {message}',
  'file.createFolderFailed': 'Der Ordner kann nicht erstellt werden ({path}): {message}',
  'file.writeFailed': 'Die Datei kann nicht geschrieben werden ({path}): {message}',
  'file.downloadFailedStatus': 'Download fehlgeschlagen: HTTP {status}',
  'request.refusedHost': 'Anfrage abgelehnt, der Host ist nicht zugelassen: {url}',
  'request.badMethod': 'Ungültige HTTP-Methode',
  'request.sendFailed': 'Netzwerkanfrage fehlgeschlagen: {message}',
  'request.bodyReadFailed': 'Lesen der Antwort fehlgeschlagen: {message}',
  'request.bodyUndecodable': 'Der Anfrageinhalt kann nicht dekodiert werden: {message}',
  'request.clientFailed': 'Der HTTP-Client kann nicht eingerichtet werden: {message}',
  'request.proxyUnreachable': 'Der Proxy {proxy} ist nicht erreichbar: {message}',
  'request.proxyRefused': 'Der Proxy {proxy} hat die Anfrage abgelehnt: {message}',
  'request.proxyCredentials': 'Der Proxy {proxy} verlangt andere Anmeldedaten: {message}',
  'diag.reachable': 'erreichbar (HTTP {status})',
  'diag.timedOut': 'Zeitüberschreitung (Netzwerk nicht erreichbar)',
  'diag.refused': 'Verbindung abgelehnt (Netzwerk nicht erreichbar)',
  'file.writeRefusedNul': 'Die Datei kann nicht geschrieben werden: Der Pfad enthält ein NUL-Zeichen',
  'file.pathRefusedNul': 'Ungültiger Pfad: Er enthält ein NUL-Zeichen',
  'file.listRefusedNul': 'Der Ordner kann nicht gelesen werden: Der Pfad enthält ein NUL-Zeichen',
  'file.pathNotAbsolute': 'Kein absoluter Pfad: {path}',
  'file.listFailed': 'Der Ordner kann nicht gelesen werden ({path}): {message}',
  'file.downloadFailed': 'Download fehlgeschlagen ({url}): {message}',
  'file.downloadReadFailed': 'Der Download kann nicht gelesen werden ({url}): {message}',
  'file.downloadFailedHttp': 'Download fehlgeschlagen ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Der Ordner kann nicht geöffnet werden: {message}',
  'file.pickerTitle': 'Speicherort wählen',
  'file.pickerFailed': 'Die Dateiauswahl kann nicht geöffnet werden: {message}',
  'settingsFile.readFailed': 'Die Einstellungen können nicht gelesen werden: {message}',
  'settingsFile.parseFailed': 'Die Einstellungen können nicht ausgewertet werden: {message}',
  'settingsFile.writeFailed': 'Die Einstellungen können nicht geschrieben werden: {message}',
  'settingsFile.createFolderFailed': 'Der Einstellungsordner kann nicht erstellt werden: {message}',
  'command.notFound': 'Befehl {name} nicht gefunden',
  'command.argsNotMap': 'Ungültige Argumente für den Befehl `{name}`: ungültiger Typ: {kind}, erwartet wird ein Objekt',
  'command.argMissing':
    'Ungültiges Argument `{key}` für den Befehl `{name}`: dem Befehl {name} fehlt der erforderliche Schlüssel {key}',
  'command.argWrongType':
    'Ungültiges Argument `{key}` für den Befehl `{name}`: ungültiger Typ: {kind}, erwartet wird {expected}',
  'command.argInvalid': 'Ungültiges Argument `{key}` für den Befehl `{name}`: {problem}',
  'command.failed': 'Befehl {name} fehlgeschlagen',
  'command.invalidCall': 'Ungültiger Aufruf: {message}',
  'command.callNotText': 'Ungültiger Aufruf: Die Nachricht muss der JSON-Text eines Aufrufs sein',
  'command.noName': 'Ungültiger Aufruf: kein Befehlsname',
  'window.closing': 'Das Fenster wird geschlossen',
  'window.noPanel': 'Kein Fenster, in dem der Dialog angezeigt werden kann',
  'serve.cannotListen': 'Auf 127.0.0.1:{port} kann nicht gelauscht werden: {reason}',
  'engine.noExport': 'Kein Export {id} dieser Seite',
  'engine.noAccount': 'Auf dieser Seite ist kein Konto verbunden',
  'engine.unknownTokenType': 'Unbekannter Token-Typ „{type}“',
  'engine.invalidRequest': 'Ungültige Exportanfrage: {reason}',
  'updater.checkFailed': 'Suche nach Updates fehlgeschlagen: {message}',
  'updater.failed': 'Update fehlgeschlagen: {message}',
  'updater.notFound': 'Kein Update {version} gefunden',
  'updater.relaunchFailed': 'Neustart fehlgeschlagen',
  'updater.notWebAddress': 'Keine Webadresse: {url}',
  description: '{description}',
};

export default de;
