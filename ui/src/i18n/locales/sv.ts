// Swedish.
import type { Messages } from './en';

const sv: Messages = {
  // common
  'common.cancel': 'Avbryt',
  'common.close': 'Stäng',
  'common.browse': 'Bläddra…',
  'common.edit': 'Redigera →',
  'common.browseFailed': 'Det går inte att öppna filväljaren',
  'common.exportFailed': 'Exporten misslyckades',
  'common.pickOutputFile': 'Välj utdatafil',
  'common.pickAssetsDir': 'Välj mediemapp',
  'common.quoted': '”{text}”',
  'common.pickOutputFolder': 'Välj utdatamapp',
  'common.browseFailedWhy': 'Filväljaren kan inte öppnas: {reason}. Skriv sökvägen i fältet i stället.',
  // nav
  'nav.home': 'Start',
  'nav.help': 'Hjälp',
  'nav.settings': 'Inställningar',
  'nav.main': 'Huvudnavigering',
  // header
  'header.account': 'Konto: {value}',
  'header.account.title': 'Hantera konto',
  'header.account.connected': 'Inte ansluten',
  'header.account.name': 'konto',
  'header.help': 'Hjälp',
  // home.empty
  'home.empty.title': 'Inte ansluten till Discord',
  'home.empty.action': 'Anslut konto',
  'home.empty.desc':
    'Klicka på kontoknappen uppe till höger och klistra in din token för att ansluta och börja exportera.',
  // home.channel
  'home.channel.none': 'Ingen kanal vald',
  'home.channel.manual': {
    one: '{count} kanal angiven manuellt',
    other: '{count} kanaler angivna manuellt',
  },
  'home.channel.manualIds': {
    one: '{count} kanal-id angivet manuellt',
    other: '{count} kanal-id:n angivna manuellt',
  },
  'home.channel.pick': 'Klicka för att välja kanalerna som ska exporteras',
  'home.channel.extra': ' + {count} manuellt',
  'home.channel.multi': {
    one: '{count} kanal vald{extra} · parallell export',
    other: '{count} kanaler valda{extra} · parallell export',
  },
  // home.range
  'home.range.label': '⏱ Tidsintervall',
  'home.range.presets': 'Förinställda tidsintervall',
  'home.range.1d': 'Senaste 24 timmarna',
  'home.range.7d': 'Senaste 7 dagarna',
  'home.range.30d': 'Senaste 30 dagarna',
  'home.range.month': 'Den här månaden',
  'home.range.year': 'I år',
  'home.range.all': 'Hela historiken',
  'home.range.custom': 'Anpassat',
  'home.range.start': 'Från',
  'home.range.end': 'Till',
  'home.range.startDate': 'Startdatum',
  'home.range.startTime': 'Starttid',
  'home.range.endDate': 'Slutdatum',
  'home.range.endTime': 'Sluttid',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Utdataplats',
  'home.output.vars': 'Mallvariabler',
  'home.output.vars.title': 'Visa variabler för sökvägsmallen',
  'home.output.path': 'Utdatasökväg',
  'home.output.remember': 'Kom ihåg',
  'home.output.modeDir': 'Mappläge: varje kanal sparas som en egen fil med automatiskt namn.',
  'home.output.modeFile': 'Filläge: sökvägen används som den är; %C / %G ersätts per kanal.',
  'home.output.update': 'Uppdatera arkivet i den här mappen',
  'home.output.updateHint':
    'Exporterar bara meddelandena efter det senaste som redan finns i den här mappen, till nya filer bredvid de tidigare. Meddelanden som har redigerats eller tagits bort sedan de arkiverades förblir som de var.',
  'home.output.vars.hint': 'Klicka på en variabel för att infoga den vid markören',
  'home.output.vars.collapse': 'Fäll ihop',
  'home.output.vars.ruleTitle': 'Regel',
  'home.output.vars.rule':
    'När flera kanaler exporteras kan sökvägen vara en <strong>mapp</strong> (utan filändelse – appen skapar filnamnet) eller innehålla variabler som <strong>%C</strong> (en fil per kanal). Ett fast filnamn utan variabler gör att kanalerna skriver över varandra.',
  'home.output.var.channelName': 'Kanalnamn',
  'home.output.var.channelId': 'Kanal-ID',
  'home.output.var.categoryName': 'Kategorinamn',
  'home.output.var.categoryId': 'Kategori-ID',
  'home.output.var.guildName': 'Servernamn',
  'home.output.var.guildId': 'Server-ID',
  'home.output.var.categoryPos': 'Kategoriposition',
  'home.output.var.channelPos': 'Kanalposition',
  'home.output.var.date': 'Datum',
  'home.output.var.startDate': 'Startdatum',
  'home.output.var.endDate': 'Slutdatum',
  'home.output.var.literal': 'Tecknet %',
  // home.format
  'home.format.label': '📄 Format',
  'home.format.group': 'Exportformat',
  // home.export
  'home.export.button': 'Exportera',
  'home.export.running': 'Exporterar…',
  'home.export.needAccount': 'Anslut ditt Discord-konto först',
  'home.export.needChannel': 'Välj först kanalerna som ska exporteras',
  'home.export.done': {
    one: '✓ Exporten är klar · {count} meddelande skrivet',
    other: '✓ Exporten är klar · {count} meddelanden skrivna',
  },
  'home.export.cancelledDone': {
    one: '⏹ Exporten avbröts · {count} meddelande skrivet',
    other: '⏹ Exporten avbröts · {count} meddelanden skrivna',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count} nytt meddelande tillagt',
    other: '{channel}: {count} nya meddelanden tillagda',
  },
  'home.export.channelUpToDate': '{channel}: aktuell',
  'home.export.locate': 'Visa i mappen',
  'home.export.openFolder': 'Öppna mappen',
  'home.export.failed': {
    one: 'Exporten misslyckades för {count} kanal',
    other: 'Exporten misslyckades för {count} kanaler',
  },
  'home.export.warnings': {
    one: '{count} varning',
    other: '{count} varningar',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Exporterar',
  'home.export.cancel': 'Avbryt export',
  'home.export.cancelling': 'Avbryter…',
  'home.export.wait.rateLimit': 'väntar på tjänstens hastighetsgräns · {seconds} s',
  'home.export.wait.serverError': 'tjänstfel, försöker igen {attempt}/{max} · {seconds} s',
  'home.export.wait.lostConnection': 'anslutningen bröts, försöker igen {attempt}/{max} · {seconds} s',
  'home.export.running.channels': 'Kanaler som exporteras',
  'home.export.notWritten': 'Inte skrivna: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Anslut ditt Discord-konto först',
  'home.toast.badRange': 'Ogiltigt format på tidsintervallet',
  'home.toast.cannotOpenFolder': 'Det gick inte att öppna mappen',
  'home.toast.cannotLocate': 'Det gick inte att visa filen',
  'home.toast.cannotLocateWhy': 'Filen kunde inte visas: {reason}. Öppna den själv via sökvägen som visas.',
  'home.toast.cannotOpenFolderWhy': 'Mappen kunde inte öppnas: {reason}. Öppna den själv via sökvägen som visas.',
  'home.toast.pathFixed': 'Fast filnamn utan variabler – kanalerna skriver över varandra',
  'home.toast.range.startDate': 'Startdatum måste anges i formatet YYYY/MM/DD',
  'home.toast.range.endDate': 'Slutdatum måste anges i formatet YYYY/MM/DD',
  'home.toast.range.startTime': 'Starttid måste anges i formatet HH:mm:ss',
  'home.toast.range.endTime': 'Sluttid måste anges i formatet HH:mm:ss',
  'home.toast.range.missingEnd': 'Fyll i sluttiden',
  'home.toast.range.startAfterEnd': 'Starttiden får inte vara senare än sluttiden',
  'home.toast.channelsFailed': {
    one: 'Exporten misslyckades för {count} kanal',
    other: 'Exporten misslyckades för {count} kanaler',
  },
  'home.toast.done': {
    one: 'Exporten är klar: {count} fil',
    other: 'Exporten är klar: {count} filer',
  },
  'home.toast.cancelled': 'Exporten avbröts: filer från färdiga kanaler behålls',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Dela upp efter varje meddelande',
    other: 'Dela upp var {count}:e meddelande',
  },
  'home.adv.partitionSize': 'Dela upp {value}',
  'home.adv.filter': 'Filterregler',
  'home.adv.reverse': 'Omvänd ordning',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Ladda ned media',
  'home.adv.reuse': 'Återanvänd media',
  'home.adv.locale': 'Språkinställning {value}',
  'home.adv.utc': 'UTC-normalisering',
  'home.adv.thread': 'Trådar {value}',
  'home.adv.assetsDir': 'Egen mediemapp',
  'home.adv.none': 'Ingen',
  // account
  'account.title': 'Discord-konto',
  'account.tab.user': 'Användartoken',
  'account.tab.bot': 'Bottoken',
  'account.token.placeholder': 'Klistra in token',
  'account.token.hint.user':
    'En användartoken kan läsa alla servrar du har gått med i (enligt Discords användarvillkor).',
  'account.token.hint.bot':
    'En bottoken kan bara läsa de servrar den har behörighet till, vilket serveradministratören ställer in.',
  'account.token.help.title': 'Vet du inte hur du får en token?',
  'account.token.user.steps':
    '<b>Användartoken</b>\n' +
    '1. Öppna <a href="https://discord.com/app">Discords webbapp</a> i webbläsaren och logga in\n' +
    '2. Tryck på <b>F12</b>, gå till fliken <b>Network</b> (Nätverk) och läs in sidan igen\n' +
    '3. Klicka på valfri förfrågan till <code>/api/v9/…</code>, öppna <b>Request Headers</b> (förfrågningshuvuden) och kopiera värdet för <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Bottoken</b>\n' +
    '1. Öppna <a href="https://discord.com/developers/applications">Discord Developer Portal</a> och skapa eller välj en applikation\n' +
    '2. Gå till <b>Bot</b> → <b>Reset Token</b> och kopiera token (den visas bara en gång)\n' +
    '3. Slå på <b>Message Content Intent</b> och bjud sedan in boten med <b>OAuth2 URL Generator</b> (scope <code>bot</code>; behörigheterna View Channels och Read Message History)',
  'account.token.help.desc':
    'Quillbox webbläsartillägg behöver ingen token alls: det exporterar direkt från Discord-fliken där du är inloggad, helt på din egen dator.',
  'account.token.help.btn': 'Exportera utan token (webbläsartillägg)',
  'account.error.empty': 'Ange en token',
  'account.error.invalid': 'Ogiltig token',
  'account.ok.connected': 'Ansluten: {name}',
  'account.ok.disconnected': 'Frånkopplad',
  'account.connected.current': 'Aktuellt konto:',
  'account.connected.loaded': '{guilds} · {channels} inlästa',
  'account.connected.serverCount': {
    one: '{count} server',
    other: '{count} servrar',
  },
  'account.connected.channelCount': {
    one: '{count} kanal',
    other: '{count} kanaler',
  },
  'account.connected.disconnect': 'Koppla från',
  'account.connect': 'Anslut',
  'account.connecting': 'Ansluter…',
  'account.close': 'Stäng',
  // drawer
  'drawer.aria': 'Välj kanaler att exportera',
  'snackbar.region': 'Aviseringar',
  'drawer.step1.title': 'Välj en server',
  'drawer.step1.selected': {
    one: '{count} kanal vald',
    other: '{count} kanaler valda',
  },
  'drawer.step1.search': 'Sök servrar…',
  'drawer.step1.noMatch': 'Inga matchande servrar',
  'drawer.step1.empty': 'Inga servrar tillgängliga',
  'drawer.step1.channelCount': {
    one: '{count} kanal',
    other: '{count} kanaler',
  },
  'drawer.step1.tip': 'Välj först en server och sedan kanaler i den.',
  'drawer.step1.done': 'Klar ({count})',
  'drawer.step2.back': 'Tillbaka till serverlistan',
  'drawer.step2.title': 'Kanaler',
  'drawer.step2.selected': {
    one: '{count} vald',
    other: '{count} valda',
  },
  'drawer.step2.search': 'Sök kanaler…',
  'drawer.step2.noMatch': 'Inga matchande kanaler',
  'drawer.step2.empty': 'Inga kanaler att visa på den här servern',
  'drawer.step2.forum': '(forum, kan inte exporteras)',
  'drawer.step2.tip': {
    one: '{name} · {count} vald på den här servern',
    other: '{name} · {count} valda på den här servern',
  },
  'drawer.step2.total': {
    one: 'Totalt {count} kanal vald',
    other: 'Totalt {count} kanaler valda',
  },
  'drawer.selectAll': 'Markera alla',
  'drawer.deselectAll': 'Avmarkera alla',
  'drawer.selectAllOf': 'Markera alla i {name}',
  'drawer.dm': 'Direktmeddelanden',
  // date
  'date.picker': 'Välj ett datum',
  'date.prevMonth': 'Föregående månad',
  'date.nextMonth': 'Nästa månad',
  'date.hint': 'Välj ett datum',
  'date.hintRange': 'Välj ett till datum som slut',
  'date.hintTime': 'Välj datum och tid',
  'date.today': 'Idag',
  'date.now': 'Nu',
  'date.hour': 'h',
  'date.minute': 'm',
  'date.second': 's',
  'date.aria': 'Datumväljare',
  'date.timePicker': 'Välj tiden som ska redigeras',
  'date.label.time': 'Tid',
  'date.label.hour': 'Timme',
  'date.label.minute': 'Minut',
  'date.label.second': 'Sekund',
  'date.label.start': 'Start',
  'date.label.end': 'Slut',
  'date.label.startTime': 'Starttid',
  'date.label.endTime': 'Sluttid',
  'date.week.0': 'mån',
  'date.week.1': 'tis',
  'date.week.2': 'ons',
  'date.week.3': 'tors',
  'date.week.4': 'fre',
  'date.week.5': 'lör',
  'date.week.6': 'sön',
  // settings.account
  'settings.account.title': 'Discord-konto',
  'settings.account.desc':
    'Token används för att läsa kanaler och meddelanden. Du väljer själv om den sparas på den här datorn.',
  'settings.account.status': 'Anslutningsstatus',
  'settings.account.connected': '● Ansluten · {name}',
  'settings.account.disconnected': '○ Inte ansluten',
  'settings.account.tokenType': 'Tokentyp',
  'settings.account.tokenType.hint.user': 'Kan läsa alla servrar du har gått med i',
  'settings.account.tokenType.hint.bot': 'Kan bara läsa behöriga servrar',
  'settings.account.remember': 'Kom ihåg token',
  'settings.account.remember.hint': 'När det är avstängt sparas den bara under den här körningen',
  'settings.account.actions': 'Åtgärder',
  'settings.account.change': 'Byt konto',
  'settings.account.clear': 'Rensa inloggningsuppgifter',
  'settings.account.cleared': 'Lokala inloggningsuppgifter rensade',
  // settings.export
  'settings.export.title': 'Exportinställningar',
  'settings.export.desc':
    'Dessa motsvarar Logwrights CLI-flaggor. På Start byter du snabbt kanal, tid och format; resten finns här.',
  // settings.scope
  'settings.scope.title': 'Omfattning',
  'settings.scope.desc': 'Välj kanaler och trådar att exportera',
  'settings.scope.label': 'Exportomfattning',
  'settings.scope.hint': 'Klicka på kanalkortet på Start, välj en server och sedan kanaler i den. Antalet visas här.',
  'settings.scope.selected': 'Valda kanaler',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Välj →',
  'settings.scope.manual': 'Manuella ID:n',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Lämna tomt för att använda kanalerna som är markerade ovan. Ett <b>kategori-ID</b> omfattar alla kanaler i kategorin; separera flera ID:n med kommatecken.',
  'settings.scope.manual.notIds': {
    one: '{text} är inget kanal-id',
    other: '{text} är inga kanal-id:n',
  },
  // settings.output
  'settings.output.title': 'Utdata',
  'settings.output.desc': 'Utdatasökväg · uppdelning · format',
  'settings.output.path': 'Standardsökväg för utdata',
  'settings.output.path.hint':
    'Sökväg till utdatafilen eller utdatamappen. Anges en mapp skapas filnamnen automatiskt. Mallvariabler:',
  'settings.output.partition': 'Uppdelning',
  'settings.output.partition.none': 'Ingen',
  'settings.output.partition.count': 'Efter antal meddelanden',
  'settings.output.partition.size': 'Efter filstorlek',
  'settings.output.partition.hint': 'Ange storlek med enheter som 10mb / 500kb; ange antal som ett vanligt tal.',
  'settings.output.format': 'Standardformat',
  'settings.output.format.hint': 'Byter du format på Start åsidosätts denna standard; vid nästa start gäller den igen.',
  // settings.filter
  'settings.filter.title': 'Filter',
  'settings.filter.desc': 'Meddelandefilter och ordning',
  'settings.filter.label': 'Meddelandefilter',
  'settings.filter.placeholder': 'Tomt = ingen filtrering',
  'settings.filter.hint':
    'Använder syntaxen för Logwrights meddelandefilter: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> och <code>has:</code>, där <code>has:</code> tar link, embed, file, video, image, sound, pin eller invite.',
  'settings.filter.cheat': 'Fusklapp',
  'settings.filter.cheat1': 'Bara personer som postar bilder',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Uteslut botar',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Har bilaga eller länk',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Gruppering',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Fras inom citattecken',
  'settings.filter.cheat5v': '"hej världen"',
  'settings.filter.reverse': 'Omvänd ordning',
  'settings.filter.reverse.hint': 'Nyaste först',
  'settings.filter.markdown': 'Formatera som Markdown',
  // settings.media
  'settings.media.title': 'Media',
  'settings.media.desc': 'Nedladdning och återanvändning av bilagor',
  'settings.media.download': 'Ladda ned media',
  'settings.media.download.hint': 'Bilder och bilagor i chattar laddas ned lokalt',
  'settings.media.reuse': 'Återanvänd media',
  'settings.media.dir': 'Mediemapp',
  'settings.media.dir.placeholder': 'Tomt = härleds från utdatasökvägen',
  'settings.media.reuse.hint.on': 'Filer som redan har laddats ned hämtas inte igen',
  'settings.media.reuse.hint.off': 'Slå på ”Ladda ned media” först',
  'settings.media.reuse.needDownload': 'Slå på ”Ladda ned media” först',
  // settings.ui
  'settings.ui.title': 'Gränssnitt & utseende',
  'settings.ui.desc': 'Inställningar som bara gäller visningen; de påverkar inte exporterat innehåll.',
  'settings.ui.theme': 'Tema',
  'settings.ui.theme.light': 'Ljust',
  'settings.ui.theme.dark': 'Mörkt',
  'settings.ui.theme.system': 'Följ systemet',
  'settings.ui.language': 'Gränssnittsspråk',
  'settings.ui.language.system': 'Följ systemet',
  'settings.ui.language.hint': 'Följer systemspråket även när det ändras; engelska används om det inte kan avgöras.',
  // settings.content
  'settings.content.title': 'Innehåll & tidszon',
  'settings.content.desc':
    'Påverkar hur tid och innehåll återges i exporterade filer, oberoende av gränssnittsspråket.',
  'settings.content.locale': 'Språkinställning',
  'settings.content.locale.system': 'Följ systemet',
  'settings.content.locale.hint': 'Påverkar datum- och talformat i exporterade filer',
  'settings.content.utc': 'UTC-normalisering',
  'settings.content.utc.hint': 'Konvertera alla tider till UTC',
  'settings.content.thread': 'Ta med trådar',
  'settings.content.thread.none': 'Inga',
  'settings.content.thread.active': 'Bara aktiva',
  'settings.content.thread.all': 'Alla',
  'settings.content.thread.hint':
    'Trådar kräver extra API-förfrågningar och går långsammare; trådar i forumkanaler hämtas separat',
  // settings.network
  'settings.network.title': 'Nätverk & samtidighet',
  'settings.network.desc':
    'Styr förfrågningstakt och parallellitet – för högt kan utlösa Discords hastighetsbegränsningar.',
  'settings.network.rate': 'Strategi för hastighetsbegränsning',
  'settings.network.rate.optimal': 'Standard',
  'settings.network.rate.optimal.hint':
    'Följer varje hastighetsbegränsningshuvud som Discord returnerar (säkrast, standard)',
  'settings.network.rate.burst': 'Avslappnad',
  'settings.network.rate.burst.hint':
    'Följer rekommenderade gränser bara för användartokens; bottokens körs obegränsat (429 försöks fortfarande igen)',
  'settings.network.rate.disabled': 'Aggressiv',
  'settings.network.rate.disabled.hint': 'Ignorerar hastighetsbegränsningar helt – snabbast, men kan utlösa 429',
  'settings.network.parallel': 'Parallella kanaler',
  'settings.network.parallel.hint': 'Hur många kanaler som exporteras samtidigt, 1–16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'System',
  'settings.network.proxy.none': 'Ingen',
  'settings.network.proxy.custom': 'Anpassad',
  'settings.network.proxy.hint.system':
    'Använder skrivbordets proxyinställningar, eller miljövariablerna http_proxy och https_proxy',
  'settings.network.proxy.hint.none': 'Ansluter direkt, utan proxy',
  'settings.network.proxy.hint.custom': 'Varje begäran går genom den här proxyn; HTTPS passerar den som en tunnel',
  'settings.network.proxy.address': 'Proxyadress',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// eller socks5h:// (proxyn slår upp värdnamn), sedan värd:port',
  'settings.network.proxy.invalid':
    'Ingen proxyadress: börja med http://, https://, socks5:// eller socks5h:// och ange en värd',
  'settings.network.proxy.username': 'Användarnamn',
  'settings.network.proxy.password': 'Lösenord',
  'settings.network.proxy.credentials.hint':
    'Valfritt. Lösenordet sparas i systemets nyckelring, aldrig i inställningsfilen',
  // settings.advanced
  'settings.advanced.title': 'Avancerat',
  'settings.advanced.desc': 'Diagnostik och om appen.',
  'settings.advanced.summary': 'Aktiva avancerade alternativ',
  'settings.advanced.diagnostics': 'Nätverksdiagnostik',
  'settings.advanced.check': 'Kontrollera anslutningen',
  'settings.advanced.checking': 'Kontrollerar…',
  'settings.advanced.logs': 'Öppna loggmappen',
  'settings.advanced.copy': 'Kopiera diagnostik',
  'settings.advanced.copied': 'Diagnostik kopierad till urklipp',
  'settings.advanced.copyFailed': 'Kopieringen misslyckades',
  'settings.advanced.connResult': 'Resultat av anslutningskontrollen',
  'settings.advanced.connNote':
    'Om en Discord-post visar ”nätverket kan inte nås” kan den här datorn inte nå Discord (proxy / brandvägg / regional blockering) – det är inte ett fel i appen.',
  'settings.advanced.viaProxy': 'via {proxy}',
  // settings.about
  'settings.about.title': 'Om',
  'settings.about.desc': 'Versionsinformation och hur du får den senaste versionen.',
  'settings.about.version': 'Aktuell version',
  'settings.about.download': 'Hämta den senaste versionen',
  'settings.about.download.btn': 'Gå till nedladdningssidan',
  'settings.about.download.hint':
    'Om automatisk uppdatering inte är tillgänglig kan du hämta den senaste versionen från nedladdningssidan',
  'settings.about.downloadFailed': 'Det går inte att öppna nedladdningssidan',
  'settings.about.update': 'Uppdateringar',
  'settings.about.update.btn': 'Sök efter uppdateringar',
  'settings.about.update.hint': 'Kontrolleras automatiskt vid start',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Det gick inte att öppna filväljaren',
  'settings.toast.cannotOpenLog': 'Det gick inte att öppna loggmappen',
  'settings.toast.cannotOpenLogWhy': 'Loggmappen kunde inte öppnas: {reason}. Öppna mappen i filhanteraren i stället.',
  // help.faq
  'help.faq.title': 'Vanliga frågor',
  'help.faq.desc': 'Klicka på en fråga för att visa svaret.',
  'help.faq.connect.q': 'Hur ansluter jag mitt Discord-konto?',
  'help.faq.connect.a':
    'Klicka på kontoknappen uppe till höger och klistra in din token i dialogrutan. Användartokens och bottokens hämtas på olika ställen.\n\n' +
    'Användartoken:\n' +
    '1. Öppna Discords webbapp i webbläsaren och logga in\n' +
    '2. Tryck på F12 → fliken Network → läs in sidan igen\n' +
    '3. Hitta valfri /api/v9/-förfrågan och kopiera värdet i dess authorization-huvud\n\n' +
    'Bottoken:\n' +
    '1. Skapa en applikation i Discord Developer Portal\n' +
    '2. Bot → Reset Token → kopiera den (visas bara en gång)\n' +
    '3. Bjud in boten till din server med OAuth2 URL Generator\n\n' +
    'Quillbox webbläsartillägg guidar dig genom det: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Är min token säker?',
  'help.faq.token-safety.a':
    'En token är i praktiken din inloggning – dela den aldrig med någon.\n\n' +
    'Appen skickar aldrig din token till någon annan server än Discord. Du kan stänga av ”Kom ihåg token” under Inställningar → Discord-konto så att uppgiften bara finns under den aktuella körningen.\n\n' +
    'Om du tror att din token har läckt ut, ta genast bort behörigheten under Discord → Inställningar → Enheter.',
  'help.faq.output-path.q': 'Vad betyder %C och %G i utdatasökvägen?',
  'help.faq.output-path.a':
    'Det är variabler i sökvägsmallen som ersätts med verkliga värden vid exporten:\n\n' +
    '%C kanalnamn     %c kanal-ID      %T kategorinamn      %t kategori-ID\n' +
    '%G servernamn    %g server-ID     %P kategoriposition  %p kanalposition\n' +
    '%a startdatum    %b slutdatum     %d idag              %% tecknet %\n\n' +
    'När flera kanaler exporteras måste sökvägen vara en mapp (utan filändelse – appen skapar filnamnet) eller innehålla en kanalvariabel som %C – annars skriver alla kanaler till samma fil och skriver över varandra.',
  'help.faq.format.q': 'Vilka exportformat stöds?',
  'help.faq.format.a':
    'Fem format, precis som i Logwright:\n\n' +
    'Text           ren text, bäst för snabb läsning\n' +
    'HTML (Dark)    webbsida med mörkt tema och Markdown-återgivning\n' +
    'HTML (Light)   webbsida med ljust tema\n' +
    'CSV            en tabell, praktisk för Excel / Numbers\n' +
    'JSON           strukturerade data, perfekt för vidare bearbetning\n\n' +
    'Exporterad HTML öppnas direkt i en webbläsare, med bilder och emojier inbäddade eller länkade.',
  'help.faq.troubleshoot.q': 'Vad gör jag om en export misslyckas?',
  'help.faq.troubleshoot.a':
    'Gå igenom detta i tur och ordning:\n\n' +
    '1. Har token gått ut? Kopiera en ny\n' +
    '2. Har kontot behörighet att läsa kanalen? En bottoken måste vara inbjuden och ha fått åtkomst\n' +
    '3. Är tidsintervallet rimligt? Sluttiden måste vara senare än starttiden\n' +
    '4. Finns det tillräckligt med diskutrymme? Nedladdning av media tar mycket plats\n\n' +
    'Om det fortfarande misslyckas, klicka på ”Kopiera diagnostik” under Inställningar → Avancerat och skicka utdata till oss.',
  // help.token
  'help.token.title': 'Hämta din Discord-token',
  'help.token.desc':
    'Användartokens och bottokens hämtas på helt olika sätt – välj den du behöver. Vill du slippa tokens helt? Webbläsartillägget exporterar utan token.',
  'help.token.user.title': 'Användartoken',
  'help.token.user.step1': 'Öppna Discords webbapp i webbläsaren och logga in',
  'help.token.user.step2': 'Tryck på F12 → fliken Network → läs in sidan igen',
  'help.token.user.step3':
    'Kopiera authorization-huvudet från valfri /api/v9/-förfrågan och klistra in det i kontodialogen',
  'help.token.bot.title': 'Bottoken',
  'help.token.bot.step1': 'Skapa en applikation i Discord Developer Portal',
  'help.token.bot.step2': 'Bot → Reset Token → kopiera den (visas bara en gång)',
  'help.token.bot.step3': 'Bjud in boten till din server och klistra sedan in token i kontodialogen',
  'help.token.btn': 'Exportera utan token (webbläsartillägg)',
  'help.token.note':
    'Webbläsartillägget behöver ingen token: det läser Discord-fliken där du redan är inloggad och exporterar allt lokalt.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Kom igång',
  'help.start.desc': 'Tre steg till din första export.',
  'help.start.step1': 'Anslut ditt konto',
  'help.start.step1d': 'Klicka på kontoknappen uppe till höger och klistra in din Discord-token',
  'help.start.step2': 'Välj kanaler',
  'help.start.step2d':
    'Klicka på kanalkortet på Start, välj en server och markera kanalerna; tidsintervallet har förinställningar',
  'help.start.step3': 'Exportera',
  'help.start.step3d': 'Bekräfta utdataplats och format och klicka på Exportera. Du kan visa filen direkt efteråt.',
  'help.start.link1': 'Hur ansluter jag?',
  'help.start.link2': 'Sökvägsvariabler',
  'help.start.link3': 'Jämförelse av format',
  // help.more
  'help.more.title': 'Behöver du mer hjälp?',
  'help.more.desc': 'Hittat ett fel eller saknar en funktion? Hör av dig.',
  'help.more.settings': 'Öppna inställningarna för felsökning',
  'help.more.site': 'Besök Quillbox webbplats',
  // footer
  'footer.poweredBy': 'Quillbox – professionella skapare av Discord-verktyg. 👉 Fler verktyg',
  // app
  'app.autoConnect.failed': 'Automatisk anslutning misslyckades: {error}',
  // settings.diag
  'settings.diag.failed': 'Kontrollen misslyckades',
  'settings.diag.tokenUnset': '(inte angiven)',
  'settings.diag.rangeUnlimited': 'obegränsat',
  // update
  'update.available': 'Version {version} finns tillgänglig',
  'update.install': 'Uppdatera',
  'update.downloading': 'Laddar ned uppdateringen…',
  'update.none': 'Du har den senaste versionen',
  'update.checking': 'Söker efter uppdateringar…',
  'update.failed': 'Uppdateringen misslyckades',
  'update.checkFailed': 'Det gick inte att söka efter uppdateringar: {reason}',
  'update.installedRestartLater': 'Uppdateringen är installerad – starta om appen när exporten är klar',
  'update.packageManager': 'Installerad av systemets pakethanterare – uppdatera Quillbox via den',
  // engine
  'account.emptyToken': 'Ange en token.',
  'listing.serverUnreachable': 'Server {id} kan inte läsas: {message}',
  'listing.directMessagesUnreachable': 'Direktmeddelandena kan inte läsas: {message}',
  'status.invalidToken': 'Token är ogiltig eller har gått ut.',
  'status.noAccess': 'Ingen åtkomst till den här resursen.',
  'status.notFound': 'Hittades inte.',
  'status.rateLimited': 'För många förfrågningar: hastighetsbegränsad.',
  'status.serviceError': 'Fel i Discords tjänst ({status}).',
  'status.requestFailedWithDetail': 'Förfrågan misslyckades: {detail}',
  'status.requestFailed': 'Förfrågan misslyckades ({status}).',
  'discovery.channelUnreachable': 'Kanal {id} kan inte läsas: {message}',
  'discovery.categoryOutsideServer': 'Kategori {id} hör inte till någon server och kan inte expanderas',
  'discovery.categoryWithoutChannels': 'Kategori {name} har ingen kanal som kan exporteras',
  'discovery.forumNotExportable':
    'Forumet {name} kan inte exporteras i sig (slå på ”Ta med trådar” för att exportera dess inlägg)',
  'discovery.notAnId': '”{text}” är inget kanal-id och utelämnades',
  'run.nothingToExport': 'Ingen kanal att exportera.',
  'run.channelWithoutMessages': '{channel}: inga meddelanden',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Exporterar {channel}',
  'run.retrying': 'anslutningen bröts, nytt försök {attempt}/{max}',
  'run.retryingServerError': 'tjänstfel, nytt försök {attempt}/{max}',
  'run.rateLimited': 'hastighetsbegränsad, väntar {seconds} s',
  'run.engineReturnedNothing': 'Exporten misslyckades: motorn returnerade ingenting',
  'run.outputPathMissing': 'Ange en utdatasökväg först.',
  'run.outputPathOverwrites':
    'När flera kanaler exporteras måste utdatasökvägen vara en mapp eller innehålla en kanalplatshållare som %C; annars skriver kanalerna över varandra.',
  'run.mediaDownloadsFailed': {
    one: '{count} mediefil kunde inte laddas ned; länken pekar på onlineversionen: {files}',
    other: '{count} mediefiler kunde inte laddas ned; länkarna pekar på onlineversionen: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} mediefil kunde inte laddas ned; länken pekar på onlineversionen: {files} och {more} till',
    other: '{count} mediefiler kunde inte laddas ned; länkarna pekar på onlineversionen: {files} och {more} till',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} uppslag misslyckades; medlemsnamn, rollfärger, användare bakom reaktioner eller inbjudningar kan saknas',
    other:
      '{channel}: {count} uppslag misslyckades; medlemsnamn, rollfärger, användare bakom reaktioner eller inbjudningar kan saknas',
  },
  'run.recordsSkipped': {
    one: '{channel}: {count} post som inte är ett meddelande (eller saknar id) utelämnades',
    other: '{channel}: {count} poster som inte är meddelanden (eller saknar id) utelämnades',
  },
  'run.outputPathShared':
    '{channel}: en annan kanal i den här exporten leder till samma fil; den här skrivs till {path}',
  'run.outputRenamed': '{channel}: en fil med det namnet finns redan och behålls; den här exporten skrivs till {path}',
  'run.upToDate': '{channel}: aktuell, inget nytt',
  'run.archiveMismatch':
    'arkivet i den här mappen skrevs med {option} {archived}, den här exporten begär {asked}; använd samma alternativ eller exportera till en annan mapp för att börja ett nytt arkiv',
  'run.archiveBusy': 'En annan export uppdaterar arkivet i {path}; försök igen när den är klar',
  'run.archiveUnreadable': 'Arkivets uppgifter i {path} kan inte läsas: {message}',
  'run.archiveNeedsFolder': 'För att uppdatera ett arkiv måste utdatasökvägen vara en mapp eller en mall',
  'run.archiveForwardOnly': 'Ett arkiv uppdateras med det äldsta meddelandet först: stäng av omvänd ordning',
  'job.timeError': 'Fel i exporttiden.',
  'job.endBeforeStart': 'Sluttiden måste vara senare än starttiden.',
  'job.tokenRefused': 'Autentiseringstoken är ogiltig.',
  'job.channelAccessMissing': 'Åtkomst till den här kanalen saknas.',
  'job.channelNotFound': 'Ingen kanal med angivet ID hittades.',
  'job.channelInfoFailed': 'Det gick inte att hämta kanalinformation',
  'job.apiError': 'Discord API-fel: {status}',
  'job.pagingStalled': 'Meddelandesidorna kom inte framåt: tjänsten upprepade en sida eller gick bakåt.',
  'job.exportFailed': 'Exporten misslyckades',
  'job.exportFailedWithReason': 'Exporten misslyckades: {reason}',
  'job.exportCancelled': 'Exporten avbröts.',
  'job.filterInvalid': 'Ogiltigt filteruttryck: {message}',
  'filter.unparsable': 'Filteruttrycket kan inte tolkas från och med den här punkten: {message}',
  'file.createFolderFailed': 'Det går inte att skapa mappen ({path}): {message}',
  'file.writeFailed': 'Det går inte att skriva filen ({path}): {message}',
  'file.downloadFailedStatus': 'Nedladdningen misslyckades: HTTP {status}',
  'request.refusedHost': 'Förfrågan nekades, värden är inte tillåten: {url}',
  'request.badMethod': 'Ogiltig HTTP-metod',
  'request.sendFailed': 'Nätverksförfrågan misslyckades: {message}',
  'request.bodyReadFailed': 'Det gick inte att läsa svaret: {message}',
  'request.bodyUndecodable': 'Förfrågans innehåll kan inte avkodas: {message}',
  'request.clientFailed': 'Det går inte att konfigurera HTTP-klienten: {message}',
  'request.proxyUnreachable': 'Proxyn {proxy} går inte att nå: {message}',
  'request.proxyRefused': 'Proxyn {proxy} avvisade begäran: {message}',
  'request.proxyCredentials': 'Proxyn {proxy} vill ha andra inloggningsuppgifter: {message}',
  'diag.reachable': 'kan nås (HTTP {status})',
  'diag.timedOut': 'tidsgränsen överskreds (nätverket kan inte nås)',
  'diag.refused': 'anslutningen nekades (nätverket kan inte nås)',
  'file.writeRefusedNul': 'Det går inte att skriva filen: sökvägen innehåller ett NUL-tecken',
  'file.pathRefusedNul': 'Ogiltig sökväg: den innehåller ett NUL-tecken',
  'file.listRefusedNul': 'Det går inte att läsa mappen: sökvägen innehåller ett NUL-tecken',
  'file.pathNotAbsolute': 'Inte en absolut sökväg: {path}',
  'file.listFailed': 'Det går inte att läsa mappen ({path}): {message}',
  'file.downloadFailed': 'Nedladdningen misslyckades ({url}): {message}',
  'file.downloadReadFailed': 'Det går inte att läsa nedladdningen ({url}): {message}',
  'file.downloadFailedHttp': 'Nedladdningen misslyckades ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Det går inte att öppna mappen: {message}',
  'file.pickerTitle': 'Välj var du vill spara',
  'file.pickerFailed': 'Det går inte att öppna filväljaren: {message}',
  'settingsFile.readFailed': 'Det går inte att läsa inställningarna: {message}',
  'settingsFile.parseFailed': 'Det går inte att tolka inställningarna: {message}',
  'settingsFile.writeFailed': 'Det går inte att skriva inställningarna: {message}',
  'settingsFile.createFolderFailed': 'Det går inte att skapa mappen för inställningarna: {message}',
  'command.notFound': 'kommandot {name} hittades inte',
  'command.argsNotMap': 'ogiltiga argument för kommandot `{name}`: ogiltig typ: {kind}, ett objekt förväntades',
  'command.argMissing':
    'ogiltigt argument `{key}` för kommandot `{name}`: kommandot {name} saknar den obligatoriska nyckeln {key}',
  'command.argWrongType':
    'ogiltigt argument `{key}` för kommandot `{name}`: ogiltig typ: {kind}, {expected} förväntades',
  'command.argInvalid': 'ogiltigt argument `{key}` för kommandot `{name}`: {problem}',
  'command.failed': 'kommandot {name} misslyckades',
  'command.invalidCall': 'ogiltigt anrop: {message}',
  'command.callNotText': 'ogiltigt anrop: meddelandet måste vara JSON-texten för ett anrop',
  'command.noName': 'ogiltigt anrop: inget kommandonamn',
  'window.closing': 'fönstret stängs',
  'window.noPanel': 'inget fönster att visa panelen i',
  'serve.cannotListen': 'det går inte att lyssna på 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'ingen export {id} på den här sidan',
  'engine.noAccount': 'inget konto är anslutet på den här sidan',
  'engine.unknownTokenType': 'okänd tokentyp ”{type}”',
  'engine.invalidRequest': 'ogiltig exportbegäran: {reason}',
  'updater.checkFailed': 'sökningen efter uppdateringar misslyckades: {message}',
  'updater.failed': 'uppdateringen misslyckades: {message}',
  'updater.notFound': 'ingen uppdatering {version} hittades',
  'updater.relaunchFailed': 'omstarten misslyckades',
  'updater.notWebAddress': 'inte en webbadress: {url}',
  description: '{description}',
};

export default sv;
