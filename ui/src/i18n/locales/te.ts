// Telugu.
import type { Messages } from './en';

const te: Messages = {
  // common
  'common.cancel': 'రద్దు చేయి',
  'common.close': 'మూసివేయి',
  'common.browse': 'బ్రౌజ్ చేయి…',
  'common.edit': 'సవరించు →',
  'common.browseFailed': 'ఫైల్ ఎంపికను తెరవలేకపోయాం',
  'common.exportFailed': 'ఎగుమతి విఫలమైంది',
  'common.pickOutputFile': 'అవుట్‌పుట్ ఫైల్‌ను ఎంచుకోండి',
  'common.pickAssetsDir': 'మీడియా ఫోల్డర్‌ను ఎంచుకోండి',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'అవుట్‌పుట్ ఫోల్డర్‌ను ఎంచుకోండి',
  'common.browseFailedWhy':
    'ఫైల్ ఎంపికను తెరవలేకపోయాం: {reason}. బదులుగా ఫీల్డ్‌లో పాత్‌ను టైప్ చేయండి.',
  // nav
  'nav.home': 'హోమ్',
  'nav.help': 'సహాయం',
  'nav.settings': 'సెట్టింగ్‌లు',
  'nav.main': 'ప్రధాన నావిగేషన్',
  // header
  'header.account': 'ఖాతా: {value}',
  'header.account.title': 'ఖాతాను నిర్వహించు',
  'header.account.connected': 'కనెక్ట్ కాలేదు',
  'header.account.name': 'ఖాతా',
  'header.help': 'సహాయం',
  // home.empty
  'home.empty.title': 'Discordకి కనెక్ట్ కాలేదు',
  'home.empty.action': 'ఖాతాను కనెక్ట్ చేయి',
  'home.empty.desc':
    'పైన కుడివైపున ఉన్న ఖాతా చిప్‌ను క్లిక్ చేసి, కనెక్ట్ చేయడానికి మీ టోకెన్‌ను పేస్ట్ చేసి, ఎగుమతి ప్రారంభించండి.',
  // home.channel
  'home.channel.none': 'ఏ ఛానెల్ ఎంచుకోలేదు',
  'home.channel.manual': {
    one: '{count} ఛానెల్ మాన్యువల్‌గా ఇవ్వబడింది',
    other: '{count} ఛానెల్‌లు మాన్యువల్‌గా ఇవ్వబడ్డాయి',
  },
  'home.channel.manualIds': {
    one: '{count} ఛానెల్ ID మాన్యువల్‌గా ఇవ్వబడింది',
    other: '{count} ఛానెల్ IDలు మాన్యువల్‌గా ఇవ్వబడ్డాయి',
  },
  'home.channel.pick': 'ఎగుమతి చేయాల్సిన ఛానెల్‌లను ఎంచుకోవడానికి క్లిక్ చేయండి',
  'home.channel.extra': ' + {count} మాన్యువల్',
  'home.channel.multi': {
    one: '{count} ఛానెల్ ఎంచుకోబడింది{extra} · సమాంతరంగా ఎగుమతి',
    other: '{count} ఛానెల్‌లు ఎంచుకోబడ్డాయి{extra} · సమాంతరంగా ఎగుమతి',
  },
  // home.range
  'home.range.label': '⏱ సమయ పరిధి',
  'home.range.presets': 'సమయ పరిధి ప్రీసెట్‌లు',
  'home.range.1d': 'గత 24 గంటలు',
  'home.range.7d': 'గత 7 రోజులు',
  'home.range.30d': 'గత 30 రోజులు',
  'home.range.month': 'ఈ నెల',
  'home.range.year': 'ఈ సంవత్సరం',
  'home.range.all': 'పూర్తి చరిత్ర',
  'home.range.custom': 'అనుకూలం',
  'home.range.start': 'ప్రారంభం',
  'home.range.end': 'ముగింపు',
  'home.range.startDate': 'ప్రారంభ తేదీ',
  'home.range.startTime': 'ప్రారంభ సమయం',
  'home.range.endDate': 'ముగింపు తేదీ',
  'home.range.endTime': 'ముగింపు సమయం',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 అవుట్‌పుట్ స్థానం',
  'home.output.vars': 'టెంప్లేట్ వేరియబుల్స్',
  'home.output.vars.title': 'పాత్ టెంప్లేట్ వేరియబుల్స్ చూపించు',
  'home.output.path': 'అవుట్‌పుట్ పాత్',
  'home.output.remember': 'గుర్తుంచుకో',
  'home.output.modeDir':
    'డైరెక్టరీ మోడ్: ప్రతి ఛానెల్ దాని సొంత ఫైల్‌గా సేవ్ అవుతుంది, పేరు ఆటోమేటిక్‌గా పెట్టబడుతుంది.',
  'home.output.modeFile': 'ఫైల్ మోడ్: పాత్ ఉన్నది ఉన్నట్లే వాడబడుతుంది; %C / %G ప్రతి ఛానెల్‌కు మార్చబడతాయి.',
  'home.output.update': 'ఈ ఫోల్డర్‌లోని ఆర్కైవ్‌ను అప్‌డేట్ చేయి',
  'home.output.updateHint':
    'ఈ ఫోల్డర్‌లో ఇప్పటికే ఉన్న చివరి సందేశం తర్వాతి సందేశాలను మాత్రమే, మునుపటి ఫైల్‌ల పక్కన కొత్త ఫైల్‌లలోకి ఎగుమతి చేస్తుంది. ఆర్కైవ్ అయిన తర్వాత సవరించిన లేదా తొలగించిన సందేశాలు అప్పుడు ఉన్నట్లే ఉంటాయి.',
  'home.output.vars.hint': 'కర్సర్ వద్ద చేర్చడానికి ఒక వేరియబుల్‌ను క్లిక్ చేయండి',
  'home.output.vars.collapse': 'కుదించు',
  'home.output.vars.ruleTitle': 'నియమం',
  'home.output.vars.rule':
    'అనేక ఛానెల్‌లను ఎగుమతి చేసేటప్పుడు పాత్ ఒక <strong>డైరెక్టరీ</strong> కావచ్చు (ఎక్స్‌టెన్షన్ లేకుండా — ఫైల్ పేరును యాప్ సృష్టిస్తుంది), లేదా అందులో <strong>%C</strong> వంటి వేరియబుల్స్ ఉండవచ్చు (ఒక్కో ఛానెల్‌కు ఒక ఫైల్). వేరియబుల్స్ లేని స్థిర ఫైల్ పేరు ఉంటే ఛానెల్‌లు ఒకదాన్నొకటి ఓవర్‌రైట్ చేస్తాయి.',
  'home.output.var.channelName': 'ఛానెల్ పేరు',
  'home.output.var.channelId': 'ఛానెల్ ID',
  'home.output.var.categoryName': 'వర్గం పేరు',
  'home.output.var.categoryId': 'వర్గం ID',
  'home.output.var.guildName': 'సర్వర్ పేరు',
  'home.output.var.guildId': 'సర్వర్ ID',
  'home.output.var.categoryPos': 'వర్గం స్థానం',
  'home.output.var.channelPos': 'ఛానెల్ స్థానం',
  'home.output.var.date': 'తేదీ',
  'home.output.var.startDate': 'ప్రారంభ తేదీ',
  'home.output.var.endDate': 'ముగింపు తేదీ',
  'home.output.var.literal': 'అక్షరాలా %',
  // home.format
  'home.format.label': '📄 ఫార్మాట్',
  'home.format.group': 'ఎగుమతి ఫార్మాట్',
  // home.export
  'home.export.button': 'ఎగుమతి చేయి',
  'home.export.running': 'ఎగుమతి అవుతోంది…',
  'home.export.needAccount': 'ముందుగా మీ Discord ఖాతాను కనెక్ట్ చేయండి',
  'home.export.needChannel': 'ముందుగా ఎగుమతి చేయాల్సిన ఛానెల్‌లను ఎంచుకోండి',
  'home.export.done': {
    one: '✓ ఎగుమతి పూర్తయింది · {count} సందేశం రాయబడింది',
    other: '✓ ఎగుమతి పూర్తయింది · {count} సందేశాలు రాయబడ్డాయి',
  },
  'home.export.cancelledDone': {
    one: '⏹ ఎగుమతి రద్దయింది · {count} సందేశం రాయబడింది',
    other: '⏹ ఎగుమతి రద్దయింది · {count} సందేశాలు రాయబడ్డాయి',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count} కొత్త సందేశం జోడించబడింది',
    other: '{channel}: {count} కొత్త సందేశాలు జోడించబడ్డాయి',
  },
  'home.export.channelUpToDate': '{channel}: తాజాగా ఉంది',
  'home.export.locate': 'ఫైల్‌ను చూపించు',
  'home.export.openFolder': 'ఫైల్ ఉన్న ఫోల్డర్‌ను తెరువు',
  'home.export.failed': {
    one: '{count} ఛానెల్ ఎగుమతి విఫలమైంది',
    other: '{count} ఛానెల్‌ల ఎగుమతి విఫలమైంది',
  },
  'home.export.warnings': {
    one: '{count} హెచ్చరిక',
    other: '{count} హెచ్చరికలు',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'ఎగుమతి అవుతోంది',
  'home.export.cancel': 'ఎగుమతిని రద్దు చేయండి',
  'home.export.cancelling': 'రద్దు చేస్తోంది…',
  'home.export.wait.rateLimit': 'సేవ రేట్ పరిమితి కోసం వేచి ఉంది · {seconds} సె',
  'home.export.wait.serverError': 'సేవ లోపం, మళ్లీ ప్రయత్నిస్తోంది {attempt}/{max} · {seconds} సె',
  'home.export.wait.lostConnection':
    'కనెక్షన్ తెగిపోయింది, మళ్లీ ప్రయత్నిస్తోంది {attempt}/{max} · {seconds} సె',
  'home.export.running.channels': 'ఎగుమతి అవుతున్న ఛానెల్‌లు',
  'home.export.notWritten': 'రాయబడలేదు: {channels}',
  // home.toast
  'home.toast.connectFirst': 'ముందుగా మీ Discord ఖాతాను కనెక్ట్ చేయండి',
  'home.toast.badRange': 'సమయ పరిధి ఫార్మాట్ చెల్లదు',
  'home.toast.cannotOpenFolder': 'ఫోల్డర్‌ను తెరవలేకపోయాం',
  'home.toast.cannotLocate': 'ఫైల్‌ను చూపించలేకపోయాం',
  'home.toast.cannotLocateWhy': 'ఫైల్‌ను చూపలేకపోయాం: {reason}. చూపిన పాత్ నుండి మీరే తెరవండి.',
  'home.toast.cannotOpenFolderWhy':
    'ఫోల్డర్‌ను తెరవలేకపోయాం: {reason}. చూపిన పాత్ నుండి మీరే తెరవండి.',
  'home.toast.pathFixed':
    'వేరియబుల్స్ లేని స్థిర ఫైల్ పేరు — ఛానెల్‌లు ఒకదాన్నొకటి ఓవర్‌రైట్ చేస్తాయి',
  'home.toast.range.startDate': 'ప్రారంభ తేదీ YYYY/MM/DD ఫార్మాట్‌లో ఉండాలి',
  'home.toast.range.endDate': 'ముగింపు తేదీ YYYY/MM/DD ఫార్మాట్‌లో ఉండాలి',
  'home.toast.range.startTime': 'ప్రారంభ సమయం HH:mm:ss ఫార్మాట్‌లో ఉండాలి',
  'home.toast.range.endTime': 'ముగింపు సమయం HH:mm:ss ఫార్మాట్‌లో ఉండాలి',
  'home.toast.range.missingEnd': 'దయచేసి ముగింపు సమయాన్ని నమోదు చేయండి',
  'home.toast.range.startAfterEnd': 'ప్రారంభ సమయం ముగింపు సమయం తర్వాత ఉండకూడదు',
  'home.toast.channelsFailed': {
    one: '{count} ఛానెల్ ఎగుమతి విఫలమైంది',
    other: '{count} ఛానెల్‌ల ఎగుమతి విఫలమైంది',
  },
  'home.toast.done': {
    one: 'ఎగుమతి పూర్తయింది: {count} ఫైల్',
    other: 'ఎగుమతి పూర్తయింది: {count} ఫైల్‌లు',
  },
  'home.toast.cancelled': 'ఎగుమతి రద్దయింది: పూర్తైన ఛానెళ్ల ఫైళ్లు ఉంచబడతాయి',
  // home.adv
  'home.adv.partitionCount': {
    one: 'ప్రతి {count} సందేశానికి విభజన',
    other: 'ప్రతి {count} సందేశాలకు విభజన',
  },
  'home.adv.partitionSize': 'విభజన {value}',
  'home.adv.filter': 'ఫిల్టర్ నియమాలు',
  'home.adv.reverse': 'రివర్స్ క్రమం',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'మీడియాను డౌన్‌లోడ్ చేయి',
  'home.adv.reuse': 'మీడియాను మళ్లీ వాడు',
  'home.adv.locale': 'లొకేల్ {value}',
  'home.adv.utc': 'UTCకి మార్పు',
  'home.adv.thread': 'థ్రెడ్‌లు {value}',
  'home.adv.assetsDir': 'అనుకూల మీడియా డైరెక్టరీ',
  'home.adv.none': 'ఏదీ లేదు',
  // account
  'account.title': 'Discord ఖాతా',
  'account.tab.user': 'యూజర్ టోకెన్',
  'account.tab.bot': 'బాట్ టోకెన్',
  'account.token.placeholder': 'టోకెన్‌ను పేస్ట్ చేయండి',
  'account.token.hint.user':
    'యూజర్ టోకెన్‌తో మీరు చేరిన ప్రతి సర్వర్‌ను చదవవచ్చు (Discord సేవా నిబంధనలకు లోబడి).',
  'account.token.hint.bot':
    'బాట్ టోకెన్ సర్వర్ అడ్మిన్ అనుమతించిన సర్వర్‌లను మాత్రమే చదవగలదు.',
  'account.token.help.title': 'టోకెన్ ఎలా పొందాలో తెలియదా?',
  'account.token.user.steps':
    '<b>యూజర్ టోకెన్</b>\n' +
    '1. బ్రౌజర్‌లో <a href="https://discord.com/app">Discord వెబ్ యాప్</a> తెరిచి సైన్ ఇన్ చేయండి\n' +
    '2. <b>F12</b> నొక్కి, <b>Network</b> ట్యాబ్‌కు వెళ్లి పేజీని రీలోడ్ చేయండి\n' +
    '3. <code>/api/v9/…</code>కి వెళ్లే ఏదైనా అభ్యర్థనను క్లిక్ చేసి, <b>Request Headers</b> తెరిచి <code>authorization</code> విలువను కాపీ చేయండి',
  'account.token.bot.steps':
    '<b>బాట్ టోకెన్</b>\n' +
    '1. <a href="https://discord.com/developers/applications">Discord Developer Portal</a> తెరిచి ఒక అప్లికేషన్‌ను సృష్టించండి లేదా ఎంచుకోండి\n' +
    '2. <b>Bot</b> → <b>Reset Token</b>కి వెళ్లి టోకెన్‌ను కాపీ చేయండి (ఇది ఒక్కసారి మాత్రమే చూపబడుతుంది)\n' +
    '3. <b>Message Content Intent</b> ఆన్ చేసి, ఆపై <b>OAuth2 URL Generator</b>తో బాట్‌ను ఆహ్వానించండి (scope <code>bot</code>; అనుమతులు View Channels, Read Message History)',
  'account.token.help.desc':
    'Quillbox బ్రౌజర్ ఎక్స్‌టెన్షన్‌కు అసలు టోకెనే అవసరం లేదు: మీరు సైన్ ఇన్ అయి ఉన్న Discord ట్యాబ్ నుండే నేరుగా, పూర్తిగా మీ కంప్యూటర్‌లోనే ఎగుమతి చేస్తుంది.',
  'account.token.help.btn': 'టోకెన్ లేకుండా ఎగుమతి చేయి (బ్రౌజర్ ఎక్స్‌టెన్షన్)',
  'account.error.empty': 'దయచేసి టోకెన్‌ను నమోదు చేయండి',
  'account.error.invalid': 'చెల్లని టోకెన్',
  'account.ok.connected': 'కనెక్ట్ అయింది: {name}',
  'account.ok.disconnected': 'డిస్‌కనెక్ట్ అయింది',
  'account.connected.current': 'ప్రస్తుత ఖాతా:',
  'account.connected.loaded': '{guilds} · {channels} లోడ్ అయ్యాయి',
  'account.connected.serverCount': {
    one: '{count} సర్వర్',
    other: '{count} సర్వర్‌లు',
  },
  'account.connected.channelCount': {
    one: '{count} ఛానెల్',
    other: '{count} ఛానెల్‌లు',
  },
  'account.connected.disconnect': 'డిస్‌కనెక్ట్ చేయి',
  'account.connect': 'కనెక్ట్ చేయి',
  'account.connecting': 'కనెక్ట్ అవుతోంది…',
  'account.close': 'మూసివేయి',
  // drawer
  'drawer.aria': 'ఎగుమతి చేయాల్సిన ఛానెల్‌లను ఎంచుకోండి',
  'snackbar.region': 'నోటిఫికేషన్‌లు',
  'drawer.step1.title': 'సర్వర్‌ను ఎంచుకోండి',
  'drawer.step1.selected': {
    one: '{count} ఛానెల్ ఎంచుకోబడింది',
    other: '{count} ఛానెల్‌లు ఎంచుకోబడ్డాయి',
  },
  'drawer.step1.search': 'సర్వర్‌లను వెతకండి…',
  'drawer.step1.noMatch': 'సరిపోలే సర్వర్‌లు లేవు',
  'drawer.step1.empty': 'సర్వర్‌లు అందుబాటులో లేవు',
  'drawer.step1.channelCount': {
    one: '{count} ఛానెల్',
    other: '{count} ఛానెల్‌లు',
  },
  'drawer.step1.tip': 'ముందుగా ఒక సర్వర్‌ను ఎంచుకుని, ఆపై అందులోని ఛానెల్‌లను ఎంచుకోండి.',
  'drawer.step1.done': 'పూర్తయింది ({count})',
  'drawer.step2.back': 'సర్వర్ జాబితాకు తిరిగి వెళ్లు',
  'drawer.step2.title': 'ఛానెల్‌లు',
  'drawer.step2.selected': {
    one: '{count} ఎంచుకోబడింది',
    other: '{count} ఎంచుకోబడ్డాయి',
  },
  'drawer.step2.search': 'ఛానెల్‌లను వెతకండి…',
  'drawer.step2.noMatch': 'సరిపోలే ఛానెల్‌లు లేవు',
  'drawer.step2.empty': 'ఈ సర్వర్‌లో చూపించడానికి ఛానెల్‌లు లేవు',
  'drawer.step2.forum': '(ఫోరమ్, ఎగుమతి చేయలేము)',
  'drawer.step2.tip': {
    one: '{name} · ఈ సర్వర్‌లో {count} ఎంచుకోబడింది',
    other: '{name} · ఈ సర్వర్‌లో {count} ఎంచుకోబడ్డాయి',
  },
  'drawer.step2.total': {
    one: 'మొత్తం {count} ఛానెల్ ఎంచుకోబడింది',
    other: 'మొత్తం {count} ఛానెల్‌లు ఎంచుకోబడ్డాయి',
  },
  'drawer.selectAll': 'అన్నీ ఎంచుకో',
  'drawer.deselectAll': 'అన్నింటి ఎంపిక తీసివేయి',
  'drawer.selectAllOf': '{name}లో అన్నీ ఎంచుకో',
  'drawer.dm': 'నేరు సందేశాలు',
  // date
  'date.picker': 'తేదీని ఎంచుకోండి',
  'date.prevMonth': 'గత నెల',
  'date.nextMonth': 'తదుపరి నెల',
  'date.hint': 'తేదీని ఎంచుకోండి',
  'date.hintRange': 'ముగింపుగా మరో తేదీని ఎంచుకోండి',
  'date.hintTime': 'తేదీ మరియు సమయాన్ని ఎంచుకోండి',
  'date.today': 'ఈరోజు',
  'date.now': 'ఇప్పుడు',
  'date.hour': 'గం',
  'date.minute': 'ని',
  'date.second': 'సె',
  'date.aria': 'తేదీ ఎంపిక',
  'date.timePicker': 'సవరించాల్సిన సమయాన్ని ఎంచుకోండి',
  'date.label.time': 'సమయం',
  'date.label.hour': 'గంట',
  'date.label.minute': 'నిమిషం',
  'date.label.second': 'సెకను',
  'date.label.start': 'ప్రారంభం',
  'date.label.end': 'ముగింపు',
  'date.label.startTime': 'ప్రారంభ సమయం',
  'date.label.endTime': 'ముగింపు సమయం',
  'date.week.0': 'సోమ',
  'date.week.1': 'మంగళ',
  'date.week.2': 'బుధ',
  'date.week.3': 'గురు',
  'date.week.4': 'శుక్ర',
  'date.week.5': 'శని',
  'date.week.6': 'ఆది',
  // settings.account
  'settings.account.title': 'Discord ఖాతా',
  'settings.account.desc':
    'ఛానెల్‌లు, సందేశాలను చదవడానికి టోకెన్ వాడబడుతుంది. దీన్ని ఈ కంప్యూటర్‌లో సేవ్ చేయాలా వద్దా అనేది మీ ఇష్టం.',
  'settings.account.status': 'కనెక్షన్ స్థితి',
  'settings.account.connected': '● కనెక్ట్ అయింది · {name}',
  'settings.account.disconnected': '○ కనెక్ట్ కాలేదు',
  'settings.account.tokenType': 'టోకెన్ రకం',
  'settings.account.tokenType.hint.user': 'మీరు చేరిన ప్రతి సర్వర్‌ను చదవగలదు',
  'settings.account.tokenType.hint.bot': 'అనుమతించిన సర్వర్‌లను మాత్రమే చదవగలదు',
  'settings.account.remember': 'టోకెన్‌ను గుర్తుంచుకో',
  'settings.account.remember.hint': 'ఆఫ్‌లో ఉంటే, ఇది ఈ సెషన్‌కు మాత్రమే ఉంచబడుతుంది',
  'settings.account.actions': 'చర్యలు',
  'settings.account.change': 'ఖాతాను మార్చు',
  'settings.account.clear': 'క్రెడెన్షియల్స్‌ను తొలగించు',
  'settings.account.cleared': 'స్థానిక క్రెడెన్షియల్స్ తొలగించబడ్డాయి',
  // settings.export
  'settings.export.title': 'ఎగుమతి సెట్టింగ్‌లు',
  'settings.export.desc':
    'ఇవి Logwright CLI స్విచ్‌లకు సరిపోతాయి. హోమ్‌లో ఛానెల్, సమయం, ఫార్మాట్‌ను త్వరగా మార్చవచ్చు; మిగిలినవి ఇక్కడ ఉన్నాయి.',
  // settings.scope
  'settings.scope.title': 'పరిధి',
  'settings.scope.desc': 'ఎగుమతి చేయాల్సిన ఛానెల్‌లు, థ్రెడ్‌లను ఎంచుకోండి',
  'settings.scope.label': 'ఎగుమతి పరిధి',
  'settings.scope.hint':
    'హోమ్‌లో ఛానెల్ కార్డ్‌ను క్లిక్ చేసి, ఒక సర్వర్‌ను ఎంచుకుని, ఆపై అందులోని ఛానెల్‌లను ఎంచుకోండి. సంఖ్య ఇక్కడ చూపబడుతుంది.',
  'settings.scope.selected': 'ఎంచుకున్న ఛానెల్‌లు',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'ఎంచుకో →',
  'settings.scope.manual': 'మాన్యువల్ IDలు',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'పైన టిక్ చేసిన ఛానెల్‌లను వాడాలంటే ఖాళీగా వదిలేయండి. ఒక <b>వర్గం ID</b> ఆ వర్గంలోని అన్ని ఛానెల్‌లుగా విస్తరిస్తుంది; అనేక IDలను కామాలతో వేరు చేయండి.',
  'settings.scope.manual.notIds': {
    one: '{text} ఛానెల్ ID కాదు',
    other: '{text} ఛానెల్ IDలు కావు',
  },
  // settings.output
  'settings.output.title': 'అవుట్‌పుట్',
  'settings.output.desc': 'అవుట్‌పుట్ పాత్ · విభజన · ఫార్మాట్',
  'settings.output.path': 'డిఫాల్ట్ అవుట్‌పుట్ పాత్',
  'settings.output.path.hint':
    'అవుట్‌పుట్ ఫైల్ లేదా డైరెక్టరీ పాత్. డైరెక్టరీ ఇస్తే ఫైల్ పేర్లు ఆటోమేటిక్‌గా సృష్టించబడతాయి. టెంప్లేట్ వేరియబుల్స్:',
  'settings.output.partition': 'విభజన',
  'settings.output.partition.none': 'ఏదీ లేదు',
  'settings.output.partition.count': 'సందేశాల సంఖ్య ప్రకారం',
  'settings.output.partition.size': 'ఫైల్ పరిమాణం ప్రకారం',
  'settings.output.partition.hint':
    'పరిమాణానికి 10mb / 500kb వంటి యూనిట్‌లు వాడండి; సంఖ్యకు కేవలం అంకె ఇవ్వండి.',
  'settings.output.format': 'డిఫాల్ట్ ఫార్మాట్',
  'settings.output.format.hint':
    'హోమ్‌లో ఫార్మాట్ మార్చితే ఈ డిఫాల్ట్‌ను అధిగమిస్తుంది; తదుపరి ప్రారంభంలో మళ్లీ ఇదే వస్తుంది.',
  // settings.filter
  'settings.filter.title': 'ఫిల్టర్',
  'settings.filter.desc': 'సందేశ ఫిల్టర్, క్రమం',
  'settings.filter.label': 'సందేశ ఫిల్టర్',
  'settings.filter.placeholder': 'ఖాళీ = ఫిల్టర్ లేదు',
  'settings.filter.hint':
    'Logwright సందేశ ఫిల్టర్ సింటాక్స్‌ను వాడుతుంది: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code>, <code>has:</code>; <code>has:</code>తో link, embed, file, video, image, sound, pin లేదా invite వాడవచ్చు.',
  'settings.filter.cheat': 'త్వరిత సూచిక',
  'settings.filter.cheat1': 'చిత్రాలు పోస్ట్ చేసేవారు మాత్రమే',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'బాట్‌లను మినహాయించు',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'అటాచ్‌మెంట్ లేదా లింక్ ఉన్నవి',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'గ్రూపింగ్',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'కోట్ చేసిన పదబంధం',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'రివర్స్ క్రమం',
  'settings.filter.reverse.hint': 'కొత్తవి ముందు',
  'settings.filter.markdown': 'Markdownగా ఫార్మాట్ చేయి',
  // settings.media
  'settings.media.title': 'మీడియా',
  'settings.media.desc': 'అటాచ్‌మెంట్ డౌన్‌లోడ్, పునర్వినియోగం',
  'settings.media.download': 'మీడియాను డౌన్‌లోడ్ చేయి',
  'settings.media.download.hint': 'చాట్‌లలోని చిత్రాలు, అటాచ్‌మెంట్‌లు స్థానికంగా డౌన్‌లోడ్ అవుతాయి',
  'settings.media.reuse': 'మీడియాను మళ్లీ వాడు',
  'settings.media.dir': 'మీడియా డైరెక్టరీ',
  'settings.media.dir.placeholder': 'ఖాళీ = అవుట్‌పుట్ పాత్ నుండి నిర్ణయించబడుతుంది',
  'settings.media.reuse.hint.on': 'ఇప్పటికే డౌన్‌లోడ్ అయిన ఫైల్‌లు మళ్లీ అభ్యర్థించబడవు',
  'settings.media.reuse.hint.off': 'ముందుగా "మీడియాను డౌన్‌లోడ్ చేయి"ని ఆన్ చేయండి',
  'settings.media.reuse.needDownload': 'ముందుగా "మీడియాను డౌన్‌లోడ్ చేయి"ని ఆన్ చేయండి',
  // settings.ui
  'settings.ui.title': 'ఇంటర్‌ఫేస్ & రూపం',
  'settings.ui.desc': 'ప్రదర్శనకు మాత్రమే సంబంధించిన సెట్టింగ్‌లు; ఎగుమతి చేసిన కంటెంట్‌పై ప్రభావం ఉండదు.',
  'settings.ui.theme': 'థీమ్',
  'settings.ui.theme.light': 'లేత',
  'settings.ui.theme.dark': 'ముదురు',
  'settings.ui.theme.system': 'సిస్టమ్‌ను అనుసరించు',
  'settings.ui.language': 'ఇంటర్‌ఫేస్ భాష',
  'settings.ui.language.system': 'సిస్టమ్‌ను అనుసరించు',
  'settings.ui.language.hint':
    'సిస్టమ్ భాష మారినప్పుడల్లా దాన్ని అనుసరిస్తుంది; భాషను గుర్తించలేకపోతే English వాడబడుతుంది.',
  // settings.content
  'settings.content.title': 'కంటెంట్ & టైమ్ జోన్',
  'settings.content.desc':
    'ఎగుమతి చేసిన ఫైల్‌లలో సమయం, కంటెంట్ ఎలా చూపబడాలో నిర్ణయిస్తుంది; ఇంటర్‌ఫేస్ భాషతో సంబంధం లేదు.',
  'settings.content.locale': 'లొకేల్',
  'settings.content.locale.system': 'సిస్టమ్‌ను అనుసరించు',
  'settings.content.locale.hint': 'ఎగుమతి చేసిన ఫైల్‌లలో తేదీ / సంఖ్యల ఫార్మాట్‌ను ప్రభావితం చేస్తుంది',
  'settings.content.utc': 'UTCకి మార్పు',
  'settings.content.utc.hint': 'అన్ని సమయాలను UTCకి మార్చు',
  'settings.content.thread': 'థ్రెడ్‌లను చేర్చడం',
  'settings.content.thread.none': 'ఏదీ లేదు',
  'settings.content.thread.active': 'క్రియాశీలమైనవి మాత్రమే',
  'settings.content.thread.all': 'అన్నీ',
  'settings.content.thread.hint':
    'థ్రెడ్‌లకు అదనపు API అభ్యర్థనలు అవసరం, కాబట్టి నెమ్మదిగా ఉంటుంది; ఫోరమ్ ఛానెల్‌లలోని థ్రెడ్‌లు విడిగా తీసుకురాబడతాయి',
  // settings.network
  'settings.network.title': 'నెట్‌వర్క్ & సమాంతరత',
  'settings.network.desc':
    'అభ్యర్థనల రేటు, సమాంతరతను నియంత్రిస్తుంది — మరీ ఎక్కువైతే Discord రేట్ పరిమితులు వర్తించవచ్చు.',
  'settings.network.rate': 'రేట్ పరిమితి విధానం',
  'settings.network.rate.optimal': 'ప్రామాణికం',
  'settings.network.rate.optimal.hint':
    'Discord ఇచ్చే ప్రతి రేట్-పరిమితి హెడర్‌ను పాటిస్తుంది (అత్యంత సురక్షితం, డిఫాల్ట్)',
  'settings.network.rate.burst': 'సడలింపు',
  'settings.network.rate.burst.hint':
    'యూజర్ టోకెన్‌లకు సూచనాత్మక పరిమితులను మాత్రమే పాటిస్తుంది; బాట్ టోకెన్‌లు పరిమితి లేకుండా నడుస్తాయి (429 వచ్చినా మళ్లీ ప్రయత్నిస్తుంది)',
  'settings.network.rate.disabled': 'దూకుడు',
  'settings.network.rate.disabled.hint':
    'రేట్ పరిమితులను పూర్తిగా విస్మరిస్తుంది — అత్యంత వేగం, కానీ 429 రావచ్చు',
  'settings.network.parallel': 'సమాంతర ఛానెల్‌లు',
  'settings.network.parallel.hint': 'ఒకేసారి ఎన్ని ఛానెల్‌లు ఎగుమతి అవ్వాలి, 1–16',
  'settings.network.proxy': 'ప్రాక్సీ',
  'settings.network.proxy.system': 'సిస్టమ్',
  'settings.network.proxy.none': 'ఏదీ లేదు',
  'settings.network.proxy.custom': 'అనుకూలం',
  'settings.network.proxy.hint.system':
    'డెస్క్‌టాప్ ప్రాక్సీ సెట్టింగ్‌లను, లేదా http_proxy, https_proxy ఎన్విరాన్‌మెంట్ వేరియబుల్స్‌ను ఉపయోగిస్తుంది',
  'settings.network.proxy.hint.none': 'ఏ ప్రాక్సీ లేకుండా నేరుగా కనెక్ట్ అవుతుంది',
  'settings.network.proxy.hint.custom':
    'ప్రతి అభ్యర్థన ఈ ప్రాక్సీ ద్వారా వెళ్తుంది; HTTPS దాని గుండా సొరంగంలా వెళ్తుంది',
  'settings.network.proxy.address': 'ప్రాక్సీ చిరునామా',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// లేదా socks5h:// (హోస్ట్ పేర్లను ప్రాక్సీ పరిష్కరిస్తుంది), తర్వాత హోస్ట్:పోర్ట్',
  'settings.network.proxy.invalid':
    'ఇది ప్రాక్సీ చిరునామా కాదు: http://, https://, socks5:// లేదా socks5h://తో ప్రారంభించి ఒక హోస్ట్‌ను ఇవ్వండి',
  'settings.network.proxy.username': 'వినియోగదారు పేరు',
  'settings.network.proxy.password': 'పాస్‌వర్డ్',
  'settings.network.proxy.credentials.hint':
    'ఐచ్ఛికం. పాస్‌వర్డ్ సిస్టమ్ కీరింగ్‌లో ఉంచబడుతుంది, సెట్టింగ్‌ల ఫైల్‌లో ఎప్పుడూ కాదు',
  // settings.advanced
  'settings.advanced.title': 'అధునాతనం',
  'settings.advanced.desc': 'డయాగ్నస్టిక్స్, పరిచయం.',
  'settings.advanced.summary': 'క్రియాశీల అధునాతన ఎంపికలు',
  'settings.advanced.diagnostics': 'నెట్‌వర్క్ డయాగ్నస్టిక్స్',
  'settings.advanced.check': 'కనెక్టివిటీని తనిఖీ చేయి',
  'settings.advanced.checking': 'తనిఖీ అవుతోంది…',
  'settings.advanced.logs': 'లాగ్ డైరెక్టరీని తెరువు',
  'settings.advanced.copy': 'డయాగ్నస్టిక్స్ కాపీ చేయి',
  'settings.advanced.copied': 'డయాగ్నస్టిక్స్ క్లిప్‌బోర్డ్‌కు కాపీ అయ్యాయి',
  'settings.advanced.copyFailed': 'కాపీ విఫలమైంది',
  'settings.advanced.connResult': 'కనెక్టివిటీ ఫలితాలు',
  'settings.advanced.connNote':
    'ఏదైనా Discord అంశంలో “నెట్‌వర్క్ అందుబాటులో లేదు” అని చూపిస్తే, ఈ కంప్యూటర్ Discordని చేరుకోలేకపోతోంది (ప్రాక్సీ / ఫైర్‌వాల్ / ప్రాంతీయ నిరోధం) — ఇది యాప్ సమస్య కాదు.',
  'settings.advanced.viaProxy': '{proxy} ద్వారా',
  // settings.about
  'settings.about.title': 'పరిచయం',
  'settings.about.desc': 'వెర్షన్ సమాచారం, తాజా బిల్డ్‌ను ఎలా పొందాలి.',
  'settings.about.version': 'ప్రస్తుత వెర్షన్',
  'settings.about.download': 'తాజా వెర్షన్‌ను పొందండి',
  'settings.about.download.btn': 'డౌన్‌లోడ్ పేజీకి వెళ్లు',
  'settings.about.download.hint':
    'ఆటో-అప్‌డేట్ అందుబాటులో లేకపోతే, డౌన్‌లోడ్ పేజీ నుండి తాజా బిల్డ్‌ను తీసుకోండి',
  'settings.about.downloadFailed': 'డౌన్‌లోడ్ పేజీని తెరవలేకపోయాం',
  'settings.about.update': 'అప్‌డేట్‌లు',
  'settings.about.update.btn': 'అప్‌డేట్‌ల కోసం తనిఖీ చేయి',
  'settings.about.update.hint': 'ప్రారంభంలో ఆటోమేటిక్‌గా తనిఖీ చేయబడుతుంది',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'ఫైల్ ఎంపికను తెరవలేకపోయాం',
  'settings.toast.cannotOpenLog': 'లాగ్ డైరెక్టరీని తెరవలేకపోయాం',
  'settings.toast.cannotOpenLogWhy':
    'లాగ్ ఫోల్డర్‌ను తెరవలేకపోయాం: {reason}. బదులుగా ఫైల్ మేనేజర్‌లో దాన్ని తెరవండి.',
  // help.faq
  'help.faq.title': 'తరచుగా అడిగే ప్రశ్నలు',
  'help.faq.desc': 'సమాధానం చూడటానికి ఒక ప్రశ్నను క్లిక్ చేయండి.',
  'help.faq.connect.q': 'నా Discord ఖాతాను ఎలా కనెక్ట్ చేయాలి?',
  'help.faq.connect.a':
    'పై కుడి మూలలోని ఖాతా చిప్‌ను క్లిక్ చేసి, డైలాగ్‌లో మీ టోకెన్‌ను పేస్ట్ చేయండి. యూజర్ టోకెన్‌లు, బాట్ టోకెన్‌లు వేర్వేరు చోట్ల నుండి వస్తాయి.\n\n' +
    'యూజర్ టోకెన్:\n' +
    '1. బ్రౌజర్‌లో Discord వెబ్ యాప్ తెరిచి సైన్ ఇన్ చేయండి\n' +
    '2. F12 నొక్కండి → Network ట్యాబ్ → పేజీని రీలోడ్ చేయండి\n' +
    '3. ఏదైనా /api/v9/ అభ్యర్థనను కనుగొని దాని authorization హెడర్ విలువను కాపీ చేయండి\n\n' +
    'బాట్ టోకెన్:\n' +
    '1. Discord Developer Portalలో ఒక అప్లికేషన్‌ను సృష్టించండి\n' +
    '2. Bot → Reset Token → కాపీ చేయండి (ఒక్కసారి మాత్రమే చూపబడుతుంది)\n' +
    '3. OAuth2 URL Generatorతో బాట్‌ను మీ సర్వర్‌కు ఆహ్వానించండి\n\n' +
    'Quillbox బ్రౌజర్ ఎక్స్‌టెన్షన్ దశలవారీగా మార్గనిర్దేశం చేస్తుంది: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'నా టోకెన్ సురక్షితమేనా?',
  'help.faq.token-safety.a':
    'టోకెన్ అంటే ముఖ్యంగా మీ లాగిన్ క్రెడెన్షియల్ — దాన్ని ఎవరితోనూ ఎప్పుడూ పంచుకోకండి.\n\n' +
    'ఈ యాప్ మీ టోకెన్‌ను Discord తప్ప మరే సర్వర్‌కూ పంపదు. సెట్టింగ్‌లు → Discord ఖాతాలో "టోకెన్‌ను గుర్తుంచుకో"ను ఆఫ్ చేస్తే, క్రెడెన్షియల్ ప్రస్తుత సెషన్ వరకే ఉంటుంది.\n\n' +
    'మీ టోకెన్ లీక్ అయిందని అనిపిస్తే, వెంటనే Discord → సెట్టింగ్‌లు → Devicesలో ఆ అనుమతిని తొలగించండి.',
  'help.faq.output-path.q': 'అవుట్‌పుట్ పాత్‌లో %C, %G అంటే ఏమిటి?',
  'help.faq.output-path.a':
    'ఇవి పాత్ టెంప్లేట్ వేరియబుల్స్, ఎగుమతి సమయంలో నిజమైన విలువలతో మార్చబడతాయి:\n\n' +
    '%C ఛానెల్ పేరు     %c ఛానెల్ ID     %T వర్గం పేరు     %t వర్గం ID\n' +
    '%G సర్వర్ పేరు     %g సర్వర్ ID     %P వర్గం స్థానం   %p ఛానెల్ స్థానం\n' +
    '%a ప్రారంభ తేదీ    %b ముగింపు తేదీ  %d ఈరోజు          %% అక్షరాలా %\n\n' +
    'అనేక ఛానెల్‌లను ఎగుమతి చేసేటప్పుడు పాత్ ఒక డైరెక్టరీ అయి ఉండాలి (ఎక్స్‌టెన్షన్ లేకుండా — ఫైల్ పేరును యాప్ సృష్టిస్తుంది) లేదా అందులో %C వంటి ఛానెల్‌వారీ వేరియబుల్ ఉండాలి — లేకపోతే అన్ని ఛానెల్‌లు ఒకే ఫైల్‌లో రాసి ఒకదాన్నొకటి ఓవర్‌రైట్ చేస్తాయి.',
  'help.faq.format.q': 'ఏ ఎగుమతి ఫార్మాట్‌లకు మద్దతు ఉంది?',
  'help.faq.format.a':
    'ఐదు ఫార్మాట్‌లు, Logwrightకి సరిగ్గా సరిపోయేవి:\n\n' +
    'Text           సాదా టెక్స్ట్, త్వరగా చదవడానికి ఉత్తమం\n' +
    'HTML (Dark)    ముదురు థీమ్ వెబ్ పేజీ, Markdown రెండరింగ్‌తో\n' +
    'HTML (Light)   లేత థీమ్ వెబ్ పేజీ\n' +
    'CSV            పట్టిక, Excel / Numbersకి అనుకూలం\n' +
    'JSON           నిర్మాణాత్మక డేటా, తదుపరి ప్రాసెసింగ్‌కు అనువైనది\n\n' +
    'ఎగుమతి చేసిన HTML నేరుగా బ్రౌజర్‌లో తెరుచుకుంటుంది; చిత్రాలు, ఎమోజీలు లోపలే చూపబడతాయి లేదా లింక్‌లుగా ఉంటాయి.',
  'help.faq.troubleshoot.q': 'ఎగుమతి విఫలమైతే ఏం చేయాలి?',
  'help.faq.troubleshoot.a':
    'వీటిని క్రమంగా తనిఖీ చేయండి:\n\n' +
    '1. టోకెన్ గడువు ముగిసిందా — కొత్తది కాపీ చేయండి\n' +
    '2. ఛానెల్‌ను చదవడానికి ఖాతాకు అనుమతి ఉందా — బాట్ టోకెన్‌ను ఆహ్వానించి యాక్సెస్ ఇవ్వాలి\n' +
    '3. సమయ పరిధి సరైనదేనా — ముగింపు సమయం ప్రారంభ సమయం తర్వాత ఉండాలి\n' +
    '4. డిస్క్‌లో తగినంత స్థలం ఉందా — మీడియా డౌన్‌లోడ్‌కు చాలా స్థలం కావాలి\n\n' +
    'అయినా విఫలమైతే, సెట్టింగ్‌లు → అధునాతనంలో "డయాగ్నస్టిక్స్ కాపీ చేయి" నొక్కి, ఫలితాన్ని మాకు పంపండి.',
  // help.token
  'help.token.title': 'మీ Discord టోకెన్‌ను పొందండి',
  'help.token.desc':
    'యూజర్ టోకెన్‌లు, బాట్ టోకెన్‌లను పొందే విధానాలు పూర్తిగా వేరు — మీకు కావలసినదాన్ని ఎంచుకోండి. టోకెన్‌ల జోలికే వెళ్లకూడదనుకుంటున్నారా? బ్రౌజర్ ఎక్స్‌టెన్షన్ టోకెన్ లేకుండానే ఎగుమతి చేస్తుంది.',
  'help.token.user.title': 'యూజర్ టోకెన్',
  'help.token.user.step1': 'బ్రౌజర్‌లో Discord వెబ్ యాప్ తెరిచి సైన్ ఇన్ చేయండి',
  'help.token.user.step2': 'F12 నొక్కండి → Network ట్యాబ్ → పేజీని రీలోడ్ చేయండి',
  'help.token.user.step3':
    'ఏదైనా /api/v9/ అభ్యర్థన నుండి authorization హెడర్‌ను కాపీ చేసి, ఖాతా డైలాగ్‌లో పేస్ట్ చేయండి',
  'help.token.bot.title': 'బాట్ టోకెన్',
  'help.token.bot.step1': 'Discord Developer Portalలో ఒక అప్లికేషన్‌ను సృష్టించండి',
  'help.token.bot.step2': 'Bot → Reset Token → కాపీ చేయండి (ఒక్కసారి మాత్రమే చూపబడుతుంది)',
  'help.token.bot.step3':
    'బాట్‌ను మీ సర్వర్‌కు ఆహ్వానించి, ఆపై టోకెన్‌ను ఖాతా డైలాగ్‌లో పేస్ట్ చేయండి',
  'help.token.btn': 'టోకెన్ లేకుండా ఎగుమతి చేయి (బ్రౌజర్ ఎక్స్‌టెన్షన్)',
  'help.token.note':
    'బ్రౌజర్ ఎక్స్‌టెన్షన్‌కు టోకెన్ అవసరం లేదు: మీరు ఇప్పటికే సైన్ ఇన్ అయిన Discord ట్యాబ్‌ను చదివి, అన్నింటినీ స్థానికంగా ఎగుమతి చేస్తుంది.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'ప్రారంభించడం',
  'help.start.desc': 'మీ మొదటి ఎగుమతికి మూడు దశలు.',
  'help.start.step1': 'మీ ఖాతాను కనెక్ట్ చేయండి',
  'help.start.step1d': 'పైన కుడివైపున ఉన్న ఖాతా చిప్‌ను క్లిక్ చేసి మీ Discord టోకెన్‌ను పేస్ట్ చేయండి',
  'help.start.step2': 'ఛానెల్‌లను ఎంచుకోండి',
  'help.start.step2d':
    'హోమ్‌లో ఛానెల్ కార్డ్‌ను క్లిక్ చేసి, ఒక సర్వర్‌ను ఎంచుకుని, ఛానెల్‌లను టిక్ చేయండి; సమయ పరిధికి ప్రీసెట్‌లు ఉన్నాయి',
  'help.start.step3': 'ఎగుమతి చేయండి',
  'help.start.step3d':
    'అవుట్‌పుట్ స్థానం, ఫార్మాట్‌ను నిర్ధారించి, ఎగుమతి చేయి నొక్కండి. వెంటనే ఫైల్‌ను చూడవచ్చు.',
  'help.start.link1': 'ఎలా కనెక్ట్ చేయాలి?',
  'help.start.link2': 'పాత్ వేరియబుల్స్',
  'help.start.link3': 'ఫార్మాట్‌ల పోలిక',
  // help.more
  'help.more.title': 'మరింత సహాయం కావాలా?',
  'help.more.desc': 'బగ్ కనిపించిందా లేదా కొత్త ఫీచర్ కావాలా? మాకు తెలియజేయండి.',
  'help.more.settings': 'సమస్య పరిష్కారానికి సెట్టింగ్‌లను తెరువు',
  'help.more.site': 'Quillbox వెబ్‌సైట్‌ను సందర్శించు',
  // footer
  'footer.poweredBy': 'Quillbox — ప్రొఫెషనల్ Discord టూల్ రూపకర్తలు. 👉 మరిన్ని టూల్స్ పొందండి',
  // app
  'app.autoConnect.failed': 'ఆటో-కనెక్ట్ విఫలమైంది: {error}',
  // settings.diag
  'settings.diag.failed': 'తనిఖీ విఫలమైంది',
  'settings.diag.tokenUnset': '(సెట్ చేయలేదు)',
  'settings.diag.rangeUnlimited': 'అపరిమితం',
  // update
  'update.available': 'వెర్షన్ {version} అందుబాటులో ఉంది',
  'update.install': 'అప్‌డేట్ చేయి',
  'update.downloading': 'అప్‌డేట్ డౌన్‌లోడ్ అవుతోంది…',
  'update.none': 'మీరు తాజా వెర్షన్‌లో ఉన్నారు',
  'update.checking': 'అప్‌డేట్‌ల కోసం తనిఖీ చేస్తోంది…',
  'update.failed': 'అప్‌డేట్ విఫలమైంది',
  'update.checkFailed': 'నవీకరణల కోసం తనిఖీ చేయలేకపోయాం: {reason}',
  'update.installedRestartLater': 'అప్‌డేట్ ఇన్‌స్టాల్ అయింది — ఎగుమతి పూర్తయ్యాక యాప్‌ను రీస్టార్ట్ చేయండి',
  'update.packageManager':
    'సిస్టమ్ ప్యాకేజీ మేనేజర్ ద్వారా ఇన్‌స్టాల్ చేయబడింది — Quillboxను దాని ద్వారానే అప్‌డేట్ చేయండి',
  // engine
  'account.emptyToken': 'టోకెన్‌ను నమోదు చేయండి.',
  'listing.serverUnreachable': 'సర్వర్ {id}ని చదవలేము: {message}',
  'listing.directMessagesUnreachable': 'నేరు సందేశాలను చదవలేము: {message}',
  'status.invalidToken': 'టోకెన్ చెల్లదు లేదా గడువు ముగిసింది.',
  'status.noAccess': 'ఈ వనరుకు యాక్సెస్ లేదు.',
  'status.notFound': 'కనుగొనబడలేదు.',
  'status.rateLimited': 'చాలా ఎక్కువ అభ్యర్థనలు: రేట్ పరిమితి వర్తించింది.',
  'status.serviceError': 'Discord సేవా లోపం ({status}).',
  'status.requestFailedWithDetail': 'అభ్యర్థన విఫలమైంది: {detail}',
  'status.requestFailed': 'అభ్యర్థన విఫలమైంది ({status}).',
  'discovery.channelUnreachable': 'ఛానెల్ {id}ని చదవలేము: {message}',
  'discovery.categoryOutsideServer': 'వర్గం {id} ఏ సర్వర్‌లోనూ లేదు, కాబట్టి విస్తరించలేము',
  'discovery.categoryWithoutChannels': 'వర్గం {name}లో ఎగుమతి చేయగల ఛానెల్ లేదు',
  'discovery.forumNotExportable':
    'ఫోరమ్ {name}ను నేరుగా ఎగుమతి చేయలేము (దాని పోస్ట్‌లను ఎగుమతి చేయడానికి థ్రెడ్‌లను చేర్చడం ఆన్ చేయండి)',
  'discovery.notAnId': '“{text}” ఛానెల్ ID కాదు, కాబట్టి వదిలివేయబడింది',
  'run.nothingToExport': 'ఎగుమతి చేయడానికి ఛానెల్ లేదు.',
  'run.channelWithoutMessages': '{channel}: సందేశాలు లేవు',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': '{channel} ఎగుమతి అవుతోంది',
  'run.retrying': 'కనెక్షన్ తెగిపోయింది, మళ్లీ ప్రయత్నిస్తోంది {attempt}/{max}',
  'run.retryingServerError': 'సేవా లోపం, మళ్లీ ప్రయత్నిస్తోంది {attempt}/{max}',
  'run.rateLimited': 'రేట్ పరిమితి, {seconds} సె వేచి ఉంది',
  'run.engineReturnedNothing': 'ఎగుమతి విఫలమైంది: ఇంజిన్ ఏమీ తిరిగి ఇవ్వలేదు',
  'run.outputPathMissing': 'ముందుగా అవుట్‌పుట్ పాత్‌ను సెట్ చేయండి.',
  'run.outputPathOverwrites':
    'అనేక ఛానెల్‌లను ఎగుమతి చేసేటప్పుడు అవుట్‌పుట్ పాత్ ఒక ఫోల్డర్ అయి ఉండాలి లేదా %C వంటి ఛానెల్ వేరియబుల్ కలిగి ఉండాలి; లేకపోతే ఛానెల్‌లు ఒకదాన్నొకటి ఓవర్‌రైట్ చేస్తాయి.',
  'run.mediaDownloadsFailed': {
    one: '{count} మీడియా ఫైల్ డౌన్‌లోడ్ కాలేదు; దాని లింక్ ఆన్‌లైన్ చిరునామాను సూచిస్తుంది: {files}',
    other: '{count} మీడియా ఫైల్‌లు డౌన్‌లోడ్ కాలేదు; వాటి లింక్‌లు ఆన్‌లైన్ చిరునామాను సూచిస్తాయి: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} మీడియా ఫైల్ డౌన్‌లోడ్ కాలేదు; దాని లింక్ ఆన్‌లైన్ చిరునామాను సూచిస్తుంది: {files} మరియు మరో {more}',
    other: '{count} మీడియా ఫైల్‌లు డౌన్‌లోడ్ కాలేదు; వాటి లింక్‌లు ఆన్‌లైన్ చిరునామాను సూచిస్తాయి: {files} మరియు మరో {more}',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} లుకప్ విఫలమైంది; సభ్యుల పేర్లు, రోల్ రంగులు, రియాక్ట్ చేసిన యూజర్లు లేదా ఆహ్వానాలు లేకపోవచ్చు',
    other: '{channel}: {count} లుకప్‌లు విఫలమయ్యాయి; సభ్యుల పేర్లు, రోల్ రంగులు, రియాక్ట్ చేసిన యూజర్లు లేదా ఆహ్వానాలు లేకపోవచ్చు',
  },
  'run.recordsSkipped': {
    one: '{channel}: సందేశం కాని (లేదా id లేని) {count} రికార్డు వదిలివేయబడింది',
    other: '{channel}: సందేశం కాని (లేదా id లేని) {count} రికార్డులు వదిలివేయబడ్డాయి',
  },
  'run.outputPathShared':
    '{channel}: ఈ ఎగుమతిలోని మరో ఛానెల్ కూడా అదే ఫైల్‌కు చేరుతుంది; ఇది {path}లో రాయబడుతోంది',
  'run.outputRenamed':
    '{channel}: ఈ పేరుతో ఒక ఫైల్ ఇప్పటికే ఉంది, అది అలాగే ఉంచబడుతుంది; ఈ ఎగుమతి {path}లో రాయబడుతోంది',
  'run.upToDate': '{channel}: తాజాగా ఉంది, కొత్తగా ఏమీ లేదు',
  'run.archiveMismatch':
    'ఈ ఫోల్డర్‌లోని ఆర్కైవ్ {option} {archived}తో రాయబడింది, కానీ ఈ ఎగుమతి {asked} అడుగుతోంది; అవే ఎంపికలను వాడండి, లేదా కొత్త ఆర్కైవ్ ప్రారంభించడానికి వేరే ఫోల్డర్‌లోకి ఎగుమతి చేయండి',
  'run.archiveBusy':
    'మరో ఎగుమతి {path}లోని ఆర్కైవ్‌ను అప్‌డేట్ చేస్తోంది; అది పూర్తయిన తర్వాత మళ్లీ ప్రయత్నించండి',
  'run.archiveUnreadable': 'ఆర్కైవ్ రికార్డ్ {path}ను చదవలేము: {message}',
  'run.archiveNeedsFolder':
    'ఆర్కైవ్‌ను అప్‌డేట్ చేయడానికి అవుట్‌పుట్ పాత్ ఒక ఫోల్డర్ లేదా టెంప్లేట్ అయి ఉండాలి',
  'run.archiveForwardOnly':
    'ఆర్కైవ్ అన్నిటికంటే పాత సందేశం నుండి మొదలై అప్‌డేట్ అవుతుంది: రివర్స్ క్రమాన్ని ఆఫ్ చేయండి',
  'job.timeError': 'ఎగుమతి సమయంలో లోపం.',
  'job.endBeforeStart': 'ముగింపు సమయం ప్రారంభ సమయం కంటే తర్వాత ఉండాలి.',
  'job.tokenRefused': 'ప్రామాణీకరణ టోకెన్ చెల్లదు.',
  'job.channelAccessMissing': 'ఈ ఛానెల్‌కు యాక్సెస్ లేదు.',
  'job.channelNotFound': 'ఇచ్చిన IDతో ఛానెల్ కనుగొనబడలేదు.',
  'job.channelInfoFailed': 'ఛానెల్ సమాచారాన్ని పొందలేకపోయాం',
  'job.apiError': 'Discord API లోపం: {status}',
  'job.pagingStalled':
    'సందేశ పేజీలు ముందుకు సాగలేదు: సేవ ఒక పేజీని పునరావృతం చేసింది లేదా వెనక్కి వెళ్లింది.',
  'job.exportFailed': 'ఎగుమతి విఫలమైంది',
  'job.exportFailedWithReason': 'ఎగుమతి విఫలమైంది: {reason}',
  'job.exportCancelled': 'ఎగుమతి రద్దు చేయబడింది.',
  'job.filterInvalid': 'చెల్లని ఫిల్టర్ ఎక్స్‌ప్రెషన్: {message}',
  'filter.unparsable': 'ఫిల్టర్ ఎక్స్‌ప్రెషన్‌ను ఇక్కడి నుండి చదవలేము: {message}',
  'file.createFolderFailed': 'ఫోల్డర్‌ను సృష్టించలేము ({path}): {message}',
  'file.writeFailed': 'ఫైల్‌ను రాయలేము ({path}): {message}',
  'file.downloadFailedStatus': 'డౌన్‌లోడ్ విఫలమైంది: HTTP {status}',
  'request.refusedHost': 'అభ్యర్థన తిరస్కరించబడింది, ఈ హోస్ట్‌కు అనుమతి లేదు: {url}',
  'request.badMethod': 'చెల్లని HTTP మెథడ్',
  'request.sendFailed': 'నెట్‌వర్క్ అభ్యర్థన విఫలమైంది: {message}',
  'request.bodyReadFailed': 'ప్రతిస్పందనను చదవడం విఫలమైంది: {message}',
  'request.bodyUndecodable': 'అభ్యర్థన బాడీని డీకోడ్ చేయలేము: {message}',
  'request.clientFailed': 'HTTP క్లయింట్‌ను సెటప్ చేయలేము: {message}',
  'request.proxyUnreachable': 'ప్రాక్సీ {proxy}ని చేరుకోలేకపోయాం: {message}',
  'request.proxyRefused': 'ప్రాక్సీ {proxy} అభ్యర్థనను తిరస్కరించింది: {message}',
  'request.proxyCredentials': 'ప్రాక్సీ {proxy} వేరే ఆధారాలను అడుగుతోంది: {message}',
  'diag.reachable': 'అందుబాటులో ఉంది (HTTP {status})',
  'diag.timedOut': 'సమయం ముగిసింది (నెట్‌వర్క్ అందుబాటులో లేదు)',
  'diag.refused': 'కనెక్షన్ తిరస్కరించబడింది (నెట్‌వర్క్ అందుబాటులో లేదు)',
  'file.writeRefusedNul': 'ఫైల్‌ను రాయలేము: మార్గంలో NUL అక్షరం ఉంది',
  'file.pathRefusedNul': 'చెల్లని మార్గం: దీనిలో NUL అక్షరం ఉంది',
  'file.listRefusedNul': 'ఫోల్డర్‌ను చదవలేము: మార్గంలో NUL అక్షరం ఉంది',
  'file.pathNotAbsolute': 'ఇది సంపూర్ణ మార్గం కాదు: {path}',
  'file.listFailed': 'ఫోల్డర్‌ను చదవలేము ({path}): {message}',
  'file.downloadFailed': 'డౌన్‌లోడ్ విఫలమైంది ({url}): {message}',
  'file.downloadReadFailed': 'డౌన్‌లోడ్ చేసిన కంటెంట్‌ను చదవలేము ({url}): {message}',
  'file.downloadFailedHttp': 'డౌన్‌లోడ్ విఫలమైంది ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'ఫోల్డర్‌ను తెరవలేము: {message}',
  'file.pickerTitle': 'ఎక్కడ సేవ్ చేయాలో ఎంచుకోండి',
  'file.pickerFailed': 'ఫైల్ ఎంపికను తెరవలేము: {message}',
  'settingsFile.readFailed': 'సెట్టింగ్‌లను చదవలేము: {message}',
  'settingsFile.parseFailed': 'సెట్టింగ్‌లను విశ్లేషించలేము: {message}',
  'settingsFile.writeFailed': 'సెట్టింగ్‌లను రాయలేము: {message}',
  'settingsFile.createFolderFailed': 'సెట్టింగ్‌ల ఫోల్డర్‌ను సృష్టించలేము: {message}',
  'command.notFound': '{name} ఆదేశం కనుగొనబడలేదు',
  'command.argsNotMap':
    '`{name}` ఆదేశానికి చెల్లని ఆర్గ్యుమెంట్‌లు: చెల్లని రకం: {kind}, ఒక ఆబ్జెక్ట్ ఆశించబడింది',
  'command.argMissing':
    '`{name}` ఆదేశానికి చెల్లని `{key}` ఆర్గ్యుమెంట్: {name} ఆదేశంలో అవసరమైన కీ {key} లేదు',
  'command.argWrongType':
    '`{name}` ఆదేశానికి చెల్లని `{key}` ఆర్గ్యుమెంట్: చెల్లని రకం: {kind}, {expected} ఆశించబడింది',
  'command.argInvalid': '`{name}` ఆదేశానికి చెల్లని `{key}` ఆర్గ్యుమెంట్: {problem}',
  'command.failed': '{name} ఆదేశం విఫలమైంది',
  'command.invalidCall': 'చెల్లని కాల్: {message}',
  'command.callNotText': 'చెల్లని కాల్: సందేశం ఒక కాల్ యొక్క JSON పాఠ్యం అయి ఉండాలి',
  'command.noName': 'చెల్లని కాల్: ఆదేశం పేరు లేదు',
  'window.closing': 'విండో మూసివేయబడుతోంది',
  'window.noPanel': 'ప్యానెల్‌ను చూపడానికి విండో లేదు',
  'serve.cannotListen': '127.0.0.1:{port} వద్ద వినలేము: {reason}',
  'engine.noExport': 'ఈ పేజీకి {id} ఎగుమతి లేదు',
  'engine.noAccount': 'ఈ పేజీలో కనెక్ట్ అయిన ఖాతా లేదు',
  'engine.unknownTokenType': 'తెలియని టోకెన్ రకం "{type}"',
  'engine.invalidRequest': 'చెల్లని ఎగుమతి అభ్యర్థన: {reason}',
  'updater.checkFailed': 'నవీకరణల తనిఖీ విఫలమైంది: {message}',
  'updater.failed': 'నవీకరణ విఫలమైంది: {message}',
  'updater.notFound': '{version} నవీకరణ కనుగొనబడలేదు',
  'updater.relaunchFailed': 'పునఃప్రారంభం విఫలమైంది',
  'updater.notWebAddress': 'ఇది వెబ్ చిరునామా కాదు: {url}',
  'description': '{description}',
};

export default te;
