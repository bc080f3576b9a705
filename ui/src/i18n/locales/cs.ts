// Czech.
import type { Messages } from './en';

const cs: Messages = {
  // common
  'common.cancel': 'Zrušit',
  'common.close': 'Zavřít',
  'common.browse': 'Procházet…',
  'common.edit': 'Upravit →',
  'common.browseFailed': 'Nelze otevřít výběr souboru',
  'common.exportFailed': 'Export se nezdařil',
  'common.pickOutputFile': 'Vyberte výstupní soubor',
  'common.pickAssetsDir': 'Vyberte složku pro média',
  'common.quoted': '„{text}“',
  'common.pickOutputFolder': 'Vybrat výstupní složku',
  'common.browseFailedWhy': 'Výběr souboru nelze otevřít: {reason}. Napište cestu do pole.',
  // nav
  'nav.home': 'Domů',
  'nav.help': 'Nápověda',
  'nav.settings': 'Nastavení',
  'nav.main': 'Hlavní navigace',
  // header
  'header.account': 'Účet: {value}',
  'header.account.title': 'Spravovat účet',
  'header.account.connected': 'Nepřipojeno',
  'header.account.name': 'účet',
  'header.help': 'Nápověda',
  // home.empty
  'home.empty.title': 'Nepřipojeno k Discordu',
  'home.empty.action': 'Připojit účet',
  'home.empty.desc':
    'Klikněte na tlačítko účtu vpravo nahoře, vložte svůj token, připojte se a začněte exportovat.',
  // home.channel
  'home.channel.none': 'Není vybrán žádný kanál',
  'home.channel.manual': {
    one: '{count} kanál zadán ručně',
    few: '{count} kanály zadány ručně',
    many: '{count} kanálu zadáno ručně',
    other: '{count} kanálů zadáno ručně',
  },
  'home.channel.manualIds': {
    one: '{count} ID kanálu zadáno ručně',
    few: '{count} ID kanálů zadána ručně',
    many: '{count} ID kanálů zadáno ručně',
    other: '{count} ID kanálů zadáno ručně',
  },
  'home.channel.pick': 'Kliknutím vyberte kanály k exportu',
  'home.channel.extra': ' + {count} ručně',
  'home.channel.multi': {
    one: 'Vybrán {count} kanál{extra} · paralelní export',
    few: 'Vybrány {count} kanály{extra} · paralelní export',
    many: 'Vybráno {count} kanálu{extra} · paralelní export',
    other: 'Vybráno {count} kanálů{extra} · paralelní export',
  },
  // home.range
  'home.range.label': '⏱ Časové období',
  'home.range.presets': 'Předvolby časového období',
  'home.range.1d': 'Posledních 24 hodin',
  'home.range.7d': 'Posledních 7 dní',
  'home.range.30d': 'Posledních 30 dní',
  'home.range.month': 'Tento měsíc',
  'home.range.year': 'Tento rok',
  'home.range.all': 'Celá historie',
  'home.range.custom': 'Vlastní',
  'home.range.start': 'Od',
  'home.range.end': 'Do',
  'home.range.startDate': 'Počáteční datum',
  'home.range.startTime': 'Počáteční čas',
  'home.range.endDate': 'Koncové datum',
  'home.range.endTime': 'Koncový čas',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Umístění výstupu',
  'home.output.vars': 'Proměnné šablony',
  'home.output.vars.title': 'Zobrazit proměnné šablony cesty',
  'home.output.path': 'Výstupní cesta',
  'home.output.remember': 'Zapamatovat',
  'home.output.modeDir':
    'Režim složky: každý kanál se uloží do vlastního souboru s automaticky vytvořeným názvem.',
  'home.output.modeFile': 'Režim souboru: cesta se použije tak, jak je; %C / %G se nahradí pro každý kanál.',
  'home.output.update': 'Aktualizovat archiv v této složce',
  'home.output.updateHint':
    'Exportuje jen zprávy po poslední, která už v této složce je, do nových souborů vedle dřívějších. Zprávy upravené nebo smazané od archivace zůstanou tak, jak byly.',
  'home.output.vars.hint': 'Kliknutím na proměnnou ji vložíte na pozici kurzoru',
  'home.output.vars.collapse': 'Sbalit',
  'home.output.vars.ruleTitle': 'Pravidlo',
  'home.output.vars.rule':
    'Při exportu více kanálů může být cesta <strong>složka</strong> (bez přípony – název souboru vytvoří aplikace) nebo může obsahovat proměnné jako <strong>%C</strong> (jeden soubor na kanál). Při pevném názvu souboru bez proměnných se kanály navzájem přepíší.',
  'home.output.var.channelName': 'Název kanálu',
  'home.output.var.channelId': 'ID kanálu',
  'home.output.var.categoryName': 'Název kategorie',
  'home.output.var.categoryId': 'ID kategorie',
  'home.output.var.guildName': 'Název serveru',
  'home.output.var.guildId': 'ID serveru',
  'home.output.var.categoryPos': 'Pozice kategorie',
  'home.output.var.channelPos': 'Pozice kanálu',
  'home.output.var.date': 'Datum',
  'home.output.var.startDate': 'Počáteční datum',
  'home.output.var.endDate': 'Koncové datum',
  'home.output.var.literal': 'Znak %',
  // home.format
  'home.format.label': '📄 Formát',
  'home.format.group': 'Formát exportu',
  // home.export
  'home.export.button': 'Exportovat',
  'home.export.running': 'Exportuje se…',
  'home.export.needAccount': 'Nejprve připojte svůj účet Discord',
  'home.export.needChannel': 'Nejprve vyberte kanály k exportu',
  'home.export.done': {
    one: '✓ Export dokončen · zapsána {count} zpráva',
    few: '✓ Export dokončen · zapsány {count} zprávy',
    many: '✓ Export dokončen · zapsáno {count} zprávy',
    other: '✓ Export dokončen · zapsáno {count} zpráv',
  },
  'home.export.cancelledDone': {
    one: '⏹ Export zrušen · zapsána {count} zpráva',
    few: '⏹ Export zrušen · zapsány {count} zprávy',
    many: '⏹ Export zrušen · zapsáno {count} zprávy',
    other: '⏹ Export zrušen · zapsáno {count} zpráv',
  },
  'home.export.channelAdded': {
    one: '{channel}: přidána {count} nová zpráva',
    few: '{channel}: přidány {count} nové zprávy',
    many: '{channel}: přidáno {count} nové zprávy',
    other: '{channel}: přidáno {count} nových zpráv',
  },
  'home.export.channelUpToDate': '{channel}: aktuální',
  'home.export.locate': 'Zobrazit ve složce',
  'home.export.openFolder': 'Otevřít složku',
  'home.export.failed': {
    one: 'Export {count} kanálu se nezdařil',
    few: 'Export {count} kanálů se nezdařil',
    many: 'Export {count} kanálu se nezdařil',
    other: 'Export {count} kanálů se nezdařil',
  },
  'home.export.warnings': {
    one: '{count} varování',
    few: '{count} varování',
    many: '{count} varování',
    other: '{count} varování',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Exportuje se',
  'home.export.cancel': 'Zrušit export',
  'home.export.cancelling': 'Ruší se…',
  'home.export.wait.rateLimit': 'čekání na limit požadavků služby · {seconds} s',
  'home.export.wait.serverError': 'chyba služby, nový pokus {attempt}/{max} · {seconds} s',
  'home.export.wait.lostConnection': 'spojení přerušeno, nový pokus {attempt}/{max} · {seconds} s',
  'home.export.running.channels': 'Exportované kanály',
  'home.export.notWritten': 'Nezapsáno: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Nejprve připojte svůj účet Discord',
  'home.toast.badRange': 'Neplatný formát časového období',
  'home.toast.cannotOpenFolder': 'Složku se nepodařilo otevřít',
  'home.toast.cannotLocate': 'Soubor se nepodařilo zobrazit',
  'home.toast.cannotLocateWhy':
    'Soubor nelze zobrazit: {reason}. Otevřete jej sami podle zobrazené cesty.',
  'home.toast.cannotOpenFolderWhy':
    'Složku nelze otevřít: {reason}. Otevřete ji sami podle zobrazené cesty.',
  'home.toast.pathFixed':
    'Pevný název souboru bez proměnných – kanály se navzájem přepíší',
  'home.toast.range.startDate': 'Počáteční datum musí být ve formátu YYYY/MM/DD',
  'home.toast.range.endDate': 'Koncové datum musí být ve formátu YYYY/MM/DD',
  'home.toast.range.startTime': 'Počáteční čas musí být ve formátu HH:mm:ss',
  'home.toast.range.endTime': 'Koncový čas musí být ve formátu HH:mm:ss',
  'home.toast.range.missingEnd': 'Vyplňte koncový čas',
  'home.toast.range.startAfterEnd': 'Počáteční čas nemůže být pozdější než koncový čas',
  'home.toast.channelsFailed': {
    one: 'Export {count} kanálu se nezdařil',
    few: 'Export {count} kanálů se nezdařil',
    many: 'Export {count} kanálu se nezdařil',
    other: 'Export {count} kanálů se nezdařil',
  },
  'home.toast.done': {
    one: 'Export dokončen: {count} soubor',
    few: 'Export dokončen: {count} soubory',
    many: 'Export dokončen: {count} souboru',
    other: 'Export dokončen: {count} souborů',
  },
  'home.toast.cancelled': 'Export zrušen: soubory dokončených kanálů zůstávají',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Dělit po {count} zprávě',
    few: 'Dělit po {count} zprávách',
    many: 'Dělit po {count} zprávách',
    other: 'Dělit po {count} zprávách',
  },
  'home.adv.partitionSize': 'Dělit {value}',
  'home.adv.filter': 'Pravidla filtru',
  'home.adv.reverse': 'Obrácené pořadí',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Stahovat média',
  'home.adv.reuse': 'Znovu použít média',
  'home.adv.locale': 'Národní prostředí {value}',
  'home.adv.utc': 'Normalizace na UTC',
  'home.adv.thread': 'Vlákna {value}',
  'home.adv.assetsDir': 'Vlastní složka pro média',
  'home.adv.none': 'Žádné',
  // account
  'account.title': 'Účet Discord',
  'account.tab.user': 'Uživatelský token',
  'account.tab.bot': 'Token bota',
  'account.token.placeholder': 'Vložte token',
  'account.token.hint.user':
    'Uživatelský token může číst každý server, ke kterému jste se připojili (v souladu s podmínkami služby Discord).',
  'account.token.hint.bot':
    'Token bota může číst jen servery, pro které byl autorizován; nastavuje to správce serveru.',
  'account.token.help.title': 'Nevíte, jak získat token?',
  'account.token.user.steps':
    '<b>Uživatelský token</b>\n' +
    '1. Otevřete v prohlížeči <a href="https://discord.com/app">webovou aplikaci Discord</a> a přihlaste se\n' +
    '2. Stiskněte <b>F12</b>, přejděte na kartu <b>Network</b> (Síť) a znovu načtěte stránku\n' +
    '3. Klikněte na libovolný požadavek na <code>/api/v9/…</code>, otevřete <b>Request Headers</b> (hlavičky požadavku) a zkopírujte hodnotu <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Token bota</b>\n' +
    '1. Otevřete <a href="https://discord.com/developers/applications">Discord Developer Portal</a> a vytvořte nebo vyberte aplikaci\n' +
    '2. Přejděte do <b>Bot</b> → <b>Reset Token</b> a zkopírujte token (zobrazí se jen jednou)\n' +
    '3. Zapněte <b>Message Content Intent</b> a pak pozvěte bota pomocí <b>OAuth2 URL Generator</b> (rozsah <code>bot</code>; oprávnění View Channels a Read Message History)',
  'account.token.help.desc':
    'Rozšíření prohlížeče Quillbox nepotřebuje žádný token: exportuje přímo z karty Discordu, ve které jste přihlášeni, a vše probíhá na vašem počítači.',
  'account.token.help.btn': 'Exportovat bez tokenu (rozšíření prohlížeče)',
  'account.error.empty': 'Zadejte token',
  'account.error.invalid': 'Neplatný token',
  'account.ok.connected': 'Připojeno: {name}',
  'account.ok.disconnected': 'Odpojeno',
  'account.connected.current': 'Aktuální účet:',
  'account.connected.loaded': 'Načteno {guilds} · {channels}',
  'account.connected.serverCount': {
    one: '{count} server',
    few: '{count} servery',
    many: '{count} serveru',
    other: '{count} serverů',
  },
  'account.connected.channelCount': {
    one: '{count} kanál',
    few: '{count} kanály',
    many: '{count} kanálu',
    other: '{count} kanálů',
  },
  'account.connected.disconnect': 'Odpojit',
  'account.connect': 'Připojit',
  'account.connecting': 'Připojování…',
  'account.close': 'Zavřít',
  // drawer
  'drawer.aria': 'Vyberte kanály k exportu',
  'snackbar.region': 'Oznámení',
  'drawer.step1.title': 'Vyberte server',
  'drawer.step1.selected': {
    one: 'Vybrán {count} kanál',
    few: 'Vybrány {count} kanály',
    many: 'Vybráno {count} kanálu',
    other: 'Vybráno {count} kanálů',
  },
  'drawer.step1.search': 'Hledat servery…',
  'drawer.step1.noMatch': 'Žádné odpovídající servery',
  'drawer.step1.empty': 'Nejsou k dispozici žádné servery',
  'drawer.step1.channelCount': {
    one: '{count} kanál',
    few: '{count} kanály',
    many: '{count} kanálu',
    other: '{count} kanálů',
  },
  'drawer.step1.tip': 'Nejprve vyberte server, potom kanály v něm.',
  'drawer.step1.done': 'Hotovo ({count})',
  'drawer.step2.back': 'Zpět na seznam serverů',
  'drawer.step2.title': 'Kanály',
  'drawer.step2.selected': {
    one: 'Vybrán {count}',
    few: 'Vybrány {count}',
    many: 'Vybráno {count}',
    other: 'Vybráno {count}',
  },
  'drawer.step2.search': 'Hledat kanály…',
  'drawer.step2.noMatch': 'Žádné odpovídající kanály',
  'drawer.step2.empty': 'Na tomto serveru nejsou žádné kanály k zobrazení',
  'drawer.step2.forum': '(fórum, nelze exportovat)',
  'drawer.step2.tip': {
    one: '{name} · na tomto serveru vybrán {count}',
    few: '{name} · na tomto serveru vybrány {count}',
    many: '{name} · na tomto serveru vybráno {count}',
    other: '{name} · na tomto serveru vybráno {count}',
  },
  'drawer.step2.total': {
    one: 'Celkem vybrán {count} kanál',
    few: 'Celkem vybrány {count} kanály',
    many: 'Celkem vybráno {count} kanálu',
    other: 'Celkem vybráno {count} kanálů',
  },
  'drawer.selectAll': 'Vybrat vše',
  'drawer.deselectAll': 'Zrušit výběr',
  'drawer.selectAllOf': 'Vybrat vše v {name}',
  'drawer.dm': 'Přímé zprávy',
  // date
  'date.picker': 'Vyberte datum',
  'date.prevMonth': 'Předchozí měsíc',
  'date.nextMonth': 'Další měsíc',
  'date.hint': 'Vyberte datum',
  'date.hintRange': 'Vyberte další datum jako konec',
  'date.hintTime': 'Vyberte datum a čas',
  'date.today': 'Dnes',
  'date.now': 'Teď',
  'date.hour': 'h',
  'date.minute': 'min',
  'date.second': 's',
  'date.aria': 'Výběr data',
  'date.timePicker': 'Vyberte čas k úpravě',
  'date.label.time': 'Čas',
  'date.label.hour': 'Hodina',
  'date.label.minute': 'Minuta',
  'date.label.second': 'Sekunda',
  'date.label.start': 'Začátek',
  'date.label.end': 'Konec',
  'date.label.startTime': 'Počáteční čas',
  'date.label.endTime': 'Koncový čas',
  'date.week.0': 'Po',
  'date.week.1': 'Út',
  'date.week.2': 'St',
  'date.week.3': 'Čt',
  'date.week.4': 'Pá',
  'date.week.5': 'So',
  'date.week.6': 'Ne',
  // settings.account
  'settings.account.title': 'Účet Discord',
  'settings.account.desc':
    'Token slouží ke čtení kanálů a zpráv. Zda se uloží v tomto počítači, je na vás.',
  'settings.account.status': 'Stav připojení',
  'settings.account.connected': '● Připojeno · {name}',
  'settings.account.disconnected': '○ Nepřipojeno',
  'settings.account.tokenType': 'Typ tokenu',
  'settings.account.tokenType.hint.user': 'Může číst každý server, ke kterému jste se připojili',
  'settings.account.tokenType.hint.bot': 'Může číst jen autorizované servery',
  'settings.account.remember': 'Zapamatovat token',
  'settings.account.remember.hint': 'Když je vypnuto, token se uchová jen pro toto spuštění',
  'settings.account.actions': 'Akce',
  'settings.account.change': 'Změnit účet',
  'settings.account.clear': 'Vymazat přihlašovací údaje',
  'settings.account.cleared': 'Místní přihlašovací údaje byly vymazány',
  // settings.export
  'settings.export.title': 'Nastavení exportu',
  'settings.export.desc':
    'Odpovídají přepínačům příkazového řádku Logwright. Na stránce Domů rychle změníte kanál, čas a formát; vše ostatní je zde.',
  // settings.scope
  'settings.scope.title': 'Rozsah',
  'settings.scope.desc': 'Vyberte kanály a vlákna k exportu',
  'settings.scope.label': 'Rozsah exportu',
  'settings.scope.hint':
    'Na stránce Domů klikněte na kartu kanálů, vyberte server a potom kanály v něm. Počet se zobrazí zde.',
  'settings.scope.selected': 'Vybrané kanály',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Vybrat →',
  'settings.scope.manual': 'Ručně zadaná ID',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Ponechte prázdné, chcete-li použít kanály zaškrtnuté výše. <b>ID kategorie</b> zahrne všechny kanály v dané kategorii; více ID oddělte čárkami.',
  'settings.scope.manual.notIds': {
    one: '{text} není ID kanálu',
    few: '{text} nejsou ID kanálů',
    many: '{text} nejsou ID kanálů',
    other: '{text} nejsou ID kanálů',
  },
  // settings.output
  'settings.output.title': 'Výstup',
  'settings.output.desc': 'Výstupní cesta · dělení · formát',
  'settings.output.path': 'Výchozí výstupní cesta',
  'settings.output.path.hint':
    'Cesta k výstupnímu souboru nebo složce. Pokud zadáte složku, názvy souborů se vytvoří automaticky. Proměnné šablony:',
  'settings.output.partition': 'Dělení',
  'settings.output.partition.none': 'Žádné',
  'settings.output.partition.count': 'Podle počtu zpráv',
  'settings.output.partition.size': 'Podle velikosti souboru',
  'settings.output.partition.hint':
    'Velikost zadejte s jednotkou, např. 10mb / 500kb; počet jako prosté číslo.',
  'settings.output.format': 'Výchozí formát',
  'settings.output.format.hint':
    'Změna formátu na stránce Domů přepíše toto výchozí nastavení; při dalším spuštění platí opět ono.',
  // settings.filter
  'settings.filter.title': 'Filtr',
  'settings.filter.desc': 'Filtrování a pořadí zpráv',
  'settings.filter.label': 'Filtr zpráv',
  'settings.filter.placeholder': 'Prázdné = bez filtrování',
  'settings.filter.hint':
    'Používá syntaxi filtru zpráv Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> a <code>has:</code>, kde <code>has:</code> přijímá link, embed, file, video, image, sound, pin nebo invite.',
  'settings.filter.cheat': 'Tahák',
  'settings.filter.cheat1': 'Jen lidé, kteří posílají obrázky',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Vyloučit boty',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'S přílohou nebo odkazem',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Seskupení',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Fráze v uvozovkách',
  'settings.filter.cheat5v': '"ahoj světe"',
  'settings.filter.reverse': 'Obrácené pořadí',
  'settings.filter.reverse.hint': 'Nejnovější jako první',
  'settings.filter.markdown': 'Formátovat jako Markdown',
  // settings.media
  'settings.media.title': 'Média',
  'settings.media.desc': 'Stahování a opakované použití příloh',
  'settings.media.download': 'Stahovat média',
  'settings.media.download.hint': 'Obrázky a přílohy z chatů se stáhnou do počítače',
  'settings.media.reuse': 'Znovu použít média',
  'settings.media.dir': 'Složka pro média',
  'settings.media.dir.placeholder': 'Prázdné = odvodí se z výstupní cesty',
  'settings.media.reuse.hint.on': 'Již stažené soubory se znovu nestahují',
  'settings.media.reuse.hint.off': 'Nejprve zapněte „Stahovat média“',
  'settings.media.reuse.needDownload': 'Nejprve zapněte „Stahovat média“',
  // settings.ui
  'settings.ui.title': 'Rozhraní a vzhled',
  'settings.ui.desc': 'Nastavení jen pro zobrazení; exportovaný obsah neovlivňují.',
  'settings.ui.theme': 'Motiv',
  'settings.ui.theme.light': 'Světlý',
  'settings.ui.theme.dark': 'Tmavý',
  'settings.ui.theme.system': 'Podle systému',
  'settings.ui.language': 'Jazyk rozhraní',
  'settings.ui.language.system': 'Podle systému',
  'settings.ui.language.hint':
    'Řídí se jazykem systému, i když se změní; pokud jej nelze zjistit, použije se angličtina.',
  // settings.content
  'settings.content.title': 'Obsah a časové pásmo',
  'settings.content.desc':
    'Ovlivňuje, jak se čas a obsah zobrazí v exportovaných souborech, nezávisle na jazyku rozhraní.',
  'settings.content.locale': 'Národní prostředí',
  'settings.content.locale.system': 'Podle systému',
  'settings.content.locale.hint': 'Ovlivňuje formát data a čísel v exportovaných souborech',
  'settings.content.utc': 'Normalizace na UTC',
  'settings.content.utc.hint': 'Převést všechny časy na UTC',
  'settings.content.thread': 'Zahrnutí vláken',
  'settings.content.thread.none': 'Žádná',
  'settings.content.thread.active': 'Jen aktivní',
  'settings.content.thread.all': 'Všechna',
  'settings.content.thread.hint':
    'Vlákna vyžadují další požadavky na API a jsou pomalejší; vlákna ve fórech se načítají zvlášť',
  // settings.network
  'settings.network.title': 'Síť a souběžnost',
  'settings.network.desc':
    'Řídí rychlost požadavků a paralelismus – příliš vysoké hodnoty mohou vyvolat omezení rychlosti ze strany Discordu.',
  'settings.network.rate': 'Strategie omezení rychlosti',
  'settings.network.rate.optimal': 'Standardní',
  'settings.network.rate.optimal.hint':
    'Respektuje každou hlavičku omezení rychlosti, kterou Discord vrátí (nejbezpečnější, výchozí)',
  'settings.network.rate.burst': 'Volnější',
  'settings.network.rate.burst.hint':
    'Doporučené limity respektuje jen u uživatelských tokenů; tokeny botů běží bez omezení (429 se stále opakuje)',
  'settings.network.rate.disabled': 'Agresivní',
  'settings.network.rate.disabled.hint':
    'Zcela ignoruje omezení rychlosti – nejrychlejší, ale může vyvolat 429',
  'settings.network.parallel': 'Paralelní kanály',
  'settings.network.parallel.hint': 'Kolik kanálů se exportuje současně, 1–16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'Systémová',
  'settings.network.proxy.none': 'Žádná',
  'settings.network.proxy.custom': 'Vlastní',
  'settings.network.proxy.hint.system':
    'Použije nastavení proxy pracovního prostředí nebo proměnné prostředí http_proxy a https_proxy',
  'settings.network.proxy.hint.none': 'Připojuje se přímo, bez proxy',
  'settings.network.proxy.hint.custom':
    'Každý požadavek jde přes tuto proxy; HTTPS jí prochází jako tunel',
  'settings.network.proxy.address': 'Adresa proxy',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// nebo socks5h:// (proxy překládá názvy hostitelů), pak hostitel:port',
  'settings.network.proxy.invalid':
    'Toto není adresa proxy: začněte http://, https://, socks5:// nebo socks5h:// a uveďte hostitele',
  'settings.network.proxy.username': 'Uživatelské jméno',
  'settings.network.proxy.password': 'Heslo',
  'settings.network.proxy.credentials.hint':
    'Volitelné. Heslo je uloženo v systémové klíčence, nikdy v souboru nastavení',
  // settings.advanced
  'settings.advanced.title': 'Pokročilé',
  'settings.advanced.desc': 'Diagnostika a informace.',
  'settings.advanced.summary': 'Aktivní pokročilé možnosti',
  'settings.advanced.diagnostics': 'Diagnostika sítě',
  'settings.advanced.check': 'Zkontrolovat připojení',
  'settings.advanced.checking': 'Probíhá kontrola…',
  'settings.advanced.logs': 'Otevřít složku protokolů',
  'settings.advanced.copy': 'Kopírovat diagnostiku',
  'settings.advanced.copied': 'Diagnostika zkopírována do schránky',
  'settings.advanced.copyFailed': 'Kopírování se nezdařilo',
  'settings.advanced.connResult': 'Výsledky kontroly připojení',
  'settings.advanced.connNote':
    'Pokud položka Discord ukazuje „síť je nedostupná“, tento počítač se k Discordu nedostane (proxy / firewall / regionální blokace) – nejde o chybu aplikace.',
  'settings.advanced.viaProxy': 'přes {proxy}',
  // settings.about
  'settings.about.title': 'O aplikaci',
  'settings.about.desc': 'Informace o verzi a jak získat nejnovější sestavení.',
  'settings.about.version': 'Aktuální verze',
  'settings.about.download': 'Získat nejnovější verzi',
  'settings.about.download.btn': 'Přejít na stránku ke stažení',
  'settings.about.download.hint':
    'Pokud není automatická aktualizace k dispozici, stáhněte nejnovější sestavení ze stránky ke stažení',
  'settings.about.downloadFailed': 'Stránku ke stažení nelze otevřít',
  'settings.about.update': 'Aktualizace',
  'settings.about.update.btn': 'Zkontrolovat aktualizace',
  'settings.about.update.hint': 'Kontroluje se automaticky při spuštění',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Výběr souboru se nepodařilo otevřít',
  'settings.toast.cannotOpenLog': 'Složku protokolů se nepodařilo otevřít',
  'settings.toast.cannotOpenLogWhy':
    'Složku protokolů nelze otevřít: {reason}. Otevřete ji ve správci souborů.',
  // help.faq
  'help.faq.title': 'Časté dotazy',
  'help.faq.desc': 'Kliknutím na otázku zobrazíte odpověď.',
  'help.faq.connect.q': 'Jak připojím svůj účet Discord?',
  'help.faq.connect.a':
    'Klikněte na tlačítko účtu vpravo nahoře a vložte token do dialogového okna. Uživatelský token a token bota se získávají na různých místech.\n\n' +
    'Uživatelský token:\n' +
    '1. Otevřete v prohlížeči webovou aplikaci Discord a přihlaste se\n' +
    '2. Stiskněte F12 → karta Network → znovu načtěte stránku\n' +
    '3. Najděte libovolný požadavek /api/v9/ a zkopírujte hodnotu jeho hlavičky authorization\n\n' +
    'Token bota:\n' +
    '1. Vytvořte aplikaci v Discord Developer Portal\n' +
    '2. Bot → Reset Token → zkopírujte jej (zobrazí se jen jednou)\n' +
    '3. Pozvěte bota na svůj server pomocí OAuth2 URL Generator\n\n' +
    'Rozšíření prohlížeče Quillbox vás tím provede: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Je můj token v bezpečí?',
  'help.faq.token-safety.a':
    'Token je v podstatě váš přihlašovací údaj – nikdy jej nikomu nesdělujte.\n\n' +
    'Aplikace váš token neposílá na žádný jiný server než Discord. V Nastavení → Účet Discord můžete vypnout „Zapamatovat token“, aby údaj existoval jen po dobu aktuálního spuštění.\n\n' +
    'Pokud máte podezření, že token unikl, ihned odeberte autorizaci v Discord → Nastavení → Zařízení.',
  'help.faq.output-path.q': 'Co znamenají %C a %G ve výstupní cestě?',
  'help.faq.output-path.a':
    'Jsou to proměnné šablony cesty, které se při exportu nahradí skutečnými hodnotami:\n\n' +
    '%C název kanálu     %c ID kanálu       %T název kategorie     %t ID kategorie\n' +
    '%G název serveru    %g ID serveru      %P pozice kategorie    %p pozice kanálu\n' +
    '%a počáteční datum  %b koncové datum   %d dnes                %% znak %\n\n' +
    'Při exportu více kanálů musí být cesta složka (bez přípony – název souboru vytvoří aplikace) nebo musí obsahovat proměnnou kanálu, např. %C – jinak všechny kanály zapisují do stejného souboru a navzájem se přepisují.',
  'help.faq.format.q': 'Jaké formáty exportu jsou podporovány?',
  'help.faq.format.a':
    'Pět formátů, přesně jako v Logwright:\n\n' +
    'Text           prostý text, nejlepší pro rychlé čtení\n' +
    'HTML (Dark)    webová stránka s tmavým motivem a vykreslením Markdownu\n' +
    'HTML (Light)   webová stránka se světlým motivem\n' +
    'CSV            tabulka, praktická pro Excel / Numbers\n' +
    'JSON           strukturovaná data, ideální pro další zpracování\n\n' +
    'Exportované HTML se otevře přímo v prohlížeči, obrázky a emoji jsou vložené nebo odkazované.',
  'help.faq.troubleshoot.q': 'Co dělat, když se export nezdaří?',
  'help.faq.troubleshoot.a':
    'Projděte postupně:\n\n' +
    '1. Nevypršela platnost tokenu? Zkopírujte nový\n' +
    '2. Má účet oprávnění číst kanál? Bot musí být pozván a musí mít udělený přístup\n' +
    '3. Je časové období rozumné? Koncový čas musí být pozdější než počáteční\n' +
    '4. Je na disku dost místa? Stahování médií zabere hodně prostoru\n\n' +
    'Pokud se to stále nedaří, klikněte na „Kopírovat diagnostiku“ v Nastavení → Pokročilé a pošlete nám výstup.',
  // help.token
  'help.token.title': 'Získání tokenu Discord',
  'help.token.desc':
    'Uživatelský token a token bota se získávají zcela odlišně – vyberte ten, který potřebujete. Nechcete se tokeny zabývat vůbec? Rozšíření prohlížeče exportuje bez tokenu.',
  'help.token.user.title': 'Uživatelský token',
  'help.token.user.step1': 'Otevřete v prohlížeči webovou aplikaci Discord a přihlaste se',
  'help.token.user.step2': 'Stiskněte F12 → karta Network → znovu načtěte stránku',
  'help.token.user.step3':
    'Zkopírujte hlavičku authorization z libovolného požadavku /api/v9/ a vložte ji do okna účtu',
  'help.token.bot.title': 'Token bota',
  'help.token.bot.step1': 'Vytvořte aplikaci v Discord Developer Portal',
  'help.token.bot.step2': 'Bot → Reset Token → zkopírujte jej (zobrazí se jen jednou)',
  'help.token.bot.step3':
    'Pozvěte bota na svůj server a potom vložte token do okna účtu',
  'help.token.btn': 'Exportovat bez tokenu (rozšíření prohlížeče)',
  'help.token.note':
    'Rozšíření prohlížeče nepotřebuje token: čte kartu Discordu, ve které jste již přihlášeni, a vše exportuje místně.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Začínáme',
  'help.start.desc': 'Tři kroky k prvnímu exportu.',
  'help.start.step1': 'Připojte účet',
  'help.start.step1d': 'Klikněte na tlačítko účtu vpravo nahoře a vložte svůj token Discord',
  'help.start.step2': 'Vyberte kanály',
  'help.start.step2d':
    'Na stránce Domů klikněte na kartu kanálů, vyberte server a zaškrtněte kanály; časové období má předvolby',
  'help.start.step3': 'Exportujte',
  'help.start.step3d':
    'Potvrďte umístění výstupu a formát a klikněte na Exportovat. Soubor pak můžete hned zobrazit.',
  'help.start.link1': 'Jak se připojit?',
  'help.start.link2': 'Proměnné cesty',
  'help.start.link3': 'Srovnání formátů',
  // help.more
  'help.more.title': 'Potřebujete další pomoc?',
  'help.more.desc': 'Našli jste chybu nebo vám chybí funkce? Dejte nám vědět.',
  'help.more.settings': 'Otevřít nastavení a řešit potíže',
  'help.more.site': 'Navštívit web Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox – profesionální tvůrci nástrojů pro Discord. 👉 Další nástroje',
  // app
  'app.autoConnect.failed': 'Automatické připojení se nezdařilo: {error}',
  // settings.diag
  'settings.diag.failed': 'Kontrola se nezdařila',
  'settings.diag.tokenUnset': '(nenastaveno)',
  'settings.diag.rangeUnlimited': 'neomezeno',
  // update
  'update.available': 'Je k dispozici verze {version}',
  'update.install': 'Aktualizovat',
  'update.downloading': 'Stahování aktualizace…',
  'update.none': 'Máte nejnovější verzi',
  'update.checking': 'Hledání aktualizací…',
  'update.failed': 'Aktualizace se nezdařila',
  'update.checkFailed': 'Aktualizace nelze zkontrolovat: {reason}',
  'update.installedRestartLater': 'Aktualizace nainstalována – po dokončení exportu aplikaci restartujte',
  'update.packageManager':
    'Nainstalováno správcem balíčků systému – aktualizujte Quillbox jeho prostřednictvím',
  // engine
  'account.emptyToken': 'Zadejte token.',
  'listing.serverUnreachable': 'Server {id} nelze načíst: {message}',
  'listing.directMessagesUnreachable': 'Přímé zprávy nelze načíst: {message}',
  'status.invalidToken': 'Token je neplatný nebo vypršel.',
  'status.noAccess': 'K tomuto prostředku nemáte přístup.',
  'status.notFound': 'Nenalezeno.',
  'status.rateLimited': 'Příliš mnoho požadavků: omezení rychlosti.',
  'status.serviceError': 'Chyba služby Discord ({status}).',
  'status.requestFailedWithDetail': 'Požadavek se nezdařil: {detail}',
  'status.requestFailed': 'Požadavek se nezdařil ({status}).',
  'discovery.channelUnreachable': 'Kanál {id} nelze načíst: {message}',
  'discovery.categoryOutsideServer': 'Kategorie {id} nepatří k žádnému serveru a nelze ji rozbalit',
  'discovery.categoryWithoutChannels': 'Kategorie {name} neobsahuje žádný kanál, který lze exportovat',
  'discovery.forumNotExportable':
    'Samotné fórum {name} nelze exportovat (chcete-li exportovat jeho příspěvky, zapněte zahrnutí vláken)',
  'discovery.notAnId': '„{text}“ není ID kanálu a bylo vynecháno',
  'run.nothingToExport': 'Žádný kanál k exportu.',
  'run.channelWithoutMessages': '{channel}: žádné zprávy',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Exportuje se {channel}',
  'run.retrying': 'spojení přerušeno, nový pokus {attempt}/{max}',
  'run.retryingServerError': 'chyba služby, nový pokus {attempt}/{max}',
  'run.rateLimited': 'omezení rychlosti, čekání {seconds} s',
  'run.engineReturnedNothing': 'Export se nezdařil: jádro nic nevrátilo',
  'run.outputPathMissing': 'Nejprve nastavte výstupní cestu.',
  'run.outputPathOverwrites':
    'Při exportu více kanálů musí být výstupní cesta složka nebo musí obsahovat zástupný symbol kanálu, např. %C; jinak se kanály navzájem přepíší.',
  'run.mediaDownloadsFailed': {
    one: '{count} mediální soubor se nepodařilo stáhnout; jeho odkaz vede na online verzi: {files}',
    few: '{count} mediální soubory se nepodařilo stáhnout; jejich odkazy vedou na online verzi: {files}',
    many: '{count} mediálního souboru se nepodařilo stáhnout; jejich odkazy vedou na online verzi: {files}',
    other: '{count} mediálních souborů se nepodařilo stáhnout; jejich odkazy vedou na online verzi: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} mediální soubor se nepodařilo stáhnout; jeho odkaz vede na online verzi: {files} a {more} dalších',
    few: '{count} mediální soubory se nepodařilo stáhnout; jejich odkazy vedou na online verzi: {files} a {more} dalších',
    many: '{count} mediálního souboru se nepodařilo stáhnout; jejich odkazy vedou na online verzi: {files} a {more} dalších',
    other: '{count} mediálních souborů se nepodařilo stáhnout; jejich odkazy vedou na online verzi: {files} a {more} dalších',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} vyhledávání se nezdařilo; mohou chybět jména členů, barvy rolí, uživatelé reakcí nebo pozvánky',
    few: '{channel}: {count} vyhledávání se nezdařila; mohou chybět jména členů, barvy rolí, uživatelé reakcí nebo pozvánky',
    many: '{channel}: {count} vyhledávání se nezdařilo; mohou chybět jména členů, barvy rolí, uživatelé reakcí nebo pozvánky',
    other: '{channel}: {count} vyhledávání se nezdařilo; mohou chybět jména členů, barvy rolí, uživatelé reakcí nebo pozvánky',
  },
  'run.recordsSkipped': {
    one: '{channel}: vynechán {count} záznam, který není zprávou (nebo nemá ID)',
    few: '{channel}: vynechány {count} záznamy, které nejsou zprávami (nebo nemají ID)',
    many: '{channel}: vynecháno {count} záznamu, které nejsou zprávami (nebo nemají ID)',
    other: '{channel}: vynecháno {count} záznamů, které nejsou zprávami (nebo nemají ID)',
  },
  'run.outputPathShared':
    '{channel}: jiný kanál tohoto exportu vede do stejného souboru; tento se zapíše do {path}',
  'run.outputRenamed':
    '{channel}: soubor s tímto názvem už existuje a zůstane zachován; tento export se zapíše do {path}',
  'run.upToDate': '{channel}: aktuální, nic nového',
  'run.archiveMismatch':
    'archiv v této složce byl zapsán s {option} {archived}, tento export požaduje {asked}; použijte stejné volby, nebo exportujte do jiné složky a začněte nový archiv',
  'run.archiveBusy': 'Jiný export právě aktualizuje archiv v {path}; zkuste to znovu, až skončí',
  'run.archiveUnreadable': 'Nelze přečíst záznam archivu {path}: {message}',
  'run.archiveNeedsFolder': 'Aktualizace archivu vyžaduje jako výstupní cestu složku nebo šablonu',
  'run.archiveForwardOnly': 'Archiv se aktualizuje od nejstarší zprávy: vypněte obrácené pořadí',
  'job.timeError': 'Chyba času exportu.',
  'job.endBeforeStart': 'Koncový čas musí být pozdější než počáteční čas.',
  'job.tokenRefused': 'Ověřovací token je neplatný.',
  'job.channelAccessMissing': 'K tomuto kanálu chybí přístup.',
  'job.channelNotFound': 'Kanál se zadaným ID nebyl nalezen.',
  'job.channelInfoFailed': 'Informace o kanálu se nepodařilo načíst',
  'job.apiError': 'Chyba Discord API: {status}',
  'job.pagingStalled':
    'Stránky zpráv se neposunuly: služba zopakovala stránku nebo se vrátila zpět.',
  'job.exportFailed': 'Export se nezdařil',
  'job.exportFailedWithReason': 'Export se nezdařil: {reason}',
  'job.exportCancelled': 'Export zrušen.',
  'job.filterInvalid': 'Neplatný výraz filtru: {message}',
  'filter.unparsable': 'Výraz filtru nelze od tohoto místa přečíst: {message}',
  'file.createFolderFailed': 'Nelze vytvořit složku ({path}): {message}',
  'file.writeFailed': 'Nelze zapsat soubor ({path}): {message}',
  'file.downloadFailedStatus': 'Stahování se nezdařilo: HTTP {status}',
  'request.refusedHost': 'Požadavek odmítnut, hostitel není povolen: {url}',
  'request.badMethod': 'Neplatná metoda HTTP',
  'request.sendFailed': 'Síťový požadavek se nezdařil: {message}',
  'request.bodyReadFailed': 'Čtení odpovědi se nezdařilo: {message}',
  'request.bodyUndecodable': 'Tělo požadavku nelze dekódovat: {message}',
  'request.clientFailed': 'Nelze nastavit klienta HTTP: {message}',
  'request.proxyUnreachable': 'Proxy {proxy} není dostupná: {message}',
  'request.proxyRefused': 'Proxy {proxy} odmítla požadavek: {message}',
  'request.proxyCredentials': 'Proxy {proxy} vyžaduje jiné přihlašovací údaje: {message}',
  'diag.reachable': 'dostupné (HTTP {status})',
  'diag.timedOut': 'vypršel časový limit (síť je nedostupná)',
  'diag.refused': 'připojení odmítnuto (síť je nedostupná)',
  'file.writeRefusedNul': 'Nelze zapsat soubor: cesta obsahuje znak NUL',
  'file.pathRefusedNul': 'Neplatná cesta: obsahuje znak NUL',
  'file.listRefusedNul': 'Nelze přečíst složku: cesta obsahuje znak NUL',
  'file.pathNotAbsolute': 'Nejde o absolutní cestu: {path}',
  'file.listFailed': 'Nelze přečíst složku ({path}): {message}',
  'file.downloadFailed': 'Stahování se nezdařilo ({url}): {message}',
  'file.downloadReadFailed': 'Nelze přečíst stažená data ({url}): {message}',
  'file.downloadFailedHttp': 'Stahování se nezdařilo ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Nelze otevřít složku: {message}',
  'file.pickerTitle': 'Vyberte, kam uložit',
  'file.pickerFailed': 'Nelze otevřít výběr souboru: {message}',
  'settingsFile.readFailed': 'Nelze přečíst nastavení: {message}',
  'settingsFile.parseFailed': 'Nelze zpracovat nastavení: {message}',
  'settingsFile.writeFailed': 'Nelze zapsat nastavení: {message}',
  'settingsFile.createFolderFailed': 'Nelze vytvořit složku nastavení: {message}',
  'command.notFound': 'příkaz {name} nebyl nalezen',
  'command.argsNotMap':
    'neplatné argumenty příkazu `{name}`: neplatný typ: {kind}, očekáván objekt',
  'command.argMissing':
    'neplatný argument `{key}` příkazu `{name}`: příkazu {name} chybí povinný klíč {key}',
  'command.argWrongType':
    'neplatný argument `{key}` příkazu `{name}`: neplatný typ: {kind}, očekáváno: {expected}',
  'command.argInvalid': 'neplatný argument `{key}` příkazu `{name}`: {problem}',
  'command.failed': 'příkaz {name} selhal',
  'command.invalidCall': 'neplatné volání: {message}',
  'command.callNotText': 'neplatné volání: zpráva musí být textem JSON volání',
  'command.noName': 'neplatné volání: chybí název příkazu',
  'window.closing': 'okno se zavírá',
  'window.noPanel': 'žádné okno, ve kterém by šel panel zobrazit',
  'serve.cannotListen': 'nelze naslouchat na 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'tato stránka nemá export {id}',
  'engine.noAccount': 'na této stránce není připojen žádný účet',
  'engine.unknownTokenType': 'neznámý typ tokenu „{type}“',
  'engine.invalidRequest': 'neplatný požadavek na export: {reason}',
  'updater.checkFailed': 'kontrola aktualizací selhala: {message}',
  'updater.failed': 'aktualizace selhala: {message}',
  'updater.notFound': 'aktualizace {version} nebyla nalezena',
  'updater.relaunchFailed': 'restart selhal',
  'updater.notWebAddress': 'nejde o webovou adresu: {url}',
  'description': '{description}',
};

export default cs;
