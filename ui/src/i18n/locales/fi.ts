// Finnish.
import type { Messages } from './en';

const fi: Messages = {
  // common
  'common.cancel': 'Peruuta',
  'common.close': 'Sulje',
  'common.browse': 'Selaa…',
  'common.edit': 'Muokkaa →',
  'common.browseFailed': 'Tiedostonvalitsinta ei voi avata',
  'common.exportFailed': 'Vienti epäonnistui',
  'common.pickOutputFile': 'Valitse tulostiedosto',
  'common.pickAssetsDir': 'Valitse mediakansio',
  'common.quoted': '”{text}”',
  'common.pickOutputFolder': 'Valitse tulostekansio',
  'common.browseFailedWhy': 'Tiedostonvalitsinta ei voi avata: {reason}. Kirjoita polku kenttään.',
  // nav
  'nav.home': 'Etusivu',
  'nav.help': 'Ohje',
  'nav.settings': 'Asetukset',
  'nav.main': 'Päänavigointi',
  // header
  'header.account': 'Tili: {value}',
  'header.account.title': 'Hallitse tiliä',
  'header.account.connected': 'Ei yhdistetty',
  'header.account.name': 'tili',
  'header.help': 'Ohje',
  // home.empty
  'home.empty.title': 'Ei yhteyttä Discordiin',
  'home.empty.action': 'Yhdistä tili',
  'home.empty.desc':
    'Napsauta oikean yläkulman tilipainiketta ja liitä tokenisi, niin voit yhdistää ja aloittaa viennin.',
  // home.channel
  'home.channel.none': 'Kanavaa ei ole valittu',
  'home.channel.manual': {
    one: '{count} kanava annettu käsin',
    other: '{count} kanavaa annettu käsin',
  },
  'home.channel.manualIds': {
    one: '{count} kanavatunnus annettu käsin',
    other: '{count} kanavatunnusta annettu käsin',
  },
  'home.channel.pick': 'Valitse vietävät kanavat napsauttamalla',
  'home.channel.extra': ' + {count} käsin',
  'home.channel.multi': {
    one: '{count} kanava valittu{extra} · rinnakkainen vienti',
    other: '{count} kanavaa valittu{extra} · rinnakkainen vienti',
  },
  // home.range
  'home.range.label': '⏱ Aikaväli',
  'home.range.presets': 'Valmiit aikavälit',
  'home.range.1d': 'Viimeiset 24 tuntia',
  'home.range.7d': 'Viimeiset 7 päivää',
  'home.range.30d': 'Viimeiset 30 päivää',
  'home.range.month': 'Tämä kuukausi',
  'home.range.year': 'Tämä vuosi',
  'home.range.all': 'Koko historia',
  'home.range.custom': 'Mukautettu',
  'home.range.start': 'Alku',
  'home.range.end': 'Loppu',
  'home.range.startDate': 'Alkupäivä',
  'home.range.startTime': 'Alkuaika',
  'home.range.endDate': 'Loppupäivä',
  'home.range.endTime': 'Loppuaika',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Tallennussijainti',
  'home.output.vars': 'Mallimuuttujat',
  'home.output.vars.title': 'Näytä polkumallin muuttujat',
  'home.output.path': 'Tallennuspolku',
  'home.output.remember': 'Muista',
  'home.output.modeDir': 'Kansiotila: jokainen kanava tallennetaan omaksi tiedostokseen automaattisesti nimettynä.',
  'home.output.modeFile': 'Tiedostotila: polkua käytetään sellaisenaan; %C / %G korvataan kanavakohtaisesti.',
  'home.output.update': 'Päivitä tämän kansion arkisto',
  'home.output.updateHint':
    'Vie vain tähän kansioon jo tallennetun viimeisen viestin jälkeiset viestit uusiin tiedostoihin aiempien rinnalle. Arkistoinnin jälkeen muokatut tai poistetut viestit säilyvät ennallaan.',
  'home.output.vars.hint': 'Lisää muuttuja kohdistimen kohdalle napsauttamalla sitä',
  'home.output.vars.collapse': 'Kutista',
  'home.output.vars.ruleTitle': 'Sääntö',
  'home.output.vars.rule':
    'Kun viet useita kanavia, polku voi olla <strong>kansio</strong> (ilman päätettä – sovellus luo tiedostonimen) tai sisältää muuttujia, kuten <strong>%C</strong> (yksi tiedosto kanavaa kohden). Kiinteä tiedostonimi ilman muuttujia saa kanavat korvaamaan toisensa.',
  'home.output.var.channelName': 'Kanavan nimi',
  'home.output.var.channelId': 'Kanavan tunnus',
  'home.output.var.categoryName': 'Kategorian nimi',
  'home.output.var.categoryId': 'Kategorian tunnus',
  'home.output.var.guildName': 'Palvelimen nimi',
  'home.output.var.guildId': 'Palvelimen tunnus',
  'home.output.var.categoryPos': 'Kategorian sijainti',
  'home.output.var.channelPos': 'Kanavan sijainti',
  'home.output.var.date': 'Päivämäärä',
  'home.output.var.startDate': 'Alkupäivä',
  'home.output.var.endDate': 'Loppupäivä',
  'home.output.var.literal': 'Merkki %',
  // home.format
  'home.format.label': '📄 Muoto',
  'home.format.group': 'Vientimuoto',
  // home.export
  'home.export.button': 'Vie',
  'home.export.running': 'Viedään…',
  'home.export.needAccount': 'Yhdistä ensin Discord-tilisi',
  'home.export.needChannel': 'Valitse ensin vietävät kanavat',
  'home.export.done': {
    one: '✓ Vienti valmis · {count} viesti kirjoitettu',
    other: '✓ Vienti valmis · {count} viestiä kirjoitettu',
  },
  'home.export.cancelledDone': {
    one: '⏹ Vienti peruutettu · {count} viesti kirjoitettu',
    other: '⏹ Vienti peruutettu · {count} viestiä kirjoitettu',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count} uusi viesti lisätty',
    other: '{channel}: {count} uutta viestiä lisätty',
  },
  'home.export.channelUpToDate': '{channel}: ajan tasalla',
  'home.export.locate': 'Näytä kansiossa',
  'home.export.openFolder': 'Avaa sisältävä kansio',
  'home.export.failed': {
    one: '{count} kanavan vienti epäonnistui',
    other: '{count} kanavan vienti epäonnistui',
  },
  'home.export.warnings': {
    one: '{count} varoitus',
    other: '{count} varoitusta',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Viedään',
  'home.export.cancel': 'Peruuta vienti',
  'home.export.cancelling': 'Peruutetaan…',
  'home.export.wait.rateLimit': 'odotetaan palvelun nopeusrajoitusta · {seconds} s',
  'home.export.wait.serverError': 'palveluvirhe, yritetään uudelleen {attempt}/{max} · {seconds} s',
  'home.export.wait.lostConnection': 'yhteys katkesi, yritetään uudelleen {attempt}/{max} · {seconds} s',
  'home.export.running.channels': 'Vietävät kanavat',
  'home.export.notWritten': 'Ei kirjoitettu: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Yhdistä ensin Discord-tilisi',
  'home.toast.badRange': 'Aikavälin muoto on virheellinen',
  'home.toast.cannotOpenFolder': 'Kansiota ei voitu avata',
  'home.toast.cannotLocate': 'Tiedostoa ei voitu näyttää',
  'home.toast.cannotLocateWhy': 'Tiedostoa ei voitu näyttää: {reason}. Avaa se itse näytetystä polusta.',
  'home.toast.cannotOpenFolderWhy': 'Kansiota ei voitu avata: {reason}. Avaa se itse näytetystä polusta.',
  'home.toast.pathFixed': 'Kiinteä tiedostonimi ilman muuttujia – kanavat korvaavat toisensa',
  'home.toast.range.startDate': 'Alkupäivän on oltava muodossa YYYY/MM/DD',
  'home.toast.range.endDate': 'Loppupäivän on oltava muodossa YYYY/MM/DD',
  'home.toast.range.startTime': 'Alkuajan on oltava muodossa HH:mm:ss',
  'home.toast.range.endTime': 'Loppuajan on oltava muodossa HH:mm:ss',
  'home.toast.range.missingEnd': 'Anna loppuaika',
  'home.toast.range.startAfterEnd': 'Alkuaika ei voi olla loppuajan jälkeen',
  'home.toast.channelsFailed': {
    one: '{count} kanavan vienti epäonnistui',
    other: '{count} kanavan vienti epäonnistui',
  },
  'home.toast.done': {
    one: 'Vienti valmis: {count} tiedosto',
    other: 'Vienti valmis: {count} tiedostoa',
  },
  'home.toast.cancelled': 'Vienti peruutettiin: valmiiden kanavien tiedostot säilyvät',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Jaa osiin {count} viestin välein',
    other: 'Jaa osiin {count} viestin välein',
  },
  'home.adv.partitionSize': 'Jaa osiin {value}',
  'home.adv.filter': 'Suodatussäännöt',
  'home.adv.reverse': 'Käänteinen järjestys',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Lataa media',
  'home.adv.reuse': 'Käytä mediaa uudelleen',
  'home.adv.locale': 'Alueasetus {value}',
  'home.adv.utc': 'UTC-normalisointi',
  'home.adv.thread': 'Ketjut {value}',
  'home.adv.assetsDir': 'Oma mediakansio',
  'home.adv.none': 'Ei mitään',
  // account
  'account.title': 'Discord-tili',
  'account.tab.user': 'Käyttäjän token',
  'account.tab.bot': 'Botin token',
  'account.token.placeholder': 'Liitä token',
  'account.token.hint.user':
    'Käyttäjän token voi lukea kaikkia palvelimia, joihin olet liittynyt (Discordin käyttöehtojen mukaisesti).',
  'account.token.hint.bot':
    'Botin token voi lukea vain palvelimia, joille se on valtuutettu; tämän määrittää palvelimen ylläpitäjä.',
  'account.token.help.title': 'Etkö tiedä, miten tokenin saa?',
  'account.token.user.steps':
    '<b>Käyttäjän token</b>\n' +
    '1. Avaa <a href="https://discord.com/app">Discordin verkkosovellus</a> selaimessa ja kirjaudu sisään\n' +
    '2. Paina <b>F12</b>, siirry <b>Network</b>-välilehdelle (Verkko) ja lataa sivu uudelleen\n' +
    '3. Napsauta mitä tahansa pyyntöä osoitteeseen <code>/api/v9/…</code>, avaa <b>Request Headers</b> (pyynnön otsakkeet) ja kopioi <code>authorization</code>-arvo',
  'account.token.bot.steps':
    '<b>Botin token</b>\n' +
    '1. Avaa <a href="https://discord.com/developers/applications">Discord Developer Portal</a> ja luo tai valitse sovellus\n' +
    '2. Siirry kohtaan <b>Bot</b> → <b>Reset Token</b> ja kopioi token (se näytetään vain kerran)\n' +
    '3. Ota <b>Message Content Intent</b> käyttöön ja kutsu botti <b>OAuth2 URL Generator</b> -työkalulla (scope <code>bot</code>; oikeudet View Channels ja Read Message History)',
  'account.token.help.desc':
    'Quillboxin selainlaajennus ei tarvitse tokenia lainkaan: se vie suoraan siitä Discord-välilehdestä, jolla olet kirjautuneena, kokonaan omalla tietokoneellasi.',
  'account.token.help.btn': 'Vie ilman tokenia (selainlaajennus)',
  'account.error.empty': 'Anna token',
  'account.error.invalid': 'Virheellinen token',
  'account.ok.connected': 'Yhdistetty: {name}',
  'account.ok.disconnected': 'Yhteys katkaistu',
  'account.connected.current': 'Nykyinen tili:',
  'account.connected.loaded': 'Ladattu {guilds} · {channels}',
  'account.connected.serverCount': {
    one: '{count} palvelin',
    other: '{count} palvelinta',
  },
  'account.connected.channelCount': {
    one: '{count} kanava',
    other: '{count} kanavaa',
  },
  'account.connected.disconnect': 'Katkaise yhteys',
  'account.connect': 'Yhdistä',
  'account.connecting': 'Yhdistetään…',
  'account.close': 'Sulje',
  // drawer
  'drawer.aria': 'Valitse vietävät kanavat',
  'snackbar.region': 'Ilmoitukset',
  'drawer.step1.title': 'Valitse palvelin',
  'drawer.step1.selected': {
    one: '{count} kanava valittu',
    other: '{count} kanavaa valittu',
  },
  'drawer.step1.search': 'Hae palvelimia…',
  'drawer.step1.noMatch': 'Ei vastaavia palvelimia',
  'drawer.step1.empty': 'Palvelimia ei ole saatavilla',
  'drawer.step1.channelCount': {
    one: '{count} kanava',
    other: '{count} kanavaa',
  },
  'drawer.step1.tip': 'Valitse ensin palvelin ja sitten sen kanavat.',
  'drawer.step1.done': 'Valmis ({count})',
  'drawer.step2.back': 'Takaisin palvelinluetteloon',
  'drawer.step2.title': 'Kanavat',
  'drawer.step2.selected': {
    one: '{count} valittu',
    other: '{count} valittu',
  },
  'drawer.step2.search': 'Hae kanavia…',
  'drawer.step2.noMatch': 'Ei vastaavia kanavia',
  'drawer.step2.empty': 'Tällä palvelimella ei ole näytettäviä kanavia',
  'drawer.step2.forum': '(foorumi, ei voi viedä)',
  'drawer.step2.tip': {
    one: '{name} · {count} valittu tältä palvelimelta',
    other: '{name} · {count} valittu tältä palvelimelta',
  },
  'drawer.step2.total': {
    one: 'Yhteensä {count} kanava valittu',
    other: 'Yhteensä {count} kanavaa valittu',
  },
  'drawer.selectAll': 'Valitse kaikki',
  'drawer.deselectAll': 'Poista kaikki valinnat',
  'drawer.selectAllOf': 'Valitse kaikki: {name}',
  'drawer.dm': 'Yksityisviestit',
  // date
  'date.picker': 'Valitse päivämäärä',
  'date.prevMonth': 'Edellinen kuukausi',
  'date.nextMonth': 'Seuraava kuukausi',
  'date.hint': 'Valitse päivämäärä',
  'date.hintRange': 'Valitse toinen päivämäärä loppupäiväksi',
  'date.hintTime': 'Valitse päivämäärä ja kellonaika',
  'date.today': 'Tänään',
  'date.now': 'Nyt',
  'date.hour': 't',
  'date.minute': 'min',
  'date.second': 's',
  'date.aria': 'Päivämäärävalitsin',
  'date.timePicker': 'Valitse muokattava aika',
  'date.label.time': 'Kellonaika',
  'date.label.hour': 'Tunti',
  'date.label.minute': 'Minuutti',
  'date.label.second': 'Sekunti',
  'date.label.start': 'Alku',
  'date.label.end': 'Loppu',
  'date.label.startTime': 'Alkuaika',
  'date.label.endTime': 'Loppuaika',
  'date.week.0': 'ma',
  'date.week.1': 'ti',
  'date.week.2': 'ke',
  'date.week.3': 'to',
  'date.week.4': 'pe',
  'date.week.5': 'la',
  'date.week.6': 'su',
  // settings.account
  'settings.account.title': 'Discord-tili',
  'settings.account.desc':
    'Tokenilla luetaan kanavia ja viestejä. Voit itse päättää, tallennetaanko se tälle koneelle.',
  'settings.account.status': 'Yhteyden tila',
  'settings.account.connected': '● Yhdistetty · {name}',
  'settings.account.disconnected': '○ Ei yhdistetty',
  'settings.account.tokenType': 'Tokenin tyyppi',
  'settings.account.tokenType.hint.user': 'Voi lukea kaikkia palvelimia, joihin olet liittynyt',
  'settings.account.tokenType.hint.bot': 'Voi lukea vain valtuutettuja palvelimia',
  'settings.account.remember': 'Muista token',
  'settings.account.remember.hint': 'Kun asetus on pois päältä, token säilytetään vain tämän käyttökerran ajan',
  'settings.account.actions': 'Toiminnot',
  'settings.account.change': 'Vaihda tiliä',
  'settings.account.clear': 'Tyhjennä tunnistetiedot',
  'settings.account.cleared': 'Paikalliset tunnistetiedot tyhjennetty',
  // settings.export
  'settings.export.title': 'Vientiasetukset',
  'settings.export.desc':
    'Nämä vastaavat Logwrightin komentorivivalitsimia. Etusivulla vaihdat nopeasti kanavan, ajan ja muodon; muut asetukset ovat täällä.',
  // settings.scope
  'settings.scope.title': 'Laajuus',
  'settings.scope.desc': 'Valitse vietävät kanavat ja ketjut',
  'settings.scope.label': 'Viennin laajuus',
  'settings.scope.hint': 'Napsauta etusivun kanavakorttia, valitse palvelin ja sitten sen kanavat. Määrä näkyy tässä.',
  'settings.scope.selected': 'Valitut kanavat',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Valitse →',
  'settings.scope.manual': 'Käsin annetut tunnukset',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Jätä tyhjäksi, jos haluat käyttää yllä valittuja kanavia. <b>Kategorian tunnus</b> kattaa kaikki kategorian kanavat; erota useat tunnukset pilkuilla.',
  'settings.scope.manual.notIds': {
    one: '{text} ei ole kanavatunnus',
    other: '{text} eivät ole kanavatunnuksia',
  },
  // settings.output
  'settings.output.title': 'Tallennus',
  'settings.output.desc': 'Tallennuspolku · osiin jako · muoto',
  'settings.output.path': 'Oletustallennuspolku',
  'settings.output.path.hint':
    'Polku tulostiedostoon tai -kansioon. Jos annat kansion, tiedostonimet luodaan automaattisesti. Mallimuuttujat:',
  'settings.output.partition': 'Osiin jako',
  'settings.output.partition.none': 'Ei mitään',
  'settings.output.partition.count': 'Viestimäärän mukaan',
  'settings.output.partition.size': 'Tiedostokoon mukaan',
  'settings.output.partition.hint': 'Anna koko yksiköllä, kuten 10mb / 500kb; anna määrä pelkkänä lukuna.',
  'settings.output.format': 'Oletusmuoto',
  'settings.output.format.hint':
    'Etusivulla vaihdettu muoto ohittaa tämän oletuksen; seuraavalla käynnistyskerralla palataan siihen.',
  // settings.filter
  'settings.filter.title': 'Suodatin',
  'settings.filter.desc': 'Viestien suodatus ja järjestys',
  'settings.filter.label': 'Viestisuodatin',
  'settings.filter.placeholder': 'Tyhjä = ei suodatusta',
  'settings.filter.hint':
    'Käyttää Logwrightin viestisuodattimen syntaksia: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> ja <code>has:</code>, jossa <code>has:</code> ottaa arvon link, embed, file, video, image, sound, pin tai invite.',
  'settings.filter.cheat': 'Lunttilappu',
  'settings.filter.cheat1': 'Vain kuvia lähettävät henkilöt',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Jätä botit pois',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Sisältää liitteen tai linkin',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Ryhmittely',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Lainausmerkeissä oleva fraasi',
  'settings.filter.cheat5v': '"hei maailma"',
  'settings.filter.reverse': 'Käänteinen järjestys',
  'settings.filter.reverse.hint': 'Uusimmat ensin',
  'settings.filter.markdown': 'Muotoile Markdownina',
  // settings.media
  'settings.media.title': 'Media',
  'settings.media.desc': 'Liitteiden lataus ja uudelleenkäyttö',
  'settings.media.download': 'Lataa media',
  'settings.media.download.hint': 'Keskustelujen kuvat ja liitteet ladataan paikallisesti',
  'settings.media.reuse': 'Käytä mediaa uudelleen',
  'settings.media.dir': 'Mediakansio',
  'settings.media.dir.placeholder': 'Tyhjä = johdetaan tallennuspolusta',
  'settings.media.reuse.hint.on': 'Jo ladattuja tiedostoja ei pyydetä uudelleen',
  'settings.media.reuse.hint.off': 'Ota ensin käyttöön ”Lataa media”',
  'settings.media.reuse.needDownload': 'Ota ensin käyttöön ”Lataa media”',
  // settings.ui
  'settings.ui.title': 'Käyttöliittymä ja ulkoasu',
  'settings.ui.desc': 'Vain näyttöä koskevat asetukset; ne eivät vaikuta vietyyn sisältöön.',
  'settings.ui.theme': 'Teema',
  'settings.ui.theme.light': 'Vaalea',
  'settings.ui.theme.dark': 'Tumma',
  'settings.ui.theme.system': 'Järjestelmän mukaan',
  'settings.ui.language': 'Käyttöliittymän kieli',
  'settings.ui.language.system': 'Järjestelmän mukaan',
  'settings.ui.language.hint':
    'Seuraa järjestelmän kieltä myös sen muuttuessa; jos kieltä ei voida määrittää, käytetään englantia.',
  // settings.content
  'settings.content.title': 'Sisältö ja aikavyöhyke',
  'settings.content.desc':
    'Vaikuttaa siihen, miten ajat ja sisältö esitetään viedyissä tiedostoissa, käyttöliittymän kielestä riippumatta.',
  'settings.content.locale': 'Alueasetus',
  'settings.content.locale.system': 'Järjestelmän mukaan',
  'settings.content.locale.hint': 'Vaikuttaa päivämäärien ja lukujen muotoiluun viedyissä tiedostoissa',
  'settings.content.utc': 'UTC-normalisointi',
  'settings.content.utc.hint': 'Muunna kaikki ajat UTC-aikaan',
  'settings.content.thread': 'Ketjujen sisällyttäminen',
  'settings.content.thread.none': 'Ei mitään',
  'settings.content.thread.active': 'Vain aktiiviset',
  'settings.content.thread.all': 'Kaikki',
  'settings.content.thread.hint':
    'Ketjut vaativat ylimääräisiä API-pyyntöjä ja ovat hitaampia; foorumikanavien ketjut haetaan erikseen',
  // settings.network
  'settings.network.title': 'Verkko ja rinnakkaisuus',
  'settings.network.desc':
    'Säätää pyyntötahtia ja rinnakkaisuutta – liian suuret arvot voivat laukaista Discordin nopeusrajoitukset.',
  'settings.network.rate': 'Nopeusrajoitusten strategia',
  'settings.network.rate.optimal': 'Vakio',
  'settings.network.rate.optimal.hint':
    'Noudattaa jokaista Discordin palauttamaa nopeusrajoitusotsaketta (turvallisin, oletus)',
  'settings.network.rate.burst': 'Väljä',
  'settings.network.rate.burst.hint':
    'Noudattaa suositusrajoja vain käyttäjän tokeneille; botin tokenit toimivat rajoituksetta (429 yritetään silti uudelleen)',
  'settings.network.rate.disabled': 'Aggressiivinen',
  'settings.network.rate.disabled.hint': 'Ohittaa nopeusrajoitukset kokonaan – nopein, mutta voi aiheuttaa virheen 429',
  'settings.network.parallel': 'Rinnakkaiset kanavat',
  'settings.network.parallel.hint': 'Montako kanavaa viedään yhtä aikaa, 1–16',
  'settings.network.proxy': 'Välityspalvelin',
  'settings.network.proxy.system': 'Järjestelmä',
  'settings.network.proxy.none': 'Ei mitään',
  'settings.network.proxy.custom': 'Mukautettu',
  'settings.network.proxy.hint.system':
    'Käyttää työpöydän välityspalvelinasetuksia tai ympäristömuuttujia http_proxy ja https_proxy',
  'settings.network.proxy.hint.none': 'Yhdistää suoraan ilman välityspalvelinta',
  'settings.network.proxy.hint.custom':
    'Jokainen pyyntö kulkee tämän välityspalvelimen kautta; HTTPS kulkee sen läpi tunnelina',
  'settings.network.proxy.address': 'Välityspalvelimen osoite',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// tai socks5h:// (välityspalvelin selvittää isäntänimet), sitten isäntä:portti',
  'settings.network.proxy.invalid':
    'Ei välityspalvelimen osoite: aloita http://, https://, socks5:// tai socks5h:// ja anna isäntä',
  'settings.network.proxy.username': 'Käyttäjätunnus',
  'settings.network.proxy.password': 'Salasana',
  'settings.network.proxy.credentials.hint':
    'Valinnainen. Salasana säilytetään järjestelmän avainnipussa, ei koskaan asetustiedostossa',
  // settings.advanced
  'settings.advanced.title': 'Lisäasetukset',
  'settings.advanced.desc': 'Vianmääritys ja tietoja.',
  'settings.advanced.summary': 'Käytössä olevat lisäasetukset',
  'settings.advanced.diagnostics': 'Verkon vianmääritys',
  'settings.advanced.check': 'Tarkista yhteys',
  'settings.advanced.checking': 'Tarkistetaan…',
  'settings.advanced.logs': 'Avaa lokikansio',
  'settings.advanced.copy': 'Kopioi vianmääritystiedot',
  'settings.advanced.copied': 'Vianmääritystiedot kopioitu leikepöydälle',
  'settings.advanced.copyFailed': 'Kopiointi epäonnistui',
  'settings.advanced.connResult': 'Yhteystarkistuksen tulokset',
  'settings.advanced.connNote':
    'Jos Discord-kohdassa lukee ”verkkoon ei saada yhteyttä”, tämä kone ei tavoita Discordia (välityspalvelin / palomuuri / alueellinen esto) – vika ei ole sovelluksessa.',
  'settings.advanced.viaProxy': 'kautta {proxy}',
  // settings.about
  'settings.about.title': 'Tietoja',
  'settings.about.desc': 'Versiotiedot ja uusimman version hankkiminen.',
  'settings.about.version': 'Nykyinen versio',
  'settings.about.download': 'Hanki uusin versio',
  'settings.about.download.btn': 'Siirry lataussivulle',
  'settings.about.download.hint': 'Jos automaattinen päivitys ei ole käytettävissä, lataa uusin versio lataussivulta',
  'settings.about.downloadFailed': 'Lataussivua ei voi avata',
  'settings.about.update': 'Päivitykset',
  'settings.about.update.btn': 'Tarkista päivitykset',
  'settings.about.update.hint': 'Tarkistetaan automaattisesti käynnistyksen yhteydessä',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Tiedostonvalitsinta ei voitu avata',
  'settings.toast.cannotOpenLog': 'Lokikansiota ei voitu avata',
  'settings.toast.cannotOpenLogWhy': 'Lokikansiota ei voitu avata: {reason}. Avaa kansio tiedostonhallinnassa.',
  // help.faq
  'help.faq.title': 'Usein kysytyt kysymykset',
  'help.faq.desc': 'Näet vastauksen napsauttamalla kysymystä.',
  'help.faq.connect.q': 'Miten yhdistän Discord-tilini?',
  'help.faq.connect.a':
    'Napsauta oikean yläkulman tilipainiketta ja liitä token avautuvaan ikkunaan. Käyttäjän token ja botin token hankitaan eri paikoista.\n\n' +
    'Käyttäjän token:\n' +
    '1. Avaa Discordin verkkosovellus selaimessa ja kirjaudu sisään\n' +
    '2. Paina F12 → Network-välilehti → lataa sivu uudelleen\n' +
    '3. Etsi mikä tahansa /api/v9/-pyyntö ja kopioi sen authorization-otsakkeen arvo\n\n' +
    'Botin token:\n' +
    '1. Luo sovellus Discord Developer Portalissa\n' +
    '2. Bot → Reset Token → kopioi se (näytetään vain kerran)\n' +
    '3. Kutsu botti palvelimellesi OAuth2 URL Generator -työkalulla\n\n' +
    'Quillboxin selainlaajennus opastaa sinut vaiheiden läpi: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Onko tokenini turvassa?',
  'help.faq.token-safety.a':
    'Token on käytännössä kirjautumistunnuksesi – älä koskaan jaa sitä kenellekään.\n\n' +
    'Sovellus ei lähetä tokeniasi millekään muulle palvelimelle kuin Discordille. Voit poistaa ”Muista token” -asetuksen käytöstä kohdassa Asetukset → Discord-tili, jolloin tunniste säilyy vain nykyisen käyttökerran ajan.\n\n' +
    'Jos epäilet tokenisi vuotaneen, poista valtuutus heti kohdassa Discord → Asetukset → Laitteet.',
  'help.faq.output-path.q': 'Mitä %C ja %G tarkoittavat tallennuspolussa?',
  'help.faq.output-path.a':
    'Ne ovat polkumallin muuttujia, jotka korvataan todellisilla arvoilla viennin aikana:\n\n' +
    '%C kanavan nimi     %c kanavan tunnus     %T kategorian nimi      %t kategorian tunnus\n' +
    '%G palvelimen nimi  %g palvelimen tunnus  %P kategorian sijainti  %p kanavan sijainti\n' +
    '%a alkupäivä        %b loppupäivä         %d tänään               %% merkki %\n\n' +
    'Kun viet useita kanavia, polun on oltava kansio (ilman päätettä – sovellus luo tiedostonimen) tai sisällettävä kanavakohtainen muuttuja, kuten %C – muuten kaikki kanavat kirjoittavat samaan tiedostoon ja korvaavat toisensa.',
  'help.faq.format.q': 'Mitä vientimuotoja tuetaan?',
  'help.faq.format.a':
    'Viisi muotoa, täsmälleen samat kuin Logwrightissa:\n\n' +
    'Text           pelkkä teksti, paras nopeaan lukemiseen\n' +
    'HTML (Dark)    tumma verkkosivu Markdown-muotoilulla\n' +
    'HTML (Light)   vaalea verkkosivu\n' +
    'CSV            taulukko, kätevä Exceliin / Numbersiin\n' +
    'JSON           rakenteinen data, sopii jatkokäsittelyyn\n\n' +
    'Viety HTML avautuu suoraan selaimessa, ja kuvat ja emojit näkyvät upotettuina tai linkkeinä.',
  'help.faq.troubleshoot.q': 'Mitä teen, jos vienti epäonnistuu?',
  'help.faq.troubleshoot.a':
    'Käy nämä läpi järjestyksessä:\n\n' +
    '1. Onko token vanhentunut? Kopioi uusi\n' +
    '2. Onko tilillä oikeus lukea kanavaa? Botti on kutsuttava ja sille on annettava käyttöoikeus\n' +
    '3. Onko aikaväli järkevä? Loppuajan on oltava alkuajan jälkeen\n' +
    '4. Onko levytilaa riittävästi? Median lataaminen vie paljon tilaa\n\n' +
    'Jos vienti epäonnistuu edelleen, valitse Asetukset → Lisäasetukset → ”Kopioi vianmääritystiedot” ja lähetä tulos meille.',
  // help.token
  'help.token.title': 'Hanki Discord-token',
  'help.token.desc':
    'Käyttäjän token ja botin token hankitaan täysin eri tavoin – valitse tarvitsemasi. Etkö halua käsitellä tokeneita lainkaan? Selainlaajennus vie ilman tokenia.',
  'help.token.user.title': 'Käyttäjän token',
  'help.token.user.step1': 'Avaa Discordin verkkosovellus selaimessa ja kirjaudu sisään',
  'help.token.user.step2': 'Paina F12 → Network-välilehti → lataa sivu uudelleen',
  'help.token.user.step3': 'Kopioi authorization-otsake mistä tahansa /api/v9/-pyynnöstä ja liitä se tili-ikkunaan',
  'help.token.bot.title': 'Botin token',
  'help.token.bot.step1': 'Luo sovellus Discord Developer Portalissa',
  'help.token.bot.step2': 'Bot → Reset Token → kopioi se (näytetään vain kerran)',
  'help.token.bot.step3': 'Kutsu botti palvelimellesi ja liitä sitten token tili-ikkunaan',
  'help.token.btn': 'Vie ilman tokenia (selainlaajennus)',
  'help.token.note':
    'Selainlaajennus ei tarvitse tokenia: se lukee Discord-välilehteä, jolla olet jo kirjautuneena, ja vie kaiken paikallisesti.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Aloitus',
  'help.start.desc': 'Kolme vaihetta ensimmäiseen vientiin.',
  'help.start.step1': 'Yhdistä tilisi',
  'help.start.step1d': 'Napsauta oikean yläkulman tilipainiketta ja liitä Discord-tokenisi',
  'help.start.step2': 'Valitse kanavat',
  'help.start.step2d':
    'Napsauta etusivun kanavakorttia, valitse palvelin ja merkitse kanavat; aikavälille on valmiita vaihtoehtoja',
  'help.start.step3': 'Vie',
  'help.start.step3d': 'Tarkista tallennussijainti ja muoto ja napsauta Vie. Voit näyttää tiedoston heti sen jälkeen.',
  'help.start.link1': 'Miten yhdistän?',
  'help.start.link2': 'Polkumuuttujat',
  'help.start.link3': 'Muotojen vertailu',
  // help.more
  'help.more.title': 'Tarvitsetko lisää apua?',
  'help.more.desc': 'Löysitkö virheen tai kaipaatko jotain ominaisuutta? Kerro meille.',
  'help.more.settings': 'Avaa asetukset vianmääritystä varten',
  'help.more.site': 'Käy Quillboxin verkkosivustolla',
  // footer
  'footer.poweredBy': 'Quillbox – ammattimaisten Discord-työkalujen tekijä. 👉 Lisää työkaluja',
  // app
  'app.autoConnect.failed': 'Automaattinen yhdistäminen epäonnistui: {error}',
  // settings.diag
  'settings.diag.failed': 'Tarkistus epäonnistui',
  'settings.diag.tokenUnset': '(ei asetettu)',
  'settings.diag.rangeUnlimited': 'rajaton',
  // update
  'update.available': 'Versio {version} on saatavilla',
  'update.install': 'Päivitä',
  'update.downloading': 'Ladataan päivitystä…',
  'update.none': 'Käytössäsi on uusin versio',
  'update.checking': 'Tarkistetaan päivityksiä…',
  'update.failed': 'Päivitys epäonnistui',
  'update.checkFailed': 'Päivityksiä ei voitu tarkistaa: {reason}',
  'update.installedRestartLater': 'Päivitys asennettu – käynnistä sovellus uudelleen, kun vienti on valmis',
  'update.packageManager': 'Asennettu järjestelmän paketinhallinnalla – päivitä Quillbox sen kautta',
  // engine
  'account.emptyToken': 'Anna token.',
  'listing.serverUnreachable': 'Palvelinta {id} ei voi lukea: {message}',
  'listing.directMessagesUnreachable': 'Yksityisviestejä ei voi lukea: {message}',
  'status.invalidToken': 'Token on virheellinen tai vanhentunut.',
  'status.noAccess': 'Ei pääsyä tähän resurssiin.',
  'status.notFound': 'Ei löytynyt.',
  'status.rateLimited': 'Liikaa pyyntöjä: nopeusrajoitus.',
  'status.serviceError': 'Discord-palvelun virhe ({status}).',
  'status.requestFailedWithDetail': 'Pyyntö epäonnistui: {detail}',
  'status.requestFailed': 'Pyyntö epäonnistui ({status}).',
  'discovery.channelUnreachable': 'Kanavaa {id} ei voi lukea: {message}',
  'discovery.categoryOutsideServer': 'Kategoria {id} ei kuulu palvelimeen, eikä sitä voi laajentaa',
  'discovery.categoryWithoutChannels': 'Kategoriassa {name} ei ole vietävää kanavaa',
  'discovery.forumNotExportable':
    'Foorumia {name} ei voi viedä sellaisenaan (ota ketjujen sisällyttäminen käyttöön viedäksesi sen julkaisut)',
  'discovery.notAnId': '”{text}” ei ole kanavatunnus, ja se jätettiin pois',
  'run.nothingToExport': 'Ei vietävää kanavaa.',
  'run.channelWithoutMessages': '{channel}: ei viestejä',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Viedään: {channel}',
  'run.retrying': 'yhteys katkesi, uusi yritys {attempt}/{max}',
  'run.retryingServerError': 'palveluvirhe, uusi yritys {attempt}/{max}',
  'run.rateLimited': 'nopeusrajoitus, odotetaan {seconds} s',
  'run.engineReturnedNothing': 'Vienti epäonnistui: moottori ei palauttanut mitään',
  'run.outputPathMissing': 'Määritä ensin tallennuspolku.',
  'run.outputPathOverwrites':
    'Kun viedään useita kanavia, tallennuspolun on oltava kansio tai sisällettävä kanavan paikkamerkki, kuten %C; muuten kanavat korvaavat toisensa.',
  'run.mediaDownloadsFailed': {
    one: '{count} mediatiedosto jäi lataamatta; sen linkki osoittaa verkkoon: {files}',
    other: '{count} mediatiedostoa jäi lataamatta; niiden linkit osoittavat verkkoon: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} mediatiedosto jäi lataamatta; sen linkki osoittaa verkkoon: {files} ja {more} muuta',
    other: '{count} mediatiedostoa jäi lataamatta; niiden linkit osoittavat verkkoon: {files} ja {more} muuta',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} haku epäonnistui; jäsenten nimiä, roolien värejä, reaktioiden käyttäjiä tai kutsuja voi puuttua',
    other:
      '{channel}: {count} hakua epäonnistui; jäsenten nimiä, roolien värejä, reaktioiden käyttäjiä tai kutsuja voi puuttua',
  },
  'run.recordsSkipped': {
    one: '{channel}: {count} tietue, joka ei ole viesti (tai jolla ei ole tunnusta), jätettiin pois',
    other: '{channel}: {count} tietuetta, jotka eivät ole viestejä (tai joilla ei ole tunnusta), jätettiin pois',
  },
  'run.outputPathShared':
    '{channel}: toinen tämän viennin kanava päätyy samaan tiedostoon; tämä kanava kirjoitetaan kohteeseen {path}',
  'run.outputRenamed':
    '{channel}: samanniminen tiedosto on jo olemassa, ja se säilytetään; tämä vienti kirjoitetaan kohteeseen {path}',
  'run.upToDate': '{channel}: ajan tasalla, ei mitään uutta',
  'run.archiveMismatch':
    'tämän kansion arkisto on kirjoitettu asetuksella {option} {archived}, mutta tämä vienti pyytää arvoa {asked}; käytä samoja asetuksia tai vie toiseen kansioon aloittaaksesi uuden arkiston',
  'run.archiveBusy': 'Toinen vienti päivittää parhaillaan arkistoa kohteessa {path}; yritä uudelleen, kun se on valmis',
  'run.archiveUnreadable': 'Arkiston tietoja {path} ei voi lukea: {message}',
  'run.archiveNeedsFolder': 'Arkiston päivittäminen edellyttää, että tallennuspolku on kansio tai malli',
  'run.archiveForwardOnly': 'Arkisto päivitetään vanhimmasta viestistä alkaen: poista käänteinen järjestys käytöstä',
  'job.timeError': 'Viennin aikavirhe.',
  'job.endBeforeStart': 'Loppuajan on oltava alkuajan jälkeen.',
  'job.tokenRefused': 'Todennustoken on virheellinen.',
  'job.channelAccessMissing': 'Tähän kanavaan ei ole pääsyä.',
  'job.channelNotFound': 'Annetulla tunnuksella ei löytynyt kanavaa.',
  'job.channelInfoFailed': 'Kanavan tietojen haku epäonnistui',
  'job.apiError': 'Discord API -virhe: {status}',
  'job.pagingStalled': 'Viestisivut eivät edenneet: palvelu toisti sivun tai palasi taaksepäin.',
  'job.exportFailed': 'Vienti epäonnistui',
  'job.exportFailedWithReason': 'Vienti epäonnistui: {reason}',
  'job.exportCancelled': 'Vienti peruttu.',
  'job.filterInvalid': 'Virheellinen suodatinlauseke: {message}',
  'filter.unparsable': 'Suodatinlauseketta ei voi tulkita tästä kohdasta eteenpäin: {message}',
  'file.createFolderFailed': 'Kansiota ei voi luoda ({path}): {message}',
  'file.writeFailed': 'Tiedostoon ei voi kirjoittaa ({path}): {message}',
  'file.downloadFailedStatus': 'Lataus epäonnistui: HTTP {status}',
  'request.refusedHost': 'Pyyntö hylättiin, isäntä ei ole sallittu: {url}',
  'request.badMethod': 'Virheellinen HTTP-metodi',
  'request.sendFailed': 'Verkkopyyntö epäonnistui: {message}',
  'request.bodyReadFailed': 'Vastauksen lukeminen epäonnistui: {message}',
  'request.bodyUndecodable': 'Pyynnön sisältöä ei voi purkaa: {message}',
  'request.clientFailed': 'HTTP-asiakasta ei voi määrittää: {message}',
  'request.proxyUnreachable': 'Välityspalvelimeen {proxy} ei saada yhteyttä: {message}',
  'request.proxyRefused': 'Välityspalvelin {proxy} hylkäsi pyynnön: {message}',
  'request.proxyCredentials': 'Välityspalvelin {proxy} vaatii muut tunnukset: {message}',
  'diag.reachable': 'tavoitettavissa (HTTP {status})',
  'diag.timedOut': 'aikakatkaisu (verkkoon ei saada yhteyttä)',
  'diag.refused': 'yhteys hylättiin (verkkoon ei saada yhteyttä)',
  'file.writeRefusedNul': 'Tiedostoon ei voi kirjoittaa: polussa on NUL-merkki',
  'file.pathRefusedNul': 'Virheellinen polku: siinä on NUL-merkki',
  'file.listRefusedNul': 'Kansiota ei voi lukea: polussa on NUL-merkki',
  'file.pathNotAbsolute': 'Ei absoluuttinen polku: {path}',
  'file.listFailed': 'Kansiota ei voi lukea ({path}): {message}',
  'file.downloadFailed': 'Lataus epäonnistui ({url}): {message}',
  'file.downloadReadFailed': 'Ladattua sisältöä ei voi lukea ({url}): {message}',
  'file.downloadFailedHttp': 'Lataus epäonnistui ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Kansiota ei voi avata: {message}',
  'file.pickerTitle': 'Valitse tallennuspaikka',
  'file.pickerFailed': 'Tiedostonvalitsinta ei voi avata: {message}',
  'settingsFile.readFailed': 'Asetuksia ei voi lukea: {message}',
  'settingsFile.parseFailed': 'Asetuksia ei voi jäsentää: {message}',
  'settingsFile.writeFailed': 'Asetuksia ei voi kirjoittaa: {message}',
  'settingsFile.createFolderFailed': 'Asetuskansiota ei voi luoda: {message}',
  'command.notFound': 'komentoa {name} ei löydy',
  'command.argsNotMap': 'virheelliset argumentit komennolle `{name}`: virheellinen tyyppi: {kind}, odotettiin objektia',
  'command.argMissing':
    'virheellinen argumentti `{key}` komennolle `{name}`: komennolta {name} puuttuu pakollinen avain {key}',
  'command.argWrongType':
    'virheellinen argumentti `{key}` komennolle `{name}`: virheellinen tyyppi: {kind}, odotettiin: {expected}',
  'command.argInvalid': 'virheellinen argumentti `{key}` komennolle `{name}`: {problem}',
  'command.failed': 'komento {name} epäonnistui',
  'command.invalidCall': 'virheellinen kutsu: {message}',
  'command.callNotText': 'virheellinen kutsu: viestin on oltava kutsun JSON-teksti',
  'command.noName': 'virheellinen kutsu: komennon nimi puuttuu',
  'window.closing': 'ikkuna sulkeutuu',
  'window.noPanel': 'ei ikkunaa, jossa paneelin voisi näyttää',
  'serve.cannotListen': 'osoitetta 127.0.0.1:{port} ei voi kuunnella: {reason}',
  'engine.noExport': 'tällä sivulla ei ole vientiä {id}',
  'engine.noAccount': 'tällä sivulla ei ole yhdistettyä tiliä',
  'engine.unknownTokenType': 'tuntematon tunnustyyppi ”{type}”',
  'engine.invalidRequest': 'virheellinen vientipyyntö: {reason}',
  'updater.checkFailed': 'päivitysten tarkistus epäonnistui: {message}',
  'updater.failed': 'päivitys epäonnistui: {message}',
  'updater.notFound': 'päivitystä {version} ei löytynyt',
  'updater.relaunchFailed': 'uudelleenkäynnistys epäonnistui',
  'updater.notWebAddress': 'ei verkko-osoite: {url}',
  description: '{description}',
};

export default fi;
