// Danish.
import type { Messages } from './en';

const da: Messages = {
  // common
  'common.cancel': 'Annuller',
  'common.close': 'Luk',
  'common.browse': 'Gennemse…',
  'common.edit': 'Rediger →',
  'common.browseFailed': 'Filvælgeren kan ikke åbnes',
  'common.exportFailed': 'Eksporten mislykkedes',
  'common.pickOutputFile': 'Vælg outputfil',
  'common.pickAssetsDir': 'Vælg mappe til medier',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'Vælg outputmappe',
  'common.browseFailedWhy': 'Filvælgeren kan ikke åbnes: {reason}. Skriv stien i feltet i stedet.',
  // nav
  'nav.home': 'Start',
  'nav.help': 'Hjælp',
  'nav.settings': 'Indstillinger',
  'nav.main': 'Hovednavigation',
  // header
  'header.account': 'Konto: {value}',
  'header.account.title': 'Administrer konto',
  'header.account.connected': 'Ikke forbundet',
  'header.account.name': 'konto',
  'header.help': 'Hjælp',
  // home.empty
  'home.empty.title': 'Ikke forbundet til Discord',
  'home.empty.action': 'Forbind konto',
  'home.empty.desc':
    'Klik på kontoknappen øverst til højre, og indsæt dit token for at forbinde og begynde at eksportere.',
  // home.channel
  'home.channel.none': 'Ingen kanal valgt',
  'home.channel.manual': {
    one: '{count} kanal angivet manuelt',
    other: '{count} kanaler angivet manuelt',
  },
  'home.channel.manualIds': {
    one: '{count} kanal-id angivet manuelt',
    other: '{count} kanal-id’er angivet manuelt',
  },
  'home.channel.pick': 'Klik for at vælge de kanaler, der skal eksporteres',
  'home.channel.extra': ' + {count} manuelt',
  'home.channel.multi': {
    one: '{count} kanal valgt{extra} · parallel eksport',
    other: '{count} kanaler valgt{extra} · parallel eksport',
  },
  // home.range
  'home.range.label': '⏱ Tidsinterval',
  'home.range.presets': 'Foruddefinerede tidsintervaller',
  'home.range.1d': 'Seneste 24 timer',
  'home.range.7d': 'Seneste 7 dage',
  'home.range.30d': 'Seneste 30 dage',
  'home.range.month': 'Denne måned',
  'home.range.year': 'I år',
  'home.range.all': 'Hele historikken',
  'home.range.custom': 'Tilpasset',
  'home.range.start': 'Fra',
  'home.range.end': 'Til',
  'home.range.startDate': 'Startdato',
  'home.range.startTime': 'Starttidspunkt',
  'home.range.endDate': 'Slutdato',
  'home.range.endTime': 'Sluttidspunkt',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Outputplacering',
  'home.output.vars': 'Skabelonvariabler',
  'home.output.vars.title': 'Vis variabler til stiskabelonen',
  'home.output.path': 'Outputsti',
  'home.output.remember': 'Husk',
  'home.output.modeDir': 'Mappetilstand: hver kanal gemmes som sin egen fil med et automatisk navn.',
  'home.output.modeFile': 'Filtilstand: stien bruges, som den er; %C / %G erstattes for hver kanal.',
  'home.output.update': 'Opdater arkivet i denne mappe',
  'home.output.updateHint':
    'Eksporterer kun beskederne efter den seneste, der allerede ligger i denne mappe, til nye filer ved siden af de tidligere. Beskeder, der er redigeret eller slettet, siden de blev arkiveret, forbliver, som de var.',
  'home.output.vars.hint': 'Klik på en variabel for at indsætte den ved markøren',
  'home.output.vars.collapse': 'Skjul',
  'home.output.vars.ruleTitle': 'Regel',
  'home.output.vars.rule':
    'Når flere kanaler eksporteres, kan stien være en <strong>mappe</strong> (uden filtypenavn – appen danner filnavnet), eller den kan indeholde variabler som <strong>%C</strong> (én fil pr. kanal). Et fast filnavn uden variabler får kanalerne til at overskrive hinanden.',
  'home.output.var.channelName': 'Kanalnavn',
  'home.output.var.channelId': 'Kanal-id',
  'home.output.var.categoryName': 'Kategorinavn',
  'home.output.var.categoryId': 'Kategori-id',
  'home.output.var.guildName': 'Servernavn',
  'home.output.var.guildId': 'Server-id',
  'home.output.var.categoryPos': 'Kategoriposition',
  'home.output.var.channelPos': 'Kanalposition',
  'home.output.var.date': 'Dato',
  'home.output.var.startDate': 'Startdato',
  'home.output.var.endDate': 'Slutdato',
  'home.output.var.literal': 'Tegnet %',
  // home.format
  'home.format.label': '📄 Format',
  'home.format.group': 'Eksportformat',
  // home.export
  'home.export.button': 'Eksporter',
  'home.export.running': 'Eksporterer…',
  'home.export.needAccount': 'Forbind først din Discord-konto',
  'home.export.needChannel': 'Vælg først de kanaler, der skal eksporteres',
  'home.export.done': {
    one: '✓ Eksporten er fuldført · {count} besked skrevet',
    other: '✓ Eksporten er fuldført · {count} beskeder skrevet',
  },
  'home.export.cancelledDone': {
    one: '⏹ Eksporten blev annulleret · {count} besked skrevet',
    other: '⏹ Eksporten blev annulleret · {count} beskeder skrevet',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count} ny besked tilføjet',
    other: '{channel}: {count} nye beskeder tilføjet',
  },
  'home.export.channelUpToDate': '{channel}: ajour',
  'home.export.locate': 'Vis i mappe',
  'home.export.openFolder': 'Åbn mappen',
  'home.export.failed': {
    one: 'Eksporten mislykkedes for {count} kanal',
    other: 'Eksporten mislykkedes for {count} kanaler',
  },
  'home.export.warnings': {
    one: '{count} advarsel',
    other: '{count} advarsler',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Eksporterer',
  'home.export.cancel': 'Annuller eksport',
  'home.export.cancelling': 'Annullerer…',
  'home.export.wait.rateLimit': 'venter på tjenestens hastighedsgrænse · {seconds} s',
  'home.export.wait.serverError': 'tjenestefejl, prøver igen {attempt}/{max} · {seconds} s',
  'home.export.wait.lostConnection': 'forbindelsen blev afbrudt, prøver igen {attempt}/{max} · {seconds} s',
  'home.export.running.channels': 'Kanaler, der eksporteres',
  'home.export.notWritten': 'Ikke skrevet: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Forbind først din Discord-konto',
  'home.toast.badRange': 'Ugyldigt format for tidsintervallet',
  'home.toast.cannotOpenFolder': 'Mappen kunne ikke åbnes',
  'home.toast.cannotLocate': 'Filen kunne ikke vises',
  'home.toast.cannotLocateWhy': 'Filen kunne ikke vises: {reason}. Åbn den selv via den viste sti.',
  'home.toast.cannotOpenFolderWhy': 'Mappen kunne ikke åbnes: {reason}. Åbn den selv via den viste sti.',
  'home.toast.pathFixed': 'Fast filnavn uden variabler – kanalerne overskriver hinanden',
  'home.toast.range.startDate': 'Startdatoen skal have formatet YYYY/MM/DD',
  'home.toast.range.endDate': 'Slutdatoen skal have formatet YYYY/MM/DD',
  'home.toast.range.startTime': 'Starttidspunktet skal have formatet HH:mm:ss',
  'home.toast.range.endTime': 'Sluttidspunktet skal have formatet HH:mm:ss',
  'home.toast.range.missingEnd': 'Udfyld sluttidspunktet',
  'home.toast.range.startAfterEnd': 'Starttidspunktet må ikke ligge efter sluttidspunktet',
  'home.toast.channelsFailed': {
    one: 'Eksporten mislykkedes for {count} kanal',
    other: 'Eksporten mislykkedes for {count} kanaler',
  },
  'home.toast.done': {
    one: 'Eksporten er fuldført: {count} fil',
    other: 'Eksporten er fuldført: {count} filer',
  },
  'home.toast.cancelled': 'Eksporten blev annulleret: filer fra færdige kanaler bevares',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Opdel for hver {count} besked',
    other: 'Opdel for hver {count} beskeder',
  },
  'home.adv.partitionSize': 'Opdel {value}',
  'home.adv.filter': 'Filterregler',
  'home.adv.reverse': 'Omvendt rækkefølge',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Download medier',
  'home.adv.reuse': 'Genbrug medier',
  'home.adv.locale': 'Landestandard {value}',
  'home.adv.utc': 'UTC-normalisering',
  'home.adv.thread': 'Tråde {value}',
  'home.adv.assetsDir': 'Egen mappe til medier',
  'home.adv.none': 'Ingen',
  // account
  'account.title': 'Discord-konto',
  'account.tab.user': 'Brugertoken',
  'account.tab.bot': 'Bottoken',
  'account.token.placeholder': 'Indsæt token',
  'account.token.hint.user':
    'Et brugertoken kan læse alle servere, du er medlem af (i henhold til Discords servicevilkår).',
  'account.token.hint.bot':
    'Et bottoken kan kun læse de servere, det er godkendt til; det konfigurerer serverens administrator.',
  'account.token.help.title': 'Ved du ikke, hvordan du får et token?',
  'account.token.user.steps':
    '<b>Brugertoken</b>\n' +
    '1. Åbn <a href="https://discord.com/app">Discords webapp</a> i din browser, og log ind\n' +
    '2. Tryk på <b>F12</b>, skift til fanen <b>Network</b> (Netværk), og genindlæs siden\n' +
    '3. Klik på en vilkårlig anmodning til <code>/api/v9/…</code>, åbn <b>Request Headers</b> (anmodningsheadere), og kopier værdien af <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Bottoken</b>\n' +
    '1. Åbn <a href="https://discord.com/developers/applications">Discord Developer Portal</a>, og opret eller vælg en applikation\n' +
    '2. Gå til <b>Bot</b> → <b>Reset Token</b>, og kopier tokenet (det vises kun én gang)\n' +
    '3. Slå <b>Message Content Intent</b> til, og inviter derefter botten med <b>OAuth2 URL Generator</b> (scope <code>bot</code>; tilladelserne View Channels og Read Message History)',
  'account.token.help.desc':
    'Quillbox-browserudvidelsen kræver slet intet token: den eksporterer direkte fra den Discord-fane, du er logget ind i, helt og holdent på din egen computer.',
  'account.token.help.btn': 'Eksporter uden token (browserudvidelse)',
  'account.error.empty': 'Angiv et token',
  'account.error.invalid': 'Ugyldigt token',
  'account.ok.connected': 'Forbundet: {name}',
  'account.ok.disconnected': 'Forbindelsen er afbrudt',
  'account.connected.current': 'Aktuel konto:',
  'account.connected.loaded': '{guilds} · {channels} indlæst',
  'account.connected.serverCount': {
    one: '{count} server',
    other: '{count} servere',
  },
  'account.connected.channelCount': {
    one: '{count} kanal',
    other: '{count} kanaler',
  },
  'account.connected.disconnect': 'Afbryd forbindelsen',
  'account.connect': 'Forbind',
  'account.connecting': 'Forbinder…',
  'account.close': 'Luk',
  // drawer
  'drawer.aria': 'Vælg kanaler, der skal eksporteres',
  'snackbar.region': 'Notifikationer',
  'drawer.step1.title': 'Vælg en server',
  'drawer.step1.selected': {
    one: '{count} kanal valgt',
    other: '{count} kanaler valgt',
  },
  'drawer.step1.search': 'Søg efter servere…',
  'drawer.step1.noMatch': 'Ingen matchende servere',
  'drawer.step1.empty': 'Ingen tilgængelige servere',
  'drawer.step1.channelCount': {
    one: '{count} kanal',
    other: '{count} kanaler',
  },
  'drawer.step1.tip': 'Vælg først en server og derefter kanaler i den.',
  'drawer.step1.done': 'Færdig ({count})',
  'drawer.step2.back': 'Tilbage til serverlisten',
  'drawer.step2.title': 'Kanaler',
  'drawer.step2.selected': {
    one: '{count} valgt',
    other: '{count} valgt',
  },
  'drawer.step2.search': 'Søg efter kanaler…',
  'drawer.step2.noMatch': 'Ingen matchende kanaler',
  'drawer.step2.empty': 'Ingen kanaler at vise på denne server',
  'drawer.step2.forum': '(forum, kan ikke eksporteres)',
  'drawer.step2.tip': {
    one: '{name} · {count} valgt på denne server',
    other: '{name} · {count} valgt på denne server',
  },
  'drawer.step2.total': {
    one: 'I alt {count} kanal valgt',
    other: 'I alt {count} kanaler valgt',
  },
  'drawer.selectAll': 'Vælg alle',
  'drawer.deselectAll': 'Fravælg alle',
  'drawer.selectAllOf': 'Vælg alle i {name}',
  'drawer.dm': 'Direkte beskeder',
  // date
  'date.picker': 'Vælg en dato',
  'date.prevMonth': 'Forrige måned',
  'date.nextMonth': 'Næste måned',
  'date.hint': 'Vælg en dato',
  'date.hintRange': 'Vælg endnu en dato som slut',
  'date.hintTime': 'Vælg dato og klokkeslæt',
  'date.today': 'I dag',
  'date.now': 'Nu',
  'date.hour': 't',
  'date.minute': 'm',
  'date.second': 's',
  'date.aria': 'Datovælger',
  'date.timePicker': 'Vælg det tidspunkt, der skal redigeres',
  'date.label.time': 'Klokkeslæt',
  'date.label.hour': 'Time',
  'date.label.minute': 'Minut',
  'date.label.second': 'Sekund',
  'date.label.start': 'Start',
  'date.label.end': 'Slut',
  'date.label.startTime': 'Starttidspunkt',
  'date.label.endTime': 'Sluttidspunkt',
  'date.week.0': 'man',
  'date.week.1': 'tir',
  'date.week.2': 'ons',
  'date.week.3': 'tor',
  'date.week.4': 'fre',
  'date.week.5': 'lør',
  'date.week.6': 'søn',
  // settings.account
  'settings.account.title': 'Discord-konto',
  'settings.account.desc':
    'Tokenet bruges til at læse kanaler og beskeder. Du bestemmer selv, om det gemmes på denne computer.',
  'settings.account.status': 'Forbindelsesstatus',
  'settings.account.connected': '● Forbundet · {name}',
  'settings.account.disconnected': '○ Ikke forbundet',
  'settings.account.tokenType': 'Tokentype',
  'settings.account.tokenType.hint.user': 'Kan læse alle servere, du er medlem af',
  'settings.account.tokenType.hint.bot': 'Kan kun læse godkendte servere',
  'settings.account.remember': 'Husk token',
  'settings.account.remember.hint': 'Når det er slået fra, gemmes det kun under denne kørsel',
  'settings.account.actions': 'Handlinger',
  'settings.account.change': 'Skift konto',
  'settings.account.clear': 'Ryd loginoplysninger',
  'settings.account.cleared': 'Lokale loginoplysninger er ryddet',
  // settings.export
  'settings.export.title': 'Eksportindstillinger',
  'settings.export.desc':
    'Disse svarer til Logwrights CLI-parametre. På Start skifter du hurtigt kanal, tid og format; resten findes her.',
  // settings.scope
  'settings.scope.title': 'Omfang',
  'settings.scope.desc': 'Vælg de kanaler og tråde, der skal eksporteres',
  'settings.scope.label': 'Eksportomfang',
  'settings.scope.hint':
    'Klik på kanalkortet på Start, vælg en server, og vælg derefter kanaler i den. Antallet vises her.',
  'settings.scope.selected': 'Valgte kanaler',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Vælg →',
  'settings.scope.manual': 'Manuelle id’er',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Lad feltet stå tomt for at bruge de kanaler, der er markeret ovenfor. Et <b>kategori-id</b> omfatter alle kanaler i kategorien; adskil flere id’er med kommaer.',
  'settings.scope.manual.notIds': {
    one: '{text} er ikke et kanal-id',
    other: '{text} er ikke kanal-id’er',
  },
  // settings.output
  'settings.output.title': 'Output',
  'settings.output.desc': 'Outputsti · opdeling · format',
  'settings.output.path': 'Standardoutputsti',
  'settings.output.path.hint':
    'Sti til outputfilen eller outputmappen. Angives en mappe, dannes filnavnene automatisk. Skabelonvariabler:',
  'settings.output.partition': 'Opdeling',
  'settings.output.partition.none': 'Ingen',
  'settings.output.partition.count': 'Efter antal beskeder',
  'settings.output.partition.size': 'Efter filstørrelse',
  'settings.output.partition.hint': 'Angiv størrelse med enheder som 10mb / 500kb; angiv antal som et almindeligt tal.',
  'settings.output.format': 'Standardformat',
  'settings.output.format.hint':
    'Ændrer du formatet på Start, tilsidesættes denne standard; ved næste start gælder den igen.',
  // settings.filter
  'settings.filter.title': 'Filter',
  'settings.filter.desc': 'Beskedfilter og rækkefølge',
  'settings.filter.label': 'Beskedfilter',
  'settings.filter.placeholder': 'Tomt = ingen filtrering',
  'settings.filter.hint':
    'Bruger syntaksen fra Logwrights beskedfilter: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> og <code>has:</code>, hvor <code>has:</code> tager link, embed, file, video, image, sound, pin eller invite.',
  'settings.filter.cheat': 'Snydeark',
  'settings.filter.cheat1': 'Kun personer, der poster billeder',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Udelad bots',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Har vedhæftet fil eller link',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Gruppering',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Udtryk i anførselstegn',
  'settings.filter.cheat5v': '"hej verden"',
  'settings.filter.reverse': 'Omvendt rækkefølge',
  'settings.filter.reverse.hint': 'Nyeste først',
  'settings.filter.markdown': 'Formater som Markdown',
  // settings.media
  'settings.media.title': 'Medier',
  'settings.media.desc': 'Download og genbrug af vedhæftede filer',
  'settings.media.download': 'Download medier',
  'settings.media.download.hint': 'Billeder og vedhæftede filer i chats downloades lokalt',
  'settings.media.reuse': 'Genbrug medier',
  'settings.media.dir': 'Mappe til medier',
  'settings.media.dir.placeholder': 'Tomt = afledt af outputstien',
  'settings.media.reuse.hint.on': 'Filer, der allerede er downloadet, hentes ikke igen',
  'settings.media.reuse.hint.off': 'Slå først „Download medier“ til',
  'settings.media.reuse.needDownload': 'Slå først „Download medier“ til',
  // settings.ui
  'settings.ui.title': 'Brugerflade og udseende',
  'settings.ui.desc': 'Indstillinger kun for visning; de påvirker ikke eksporteret indhold.',
  'settings.ui.theme': 'Tema',
  'settings.ui.theme.light': 'Lyst',
  'settings.ui.theme.dark': 'Mørkt',
  'settings.ui.theme.system': 'Følg systemet',
  'settings.ui.language': 'Sprog i brugerfladen',
  'settings.ui.language.system': 'Følg systemet',
  'settings.ui.language.hint': 'Følger systemsproget, også når det ændres; kan det ikke bestemmes, bruges engelsk.',
  // settings.content
  'settings.content.title': 'Indhold og tidszone',
  'settings.content.desc':
    'Påvirker, hvordan tid og indhold gengives i eksporterede filer, uafhængigt af brugerfladens sprog.',
  'settings.content.locale': 'Landestandard',
  'settings.content.locale.system': 'Følg systemet',
  'settings.content.locale.hint': 'Påvirker dato- og talformat i eksporterede filer',
  'settings.content.utc': 'UTC-normalisering',
  'settings.content.utc.hint': 'Konverter alle tidspunkter til UTC',
  'settings.content.thread': 'Medtag tråde',
  'settings.content.thread.none': 'Ingen',
  'settings.content.thread.active': 'Kun aktive',
  'settings.content.thread.all': 'Alle',
  'settings.content.thread.hint':
    'Tråde kræver ekstra API-anmodninger og er langsommere; tråde i forumkanaler hentes separat',
  // settings.network
  'settings.network.title': 'Netværk og samtidighed',
  'settings.network.desc':
    'Styrer anmodningshastighed og parallelitet – for høje værdier kan udløse Discords hastighedsbegrænsninger.',
  'settings.network.rate': 'Strategi for hastighedsbegrænsning',
  'settings.network.rate.optimal': 'Standard',
  'settings.network.rate.optimal.hint':
    'Overholder alle headere for hastighedsbegrænsning, som Discord returnerer (sikrest, standard)',
  'settings.network.rate.burst': 'Lempelig',
  'settings.network.rate.burst.hint':
    'Overholder kun vejledende grænser for brugertokens; bottokens kører ubegrænset (429 forsøges stadig igen)',
  'settings.network.rate.disabled': 'Aggressiv',
  'settings.network.rate.disabled.hint': 'Ignorerer hastighedsbegrænsninger helt – hurtigst, men kan udløse 429',
  'settings.network.parallel': 'Parallelle kanaler',
  'settings.network.parallel.hint': 'Hvor mange kanaler der eksporteres på én gang, 1–16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'System',
  'settings.network.proxy.none': 'Ingen',
  'settings.network.proxy.custom': 'Tilpasset',
  'settings.network.proxy.hint.system':
    'Bruger skrivebordets proxyindstillinger eller miljøvariablerne http_proxy og https_proxy',
  'settings.network.proxy.hint.none': 'Forbinder direkte, uden proxy',
  'settings.network.proxy.hint.custom': 'Hver forespørgsel går gennem denne proxy; HTTPS passerer den som en tunnel',
  'settings.network.proxy.address': 'Proxyadresse',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// eller socks5h:// (proxyen slår værtsnavne op), derefter vært:port',
  'settings.network.proxy.invalid':
    'Ikke en proxyadresse: begynd med http://, https://, socks5:// eller socks5h:// og angiv en vært',
  'settings.network.proxy.username': 'Brugernavn',
  'settings.network.proxy.password': 'Adgangskode',
  'settings.network.proxy.credentials.hint':
    'Valgfrit. Adgangskoden gemmes i systemets nøglering, aldrig i indstillingsfilen',
  // settings.advanced
  'settings.advanced.title': 'Avanceret',
  'settings.advanced.desc': 'Diagnosticering og om.',
  'settings.advanced.summary': 'Aktive avancerede indstillinger',
  'settings.advanced.diagnostics': 'Netværksdiagnosticering',
  'settings.advanced.check': 'Tjek forbindelsen',
  'settings.advanced.checking': 'Tjekker…',
  'settings.advanced.logs': 'Åbn logmappen',
  'settings.advanced.copy': 'Kopier diagnosticering',
  'settings.advanced.copied': 'Diagnosticering kopieret til udklipsholderen',
  'settings.advanced.copyFailed': 'Kopiering mislykkedes',
  'settings.advanced.connResult': 'Resultater af forbindelsestjek',
  'settings.advanced.connNote':
    'Hvis en Discord-post viser „netværket kan ikke nås“, kan denne computer ikke nå Discord (proxy / firewall / regional blokering) – det er ikke en fejl i appen.',
  'settings.advanced.viaProxy': 'via {proxy}',
  // settings.about
  'settings.about.title': 'Om',
  'settings.about.desc': 'Versionsoplysninger og hvordan du får den nyeste version.',
  'settings.about.version': 'Aktuel version',
  'settings.about.download': 'Hent den nyeste version',
  'settings.about.download.btn': 'Gå til downloadsiden',
  'settings.about.download.hint':
    'Hvis automatisk opdatering ikke er tilgængelig, kan du hente den nyeste version på downloadsiden',
  'settings.about.downloadFailed': 'Downloadsiden kan ikke åbnes',
  'settings.about.update': 'Opdateringer',
  'settings.about.update.btn': 'Søg efter opdateringer',
  'settings.about.update.hint': 'Tjekkes automatisk ved opstart',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Filvælgeren kunne ikke åbnes',
  'settings.toast.cannotOpenLog': 'Logmappen kunne ikke åbnes',
  'settings.toast.cannotOpenLogWhy': 'Logmappen kunne ikke åbnes: {reason}. Åbn mappen i din filhåndtering i stedet.',
  // help.faq
  'help.faq.title': 'Ofte stillede spørgsmål',
  'help.faq.desc': 'Klik på et spørgsmål for at se svaret.',
  'help.faq.connect.q': 'Hvordan forbinder jeg min Discord-konto?',
  'help.faq.connect.a':
    'Klik på kontoknappen øverst til højre, og indsæt dit token i dialogboksen. Brugertokens og bottokens hentes forskellige steder.\n\n' +
    'Brugertoken:\n' +
    '1. Åbn Discords webapp i din browser, og log ind\n' +
    '2. Tryk på F12 → fanen Network → genindlæs siden\n' +
    '3. Find en vilkårlig /api/v9/-anmodning, og kopier værdien af dens authorization-header\n\n' +
    'Bottoken:\n' +
    '1. Opret en applikation i Discord Developer Portal\n' +
    '2. Bot → Reset Token → kopier det (vises kun én gang)\n' +
    '3. Inviter botten til din server med OAuth2 URL Generator\n\n' +
    'Quillbox-browserudvidelsen guider dig igennem det: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Er mit token sikkert?',
  'help.faq.token-safety.a':
    'Et token er i bund og grund dine loginoplysninger – del det aldrig med nogen.\n\n' +
    'Appen sender aldrig dit token til andre servere end Discord. Du kan slå „Husk token“ fra under Indstillinger → Discord-konto, så oplysningerne kun findes under den aktuelle kørsel.\n\n' +
    'Hvis du tror, at dit token er lækket, så fjern godkendelsen med det samme under Discord → Indstillinger → Enheder.',
  'help.faq.output-path.q': 'Hvad betyder %C og %G i outputstien?',
  'help.faq.output-path.a':
    'Det er variabler i stiskabelonen, som erstattes med rigtige værdier ved eksporten:\n\n' +
    '%C kanalnavn     %c kanal-id      %T kategorinavn      %t kategori-id\n' +
    '%G servernavn    %g server-id     %P kategoriposition  %p kanalposition\n' +
    '%a startdato     %b slutdato      %d i dag             %% tegnet %\n\n' +
    'Når flere kanaler eksporteres, skal stien være en mappe (uden filtypenavn – appen danner filnavnet) eller indeholde en kanalvariabel som %C – ellers skriver alle kanaler til den samme fil og overskriver hinanden.',
  'help.faq.format.q': 'Hvilke eksportformater understøttes?',
  'help.faq.format.a':
    'Fem formater, præcis som i Logwright:\n\n' +
    'Text           ren tekst, bedst til hurtig læsning\n' +
    'HTML (Dark)    webside med mørkt tema og Markdown-gengivelse\n' +
    'HTML (Light)   webside med lyst tema\n' +
    'CSV            en tabel, praktisk til Excel / Numbers\n' +
    'JSON           strukturerede data, ideelt til videre behandling\n\n' +
    'Den eksporterede HTML åbnes direkte i en browser, med billeder og emojis indlejret eller linket.',
  'help.faq.troubleshoot.q': 'Hvad gør jeg, hvis en eksport mislykkes?',
  'help.faq.troubleshoot.a':
    'Gennemgå disse punkter i rækkefølge:\n\n' +
    '1. Er tokenet udløbet? Kopier et nyt\n' +
    '2. Har kontoen tilladelse til at læse kanalen? Et bottoken skal være inviteret og have fået adgang\n' +
    '3. Giver tidsintervallet mening? Sluttidspunktet skal ligge efter starttidspunktet\n' +
    '4. Er der nok diskplads? Download af medier fylder meget\n\n' +
    'Hvis det stadig mislykkes, så klik på „Kopier diagnosticering“ under Indstillinger → Avanceret, og send os resultatet.',
  // help.token
  'help.token.title': 'Få dit Discord-token',
  'help.token.desc':
    'Brugertokens og bottokens fås på helt forskellige måder – vælg det, du har brug for. Vil du helst slippe for tokens? Browserudvidelsen eksporterer uden token.',
  'help.token.user.title': 'Brugertoken',
  'help.token.user.step1': 'Åbn Discords webapp i din browser, og log ind',
  'help.token.user.step2': 'Tryk på F12 → fanen Network → genindlæs siden',
  'help.token.user.step3':
    'Kopier authorization-headeren fra en vilkårlig /api/v9/-anmodning, og indsæt den i kontodialogen',
  'help.token.bot.title': 'Bottoken',
  'help.token.bot.step1': 'Opret en applikation i Discord Developer Portal',
  'help.token.bot.step2': 'Bot → Reset Token → kopier det (vises kun én gang)',
  'help.token.bot.step3': 'Inviter botten til din server, og indsæt derefter tokenet i kontodialogen',
  'help.token.btn': 'Eksporter uden token (browserudvidelse)',
  'help.token.note':
    'Browserudvidelsen kræver intet token: den læser den Discord-fane, du allerede er logget ind i, og eksporterer alt lokalt.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Kom godt i gang',
  'help.start.desc': 'Tre trin til din første eksport.',
  'help.start.step1': 'Forbind din konto',
  'help.start.step1d': 'Klik på kontoknappen øverst til højre, og indsæt dit Discord-token',
  'help.start.step2': 'Vælg kanaler',
  'help.start.step2d':
    'Klik på kanalkortet på Start, vælg en server, og marker kanalerne; tidsintervallet har foruddefinerede valg',
  'help.start.step3': 'Eksporter',
  'help.start.step3d': 'Bekræft outputplacering og format, og klik på Eksporter. Bagefter kan du straks vise filen.',
  'help.start.link1': 'Hvordan forbinder jeg?',
  'help.start.link2': 'Stivariabler',
  'help.start.link3': 'Sammenligning af formater',
  // help.more
  'help.more.title': 'Brug for mere hjælp?',
  'help.more.desc': 'Fundet en fejl eller savner du en funktion? Så sig til.',
  'help.more.settings': 'Åbn indstillingerne for fejlfinding',
  'help.more.site': 'Besøg Quillbox’ websted',
  // footer
  'footer.poweredBy': 'Quillbox – professionelle udviklere af Discord-værktøjer. 👉 Flere værktøjer',
  // app
  'app.autoConnect.failed': 'Automatisk forbindelse mislykkedes: {error}',
  // settings.diag
  'settings.diag.failed': 'Tjekket mislykkedes',
  'settings.diag.tokenUnset': '(ikke angivet)',
  'settings.diag.rangeUnlimited': 'ubegrænset',
  // update
  'update.available': 'Version {version} er tilgængelig',
  'update.install': 'Opdater',
  'update.downloading': 'Downloader opdatering…',
  'update.none': 'Du har den nyeste version',
  'update.checking': 'Søger efter opdateringer…',
  'update.failed': 'Opdateringen mislykkedes',
  'update.checkFailed': 'Kunne ikke søge efter opdateringer: {reason}',
  'update.installedRestartLater': 'Opdateringen er installeret – genstart appen, når eksporten er færdig',
  'update.packageManager': 'Installeret af systemets pakkehåndtering – opdater Quillbox gennem den',
  // engine
  'account.emptyToken': 'Angiv et token.',
  'listing.serverUnreachable': 'Server {id} kan ikke læses: {message}',
  'listing.directMessagesUnreachable': 'De direkte beskeder kan ikke læses: {message}',
  'status.invalidToken': 'Tokenet er ugyldigt eller udløbet.',
  'status.noAccess': 'Ingen adgang til denne ressource.',
  'status.notFound': 'Ikke fundet.',
  'status.rateLimited': 'For mange anmodninger: hastighedsbegrænset.',
  'status.serviceError': 'Fejl i Discords tjeneste ({status}).',
  'status.requestFailedWithDetail': 'Anmodningen mislykkedes: {detail}',
  'status.requestFailed': 'Anmodningen mislykkedes ({status}).',
  'discovery.channelUnreachable': 'Kanal {id} kan ikke læses: {message}',
  'discovery.categoryOutsideServer': 'Kategori {id} hører ikke til en server og kan ikke udfoldes',
  'discovery.categoryWithoutChannels': 'Kategori {name} har ingen kanal, der kan eksporteres',
  'discovery.forumNotExportable':
    'Forummet {name} kan ikke selv eksporteres (slå „Medtag tråde“ til for at eksportere dets opslag)',
  'discovery.notAnId': '“{text}” er ikke et kanal-id og blev udeladt',
  'run.nothingToExport': 'Ingen kanal at eksportere.',
  'run.channelWithoutMessages': '{channel}: ingen beskeder',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Eksporterer {channel}',
  'run.retrying': 'forbindelsen blev afbrudt, nyt forsøg {attempt}/{max}',
  'run.retryingServerError': 'tjenestefejl, nyt forsøg {attempt}/{max}',
  'run.rateLimited': 'hastighedsbegrænset, venter {seconds} s',
  'run.engineReturnedNothing': 'Eksporten mislykkedes: motoren returnerede intet',
  'run.outputPathMissing': 'Angiv først en outputsti.',
  'run.outputPathOverwrites':
    'Når flere kanaler eksporteres, skal outputstien være en mappe eller indeholde en kanalpladsholder som %C; ellers overskriver kanalerne hinanden.',
  'run.mediaDownloadsFailed': {
    one: '{count} mediefil kunne ikke downloades; dens link peger på onlineversionen: {files}',
    other: '{count} mediefiler kunne ikke downloades; deres links peger på onlineversionen: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} mediefil kunne ikke downloades; dens link peger på onlineversionen: {files} og {more} mere',
    other: '{count} mediefiler kunne ikke downloades; deres links peger på onlineversionen: {files} og {more} mere',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} opslag mislykkedes; medlemsnavne, rollefarver, brugere bag reaktioner eller invitationer kan mangle',
    other:
      '{channel}: {count} opslag mislykkedes; medlemsnavne, rollefarver, brugere bag reaktioner eller invitationer kan mangle',
  },
  'run.recordsSkipped': {
    one: '{channel}: {count} post, der ikke er en besked (eller mangler id), blev udeladt',
    other: '{channel}: {count} poster, der ikke er beskeder (eller mangler id), blev udeladt',
  },
  'run.outputPathShared': '{channel}: en anden kanal i denne eksport fører til den samme fil; denne skrives til {path}',
  'run.outputRenamed':
    '{channel}: der findes allerede en fil med det navn, og den bevares; denne eksport skrives til {path}',
  'run.upToDate': '{channel}: ajour, intet nyt',
  'run.archiveMismatch':
    'arkivet i denne mappe blev skrevet med {option} {archived}, denne eksport beder om {asked}; brug de samme indstillinger, eller eksportér til en anden mappe for at starte et nyt arkiv',
  'run.archiveBusy': 'En anden eksport opdaterer arkivet i {path}; prøv igen, når den er færdig',
  'run.archiveUnreadable': 'Arkivets oplysninger i {path} kan ikke læses: {message}',
  'run.archiveNeedsFolder': 'For at opdatere et arkiv skal outputstien være en mappe eller en skabelon',
  'run.archiveForwardOnly': 'Et arkiv opdateres med den ældste besked først: slå omvendt rækkefølge fra',
  'job.timeError': 'Fejl i eksporttiden.',
  'job.endBeforeStart': 'Sluttidspunktet skal ligge efter starttidspunktet.',
  'job.tokenRefused': 'Godkendelsestokenet er ugyldigt.',
  'job.channelAccessMissing': 'Mangler adgang til denne kanal.',
  'job.channelNotFound': 'Der blev ikke fundet nogen kanal med det angivne id.',
  'job.channelInfoFailed': 'Kanaloplysningerne kunne ikke hentes',
  'job.apiError': 'Discord API-fejl: {status}',
  'job.pagingStalled': 'Beskedsiderne kom ikke videre: tjenesten gentog en side eller gik tilbage.',
  'job.exportFailed': 'Eksporten mislykkedes',
  'job.exportFailedWithReason': 'Eksporten mislykkedes: {reason}',
  'job.exportCancelled': 'Eksporten blev annulleret.',
  'job.filterInvalid': 'Ugyldigt filterudtryk: {message}',
  'filter.unparsable': 'Filterudtrykket kan ikke fortolkes fra dette punkt: {message}',
  'file.createFolderFailed': 'Mappen kan ikke oprettes ({path}): {message}',
  'file.writeFailed': 'Filen kan ikke skrives ({path}): {message}',
  'file.downloadFailedStatus': 'Download mislykkedes: HTTP {status}',
  'request.refusedHost': 'Anmodningen blev afvist, værten er ikke tilladt: {url}',
  'request.badMethod': 'Ugyldig HTTP-metode',
  'request.sendFailed': 'Netværksanmodningen mislykkedes: {message}',
  'request.bodyReadFailed': 'Svaret kunne ikke læses: {message}',
  'request.bodyUndecodable': 'Anmodningens indhold kan ikke afkodes: {message}',
  'request.clientFailed': 'HTTP-klienten kan ikke konfigureres: {message}',
  'request.proxyUnreachable': 'Proxyen {proxy} kan ikke nås: {message}',
  'request.proxyRefused': 'Proxyen {proxy} afviste forespørgslen: {message}',
  'request.proxyCredentials': 'Proxyen {proxy} vil have andre loginoplysninger: {message}',
  'diag.reachable': 'kan nås (HTTP {status})',
  'diag.timedOut': 'tidsgrænsen blev overskredet (netværket kan ikke nås)',
  'diag.refused': 'forbindelsen blev afvist (netværket kan ikke nås)',
  'file.writeRefusedNul': 'Filen kan ikke skrives: stien indeholder et NUL-tegn',
  'file.pathRefusedNul': 'Ugyldig sti: den indeholder et NUL-tegn',
  'file.listRefusedNul': 'Mappen kan ikke læses: stien indeholder et NUL-tegn',
  'file.pathNotAbsolute': 'Ikke en absolut sti: {path}',
  'file.listFailed': 'Mappen kan ikke læses ({path}): {message}',
  'file.downloadFailed': 'Download mislykkedes ({url}): {message}',
  'file.downloadReadFailed': 'Det downloadede kan ikke læses ({url}): {message}',
  'file.downloadFailedHttp': 'Download mislykkedes ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Mappen kan ikke åbnes: {message}',
  'file.pickerTitle': 'Vælg, hvor der skal gemmes',
  'file.pickerFailed': 'Filvælgeren kan ikke åbnes: {message}',
  'settingsFile.readFailed': 'Indstillingerne kan ikke læses: {message}',
  'settingsFile.parseFailed': 'Indstillingerne kan ikke fortolkes: {message}',
  'settingsFile.writeFailed': 'Indstillingerne kan ikke skrives: {message}',
  'settingsFile.createFolderFailed': 'Mappen til indstillingerne kan ikke oprettes: {message}',
  'command.notFound': 'kommandoen {name} blev ikke fundet',
  'command.argsNotMap': 'ugyldige argumenter til kommandoen `{name}`: ugyldig type: {kind}, forventede et objekt',
  'command.argMissing':
    'ugyldigt argument `{key}` til kommandoen `{name}`: kommandoen {name} mangler den påkrævede nøgle {key}',
  'command.argWrongType':
    'ugyldigt argument `{key}` til kommandoen `{name}`: ugyldig type: {kind}, forventede {expected}',
  'command.argInvalid': 'ugyldigt argument `{key}` til kommandoen `{name}`: {problem}',
  'command.failed': 'kommandoen {name} mislykkedes',
  'command.invalidCall': 'ugyldigt kald: {message}',
  'command.callNotText': 'ugyldigt kald: beskeden skal være JSON-teksten for et kald',
  'command.noName': 'ugyldigt kald: intet kommandonavn',
  'window.closing': 'vinduet lukkes',
  'window.noPanel': 'intet vindue at vise panelet i',
  'serve.cannotListen': 'kan ikke lytte på 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'ingen eksport {id} på denne side',
  'engine.noAccount': 'ingen konto er forbundet på denne side',
  'engine.unknownTokenType': 'ukendt tokentype "{type}"',
  'engine.invalidRequest': 'ugyldig eksportanmodning: {reason}',
  'updater.checkFailed': 'søgning efter opdateringer mislykkedes: {message}',
  'updater.failed': 'opdatering mislykkedes: {message}',
  'updater.notFound': 'ingen opdatering {version} blev fundet',
  'updater.relaunchFailed': 'genstart mislykkedes',
  'updater.notWebAddress': 'ikke en webadresse: {url}',
  description: '{description}',
};

export default da;
