// Hindi.
import type { Messages } from './en';

const hi: Messages = {
  // common
  'common.cancel': 'रद्द करें',
  'common.close': 'बंद करें',
  'common.browse': 'ब्राउज़ करें…',
  'common.edit': 'संपादित करें →',
  'common.browseFailed': 'फ़ाइल चयनकर्ता नहीं खुल सका',
  'common.exportFailed': 'एक्सपोर्ट विफल रहा',
  'common.pickOutputFile': 'आउटपुट फ़ाइल चुनें',
  'common.pickAssetsDir': 'मीडिया फ़ोल्डर चुनें',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'आउटपुट फ़ोल्डर चुनें',
  'common.browseFailedWhy': 'फ़ाइल चयनकर्ता नहीं खुल सका: {reason}। इसके बजाय फ़ील्ड में पथ लिखें।',
  // nav
  'nav.home': 'होम',
  'nav.help': 'सहायता',
  'nav.settings': 'सेटिंग्स',
  'nav.main': 'मुख्य नेविगेशन',
  // header
  'header.account': 'खाता: {value}',
  'header.account.title': 'खाता प्रबंधित करें',
  'header.account.connected': 'कनेक्ट नहीं है',
  'header.account.name': 'खाता',
  'header.help': 'सहायता',
  // home.empty
  'home.empty.title': 'Discord से कनेक्ट नहीं है',
  'home.empty.action': 'खाता कनेक्ट करें',
  'home.empty.desc':
    'ऊपर दाईं ओर खाता चिप पर क्लिक करें, कनेक्ट करने के लिए अपना टोकन पेस्ट करें और एक्सपोर्ट शुरू करें।',
  // home.channel
  'home.channel.none': 'कोई चैनल नहीं चुना गया',
  'home.channel.manual': {
    one: '{count} चैनल मैन्युअल रूप से दिया गया',
    other: '{count} चैनल मैन्युअल रूप से दिए गए',
  },
  'home.channel.manualIds': {
    one: '{count} चैनल ID मैन्युअल रूप से दी गई',
    other: '{count} चैनल ID मैन्युअल रूप से दी गईं',
  },
  'home.channel.pick': 'एक्सपोर्ट करने के लिए चैनल चुनने हेतु क्लिक करें',
  'home.channel.extra': ' + {count} मैन्युअल',
  'home.channel.multi': {
    one: '{count} चैनल चुना गया{extra} · समानांतर एक्सपोर्ट',
    other: '{count} चैनल चुने गए{extra} · समानांतर एक्सपोर्ट',
  },
  // home.range
  'home.range.label': '⏱ समय सीमा',
  'home.range.presets': 'समय सीमा प्रीसेट',
  'home.range.1d': 'पिछले 24 घंटे',
  'home.range.7d': 'पिछले 7 दिन',
  'home.range.30d': 'पिछले 30 दिन',
  'home.range.month': 'यह महीना',
  'home.range.year': 'यह वर्ष',
  'home.range.all': 'पूरा इतिहास',
  'home.range.custom': 'कस्टम',
  'home.range.start': 'से',
  'home.range.end': 'तक',
  'home.range.startDate': 'आरंभ तिथि',
  'home.range.startTime': 'आरंभ समय',
  'home.range.endDate': 'अंतिम तिथि',
  'home.range.endTime': 'अंतिम समय',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 आउटपुट स्थान',
  'home.output.vars': 'टेम्पलेट वेरिएबल',
  'home.output.vars.title': 'पाथ टेम्पलेट वेरिएबल दिखाएँ',
  'home.output.path': 'आउटपुट पाथ',
  'home.output.remember': 'याद रखें',
  'home.output.modeDir':
    'डायरेक्टरी मोड: हर चैनल अपनी अलग फ़ाइल में सहेजा जाता है, जिसका नाम अपने-आप रखा जाता है।',
  'home.output.modeFile': 'फ़ाइल मोड: पाथ जैसा है वैसा ही उपयोग होता है; %C / %G हर चैनल के लिए बदले जाते हैं।',
  'home.output.update': 'इस फ़ोल्डर का आर्काइव अपडेट करें',
  'home.output.updateHint':
    'इस फ़ोल्डर में पहले से मौजूद आख़िरी संदेश के बाद के संदेश ही, पिछली फ़ाइलों के पास नई फ़ाइलों में एक्सपोर्ट करता है। आर्काइव होने के बाद संपादित या हटाए गए संदेश जैसे थे वैसे ही रहते हैं।',
  'home.output.vars.hint': 'कर्सर पर डालने के लिए किसी वेरिएबल पर क्लिक करें',
  'home.output.vars.collapse': 'समेटें',
  'home.output.vars.ruleTitle': 'नियम',
  'home.output.vars.rule':
    'कई चैनल एक्सपोर्ट करते समय पाथ एक <strong>डायरेक्टरी</strong> हो सकता है (बिना एक्सटेंशन — ऐप फ़ाइल का नाम बनाता है), या उसमें <strong>%C</strong> जैसे वेरिएबल हो सकते हैं (हर चैनल के लिए एक फ़ाइल)। बिना वेरिएबल वाले स्थिर फ़ाइल नाम से चैनल एक-दूसरे को ओवरराइट कर देंगे।',
  'home.output.var.channelName': 'चैनल का नाम',
  'home.output.var.channelId': 'चैनल ID',
  'home.output.var.categoryName': 'श्रेणी का नाम',
  'home.output.var.categoryId': 'श्रेणी ID',
  'home.output.var.guildName': 'सर्वर का नाम',
  'home.output.var.guildId': 'सर्वर ID',
  'home.output.var.categoryPos': 'श्रेणी का स्थान',
  'home.output.var.channelPos': 'चैनल का स्थान',
  'home.output.var.date': 'तिथि',
  'home.output.var.startDate': 'आरंभ तिथि',
  'home.output.var.endDate': 'अंतिम तिथि',
  'home.output.var.literal': 'अक्षरशः %',
  // home.format
  'home.format.label': '📄 फ़ॉर्मेट',
  'home.format.group': 'एक्सपोर्ट फ़ॉर्मेट',
  // home.export
  'home.export.button': 'एक्सपोर्ट करें',
  'home.export.running': 'एक्सपोर्ट हो रहा है…',
  'home.export.needAccount': 'पहले अपना Discord खाता कनेक्ट करें',
  'home.export.needChannel': 'पहले एक्सपोर्ट करने के लिए चैनल चुनें',
  'home.export.done': {
    one: '✓ एक्सपोर्ट पूरा · {count} संदेश लिखा गया',
    other: '✓ एक्सपोर्ट पूरा · {count} संदेश लिखे गए',
  },
  'home.export.cancelledDone': {
    one: '⏹ एक्सपोर्ट रद्द हुआ · {count} संदेश लिखा गया',
    other: '⏹ एक्सपोर्ट रद्द हुआ · {count} संदेश लिखे गए',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count} नया संदेश जोड़ा गया',
    other: '{channel}: {count} नए संदेश जोड़े गए',
  },
  'home.export.channelUpToDate': '{channel}: अप-टू-डेट',
  'home.export.locate': 'फ़ाइल दिखाएँ',
  'home.export.openFolder': 'संबंधित फ़ोल्डर खोलें',
  'home.export.failed': {
    one: '{count} चैनल का एक्सपोर्ट विफल रहा',
    other: '{count} चैनलों का एक्सपोर्ट विफल रहा',
  },
  'home.export.warnings': {
    one: '{count} चेतावनी',
    other: '{count} चेतावनियाँ',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'एक्सपोर्ट हो रहा है',
  'home.export.cancel': 'एक्सपोर्ट रद्द करें',
  'home.export.cancelling': 'रद्द किया जा रहा है…',
  'home.export.wait.rateLimit': 'सेवा की दर सीमा की प्रतीक्षा · {seconds} से.',
  'home.export.wait.serverError': 'सेवा त्रुटि, फिर से प्रयास {attempt}/{max} · {seconds} से.',
  'home.export.wait.lostConnection': 'कनेक्शन टूटा, फिर से प्रयास {attempt}/{max} · {seconds} से.',
  'home.export.running.channels': 'निर्यात हो रहे चैनल',
  'home.export.notWritten': 'नहीं लिखे गए: {channels}',
  // home.toast
  'home.toast.connectFirst': 'पहले अपना Discord खाता कनेक्ट करें',
  'home.toast.badRange': 'समय सीमा का फ़ॉर्मेट अमान्य है',
  'home.toast.cannotOpenFolder': 'फ़ोल्डर नहीं खुल सका',
  'home.toast.cannotLocate': 'फ़ाइल नहीं दिखाई जा सकी',
  'home.toast.cannotLocateWhy':
    'फ़ाइल नहीं दिखाई जा सकी: {reason}। दिखाए गए पथ से इसे स्वयं खोलें।',
  'home.toast.cannotOpenFolderWhy':
    'फ़ोल्डर नहीं खुल सका: {reason}। दिखाए गए पथ से इसे स्वयं खोलें।',
  'home.toast.pathFixed':
    'बिना वेरिएबल वाला स्थिर फ़ाइल नाम — चैनल एक-दूसरे को ओवरराइट कर देंगे',
  'home.toast.range.startDate': 'आरंभ तिथि YYYY/MM/DD फ़ॉर्मेट में होनी चाहिए',
  'home.toast.range.endDate': 'अंतिम तिथि YYYY/MM/DD फ़ॉर्मेट में होनी चाहिए',
  'home.toast.range.startTime': 'आरंभ समय HH:mm:ss फ़ॉर्मेट में होना चाहिए',
  'home.toast.range.endTime': 'अंतिम समय HH:mm:ss फ़ॉर्मेट में होना चाहिए',
  'home.toast.range.missingEnd': 'कृपया अंतिम समय भरें',
  'home.toast.range.startAfterEnd': 'आरंभ समय अंतिम समय के बाद का नहीं हो सकता',
  'home.toast.channelsFailed': {
    one: '{count} चैनल का एक्सपोर्ट विफल रहा',
    other: '{count} चैनलों का एक्सपोर्ट विफल रहा',
  },
  'home.toast.done': {
    one: 'एक्सपोर्ट पूरा: {count} फ़ाइल',
    other: 'एक्सपोर्ट पूरा: {count} फ़ाइलें',
  },
  'home.toast.cancelled': 'एक्सपोर्ट रद्द हुआ: पूरे हो चुके चैनलों की फ़ाइलें रखी गई हैं',
  // home.adv
  'home.adv.partitionCount': {
    one: 'हर {count} संदेश पर विभाजन',
    other: 'हर {count} संदेश पर विभाजन',
  },
  'home.adv.partitionSize': 'विभाजन {value}',
  'home.adv.filter': 'फ़िल्टर नियम',
  'home.adv.reverse': 'उल्टा क्रम',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'मीडिया डाउनलोड करें',
  'home.adv.reuse': 'मीडिया पुनः उपयोग करें',
  'home.adv.locale': 'लोकेल {value}',
  'home.adv.utc': 'UTC में बदलें',
  'home.adv.thread': 'थ्रेड {value}',
  'home.adv.assetsDir': 'कस्टम मीडिया डायरेक्टरी',
  'home.adv.none': 'कोई नहीं',
  // account
  'account.title': 'Discord खाता',
  'account.tab.user': 'यूज़र टोकन',
  'account.tab.bot': 'बॉट टोकन',
  'account.token.placeholder': 'टोकन पेस्ट करें',
  'account.token.hint.user':
    'यूज़र टोकन से आपके जुड़े हुए हर सर्वर को पढ़ा जा सकता है (Discord की सेवा शर्तों के अधीन)।',
  'account.token.hint.bot':
    'बॉट टोकन केवल उन्हीं सर्वरों को पढ़ सकता है जिनके लिए उसे अधिकृत किया गया है; इसे सर्वर एडमिन सेट करता है।',
  'account.token.help.title': 'टोकन पाना नहीं आता?',
  'account.token.user.steps':
    '<b>यूज़र टोकन</b>\n' +
    '1. ब्राउज़र में <a href="https://discord.com/app">Discord वेब ऐप</a> खोलें और साइन इन करें\n' +
    '2. <b>F12</b> दबाएँ, <b>Network</b> टैब पर जाएँ और पेज रीलोड करें\n' +
    '3. <code>/api/v9/…</code> के किसी भी अनुरोध पर क्लिक करें, <b>Request Headers</b> खोलें और <code>authorization</code> का मान कॉपी करें',
  'account.token.bot.steps':
    '<b>बॉट टोकन</b>\n' +
    '1. <a href="https://discord.com/developers/applications">Discord Developer Portal</a> खोलें और कोई एप्लिकेशन बनाएँ या चुनें\n' +
    '2. <b>Bot</b> → <b>Reset Token</b> पर जाएँ और टोकन कॉपी करें (यह केवल एक बार दिखाया जाता है)\n' +
    '3. <b>Message Content Intent</b> चालू करें, फिर <b>OAuth2 URL Generator</b> से बॉट को आमंत्रित करें (scope <code>bot</code>; अनुमतियाँ View Channels और Read Message History)',
  'account.token.help.desc':
    'Quillbox ब्राउज़र एक्सटेंशन को किसी टोकन की ज़रूरत नहीं: यह उसी Discord टैब से सीधे एक्सपोर्ट करता है जिसमें आप साइन इन हैं, पूरी तरह आपके कंप्यूटर पर।',
  'account.token.help.btn': 'बिना टोकन के एक्सपोर्ट करें (ब्राउज़र एक्सटेंशन)',
  'account.error.empty': 'कृपया टोकन दर्ज करें',
  'account.error.invalid': 'अमान्य टोकन',
  'account.ok.connected': 'कनेक्ट हो गया: {name}',
  'account.ok.disconnected': 'डिस्कनेक्ट हो गया',
  'account.connected.current': 'वर्तमान खाता:',
  'account.connected.loaded': '{guilds} · {channels} लोड हुए',
  'account.connected.serverCount': {
    one: '{count} सर्वर',
    other: '{count} सर्वर',
  },
  'account.connected.channelCount': {
    one: '{count} चैनल',
    other: '{count} चैनल',
  },
  'account.connected.disconnect': 'डिस्कनेक्ट करें',
  'account.connect': 'कनेक्ट करें',
  'account.connecting': 'कनेक्ट हो रहा है…',
  'account.close': 'बंद करें',
  // drawer
  'drawer.aria': 'एक्सपोर्ट करने के लिए चैनल चुनें',
  'snackbar.region': 'सूचनाएँ',
  'drawer.step1.title': 'सर्वर चुनें',
  'drawer.step1.selected': {
    one: '{count} चैनल चुना गया',
    other: '{count} चैनल चुने गए',
  },
  'drawer.step1.search': 'सर्वर खोजें…',
  'drawer.step1.noMatch': 'कोई मेल खाता सर्वर नहीं',
  'drawer.step1.empty': 'कोई सर्वर उपलब्ध नहीं',
  'drawer.step1.channelCount': {
    one: '{count} चैनल',
    other: '{count} चैनल',
  },
  'drawer.step1.tip': 'पहले एक सर्वर चुनें, फिर उसमें चैनल चुनें।',
  'drawer.step1.done': 'हो गया ({count})',
  'drawer.step2.back': 'सर्वर सूची पर वापस',
  'drawer.step2.title': 'चैनल',
  'drawer.step2.selected': {
    one: '{count} चुना गया',
    other: '{count} चुने गए',
  },
  'drawer.step2.search': 'चैनल खोजें…',
  'drawer.step2.noMatch': 'कोई मेल खाता चैनल नहीं',
  'drawer.step2.empty': 'इस सर्वर में दिखाने के लिए कोई चैनल नहीं',
  'drawer.step2.forum': '(फ़ोरम, एक्सपोर्ट नहीं हो सकता)',
  'drawer.step2.tip': {
    one: '{name} · इस सर्वर में {count} चुना गया',
    other: '{name} · इस सर्वर में {count} चुने गए',
  },
  'drawer.step2.total': {
    one: 'कुल {count} चैनल चुना गया',
    other: 'कुल {count} चैनल चुने गए',
  },
  'drawer.selectAll': 'सभी चुनें',
  'drawer.deselectAll': 'सभी का चयन हटाएँ',
  'drawer.selectAllOf': '{name} में सभी चुनें',
  'drawer.dm': 'डायरेक्ट मैसेज',
  // date
  'date.picker': 'तिथि चुनें',
  'date.prevMonth': 'पिछला महीना',
  'date.nextMonth': 'अगला महीना',
  'date.hint': 'तिथि चुनें',
  'date.hintRange': 'अंत के लिए दूसरी तिथि चुनें',
  'date.hintTime': 'तिथि और समय चुनें',
  'date.today': 'आज',
  'date.now': 'अभी',
  'date.hour': 'घं',
  'date.minute': 'मि',
  'date.second': 'सें',
  'date.aria': 'तिथि चयनकर्ता',
  'date.timePicker': 'संपादित करने के लिए समय चुनें',
  'date.label.time': 'समय',
  'date.label.hour': 'घंटा',
  'date.label.minute': 'मिनट',
  'date.label.second': 'सेकंड',
  'date.label.start': 'आरंभ',
  'date.label.end': 'अंत',
  'date.label.startTime': 'आरंभ समय',
  'date.label.endTime': 'अंतिम समय',
  'date.week.0': 'सोम',
  'date.week.1': 'मंगल',
  'date.week.2': 'बुध',
  'date.week.3': 'गुरु',
  'date.week.4': 'शुक्र',
  'date.week.5': 'शनि',
  'date.week.6': 'रवि',
  // settings.account
  'settings.account.title': 'Discord खाता',
  'settings.account.desc':
    'टोकन का उपयोग चैनल और संदेश पढ़ने के लिए होता है। इसे इस कंप्यूटर पर सहेजना है या नहीं, यह आपकी पसंद है।',
  'settings.account.status': 'कनेक्शन स्थिति',
  'settings.account.connected': '● कनेक्टेड · {name}',
  'settings.account.disconnected': '○ कनेक्ट नहीं है',
  'settings.account.tokenType': 'टोकन का प्रकार',
  'settings.account.tokenType.hint.user': 'आपके जुड़े हुए हर सर्वर को पढ़ सकता है',
  'settings.account.tokenType.hint.bot': 'केवल अधिकृत सर्वरों को पढ़ सकता है',
  'settings.account.remember': 'टोकन याद रखें',
  'settings.account.remember.hint': 'बंद होने पर यह केवल इस सत्र के लिए रखा जाता है',
  'settings.account.actions': 'कार्रवाइयाँ',
  'settings.account.change': 'खाता बदलें',
  'settings.account.clear': 'क्रेडेंशियल साफ़ करें',
  'settings.account.cleared': 'स्थानीय क्रेडेंशियल साफ़ कर दिए गए',
  // settings.export
  'settings.export.title': 'एक्सपोर्ट सेटिंग्स',
  'settings.export.desc':
    'ये Logwright के CLI स्विच से मेल खाती हैं। होम पर आप चैनल, समय और फ़ॉर्मेट जल्दी बदल सकते हैं; बाकी सब यहाँ है।',
  // settings.scope
  'settings.scope.title': 'दायरा',
  'settings.scope.desc': 'एक्सपोर्ट करने के लिए चैनल और थ्रेड चुनें',
  'settings.scope.label': 'एक्सपोर्ट का दायरा',
  'settings.scope.hint':
    'होम पर चैनल कार्ड पर क्लिक करें, एक सर्वर चुनें, फिर उसमें चैनल चुनें। संख्या यहाँ दिखाई जाती है।',
  'settings.scope.selected': 'चुने गए चैनल',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'चुनें →',
  'settings.scope.manual': 'मैन्युअल ID',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'ऊपर चुने गए चैनलों का उपयोग करने के लिए खाली छोड़ें। <b>श्रेणी ID</b> उस श्रेणी के सभी चैनलों में फैल जाती है; कई ID को कॉमा से अलग करें।',
  'settings.scope.manual.notIds': {
    one: '{text} चैनल ID नहीं है',
    other: '{text} चैनल ID नहीं हैं',
  },
  // settings.output
  'settings.output.title': 'आउटपुट',
  'settings.output.desc': 'आउटपुट पाथ · विभाजन · फ़ॉर्मेट',
  'settings.output.path': 'डिफ़ॉल्ट आउटपुट पाथ',
  'settings.output.path.hint':
    'आउटपुट फ़ाइल या डायरेक्टरी का पाथ। डायरेक्टरी देने पर फ़ाइल नाम अपने-आप बनते हैं। टेम्पलेट वेरिएबल:',
  'settings.output.partition': 'विभाजन',
  'settings.output.partition.none': 'कोई नहीं',
  'settings.output.partition.count': 'संदेशों की संख्या से',
  'settings.output.partition.size': 'फ़ाइल आकार से',
  'settings.output.partition.hint':
    'आकार के लिए 10mb / 500kb जैसी इकाइयाँ लिखें; संख्या के लिए केवल अंक लिखें।',
  'settings.output.format': 'डिफ़ॉल्ट फ़ॉर्मेट',
  'settings.output.format.hint':
    'होम पर बदला गया फ़ॉर्मेट इस डिफ़ॉल्ट की जगह लेता है; अगली बार ऐप खोलने पर फिर यही डिफ़ॉल्ट लागू होता है।',
  // settings.filter
  'settings.filter.title': 'फ़िल्टर',
  'settings.filter.desc': 'संदेश फ़िल्टर और क्रम',
  'settings.filter.label': 'संदेश फ़िल्टर',
  'settings.filter.placeholder': 'खाली = कोई फ़िल्टर नहीं',
  'settings.filter.hint':
    'Logwright के संदेश फ़िल्टर का सिंटैक्स उपयोग करता है: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> और <code>has:</code>, जहाँ <code>has:</code> के साथ link, embed, file, video, image, sound, pin या invite लिखा जा सकता है।',
  'settings.filter.cheat': 'त्वरित संदर्भ',
  'settings.filter.cheat1': 'केवल चित्र पोस्ट करने वाले लोग',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'बॉट को बाहर रखें',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'अटैचमेंट या लिंक वाले',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'समूह बनाना',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'उद्धृत वाक्यांश',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'उल्टा क्रम',
  'settings.filter.reverse.hint': 'सबसे नए संदेश पहले',
  'settings.filter.markdown': 'Markdown के रूप में फ़ॉर्मेट करें',
  // settings.media
  'settings.media.title': 'मीडिया',
  'settings.media.desc': 'अटैचमेंट डाउनलोड और पुनः उपयोग',
  'settings.media.download': 'मीडिया डाउनलोड करें',
  'settings.media.download.hint': 'चैट में मौजूद चित्र और अटैचमेंट स्थानीय रूप से डाउनलोड होते हैं',
  'settings.media.reuse': 'मीडिया पुनः उपयोग करें',
  'settings.media.dir': 'मीडिया डायरेक्टरी',
  'settings.media.dir.placeholder': 'खाली = आउटपुट पाथ से तय',
  'settings.media.reuse.hint.on': 'पहले से डाउनलोड की गई फ़ाइलें दोबारा नहीं मँगाई जातीं',
  'settings.media.reuse.hint.off': 'पहले "मीडिया डाउनलोड करें" चालू करें',
  'settings.media.reuse.needDownload': 'पहले "मीडिया डाउनलोड करें" चालू करें',
  // settings.ui
  'settings.ui.title': 'इंटरफ़ेस और रूप',
  'settings.ui.desc': 'केवल प्रदर्शन की सेटिंग्स; इनका एक्सपोर्ट की सामग्री पर कोई असर नहीं होता।',
  'settings.ui.theme': 'थीम',
  'settings.ui.theme.light': 'हल्की',
  'settings.ui.theme.dark': 'गहरी',
  'settings.ui.theme.system': 'सिस्टम के अनुसार',
  'settings.ui.language': 'इंटरफ़ेस भाषा',
  'settings.ui.language.system': 'सिस्टम के अनुसार',
  'settings.ui.language.hint':
    'सिस्टम की भाषा बदलने पर यह भी बदलती है; भाषा का पता न चलने पर English उपयोग होती है।',
  // settings.content
  'settings.content.title': 'सामग्री और समय क्षेत्र',
  'settings.content.desc':
    'एक्सपोर्ट की गई फ़ाइलों में समय और सामग्री कैसे दिखें, यह तय करता है — इंटरफ़ेस भाषा से अलग।',
  'settings.content.locale': 'लोकेल',
  'settings.content.locale.system': 'सिस्टम के अनुसार',
  'settings.content.locale.hint': 'एक्सपोर्ट की गई फ़ाइलों में तिथि / संख्या के फ़ॉर्मेट को प्रभावित करता है',
  'settings.content.utc': 'UTC में बदलें',
  'settings.content.utc.hint': 'सभी समय UTC में बदलें',
  'settings.content.thread': 'थ्रेड शामिल करें',
  'settings.content.thread.none': 'कोई नहीं',
  'settings.content.thread.active': 'केवल सक्रिय',
  'settings.content.thread.all': 'सभी',
  'settings.content.thread.hint':
    'थ्रेड के लिए अतिरिक्त API अनुरोध लगते हैं और यह धीमा है; फ़ोरम चैनलों के थ्रेड अलग से लाए जाते हैं',
  // settings.network
  'settings.network.title': 'नेटवर्क और समानांतरता',
  'settings.network.desc':
    'अनुरोध की दर और समानांतरता नियंत्रित करता है — बहुत अधिक होने पर Discord की रेट लिमिट लग सकती है।',
  'settings.network.rate': 'रेट लिमिट नीति',
  'settings.network.rate.optimal': 'मानक',
  'settings.network.rate.optimal.hint':
    'Discord द्वारा लौटाए गए हर रेट-लिमिट हेडर का पालन करता है (सबसे सुरक्षित, डिफ़ॉल्ट)',
  'settings.network.rate.burst': 'ढीली',
  'settings.network.rate.burst.hint':
    'केवल यूज़र टोकन के लिए सलाहकारी सीमाओं का पालन करता है; बॉट टोकन बिना रोक चलते हैं (429 पर फिर भी दोबारा प्रयास)',
  'settings.network.rate.disabled': 'आक्रामक',
  'settings.network.rate.disabled.hint':
    'रेट लिमिट को पूरी तरह अनदेखा करता है — सबसे तेज़, पर 429 आ सकता है',
  'settings.network.parallel': 'समानांतर चैनल',
  'settings.network.parallel.hint': 'एक साथ कितने चैनल एक्सपोर्ट हों, 1–16',
  'settings.network.proxy': 'प्रॉक्सी',
  'settings.network.proxy.system': 'सिस्टम',
  'settings.network.proxy.none': 'कोई नहीं',
  'settings.network.proxy.custom': 'कस्टम',
  'settings.network.proxy.hint.system':
    'डेस्कटॉप की प्रॉक्सी सेटिंग्स, या http_proxy और https_proxy एनवायरनमेंट वेरिएबल का उपयोग करता है',
  'settings.network.proxy.hint.none': 'बिना प्रॉक्सी के सीधे कनेक्ट करता है',
  'settings.network.proxy.hint.custom':
    'हर अनुरोध इसी प्रॉक्सी से होकर जाता है; HTTPS इसमें से सुरंग की तरह गुज़रता है',
  'settings.network.proxy.address': 'प्रॉक्सी का पता',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// या socks5h:// (होस्ट नाम प्रॉक्सी हल करता है), फिर होस्ट:पोर्ट',
  'settings.network.proxy.invalid':
    'यह प्रॉक्सी का पता नहीं है: http://, https://, socks5:// या socks5h:// से शुरू करें और होस्ट बताएँ',
  'settings.network.proxy.username': 'उपयोगकर्ता नाम',
  'settings.network.proxy.password': 'पासवर्ड',
  'settings.network.proxy.credentials.hint':
    'वैकल्पिक। पासवर्ड सिस्टम की कीरिंग में रखा जाता है, सेटिंग्स फ़ाइल में कभी नहीं',
  // settings.advanced
  'settings.advanced.title': 'उन्नत',
  'settings.advanced.desc': 'निदान और परिचय।',
  'settings.advanced.summary': 'सक्रिय उन्नत विकल्प',
  'settings.advanced.diagnostics': 'नेटवर्क निदान',
  'settings.advanced.check': 'कनेक्टिविटी जाँचें',
  'settings.advanced.checking': 'जाँच हो रही है…',
  'settings.advanced.logs': 'लॉग डायरेक्टरी खोलें',
  'settings.advanced.copy': 'निदान कॉपी करें',
  'settings.advanced.copied': 'निदान क्लिपबोर्ड पर कॉपी हो गया',
  'settings.advanced.copyFailed': 'कॉपी विफल रहा',
  'settings.advanced.connResult': 'कनेक्टिविटी परिणाम',
  'settings.advanced.connNote':
    'अगर किसी Discord प्रविष्टि पर “नेटवर्क उपलब्ध नहीं” दिखे, तो यह कंप्यूटर Discord तक नहीं पहुँच पा रहा (प्रॉक्सी / फ़ायरवॉल / क्षेत्रीय रोक) — यह ऐप की समस्या नहीं है।',
  'settings.advanced.viaProxy': '{proxy} के ज़रिए',
  // settings.about
  'settings.about.title': 'परिचय',
  'settings.about.desc': 'संस्करण की जानकारी और नवीनतम बिल्ड पाने का तरीका।',
  'settings.about.version': 'वर्तमान संस्करण',
  'settings.about.download': 'नवीनतम संस्करण पाएँ',
  'settings.about.download.btn': 'डाउनलोड पेज पर जाएँ',
  'settings.about.download.hint':
    'अगर ऑटो-अपडेट उपलब्ध नहीं है, तो डाउनलोड पेज से नवीनतम बिल्ड लें',
  'settings.about.downloadFailed': 'डाउनलोड पेज नहीं खुल सका',
  'settings.about.update': 'अपडेट',
  'settings.about.update.btn': 'अपडेट जाँचें',
  'settings.about.update.hint': 'शुरू होने पर अपने-आप जाँचा जाता है',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'फ़ाइल चयनकर्ता नहीं खुल सका',
  'settings.toast.cannotOpenLog': 'लॉग डायरेक्टरी नहीं खुल सकी',
  'settings.toast.cannotOpenLogWhy':
    'लॉग फ़ोल्डर नहीं खुल सका: {reason}। इसके बजाय उसे अपने फ़ाइल मैनेजर में खोलें।',
  // help.faq
  'help.faq.title': 'अक्सर पूछे जाने वाले प्रश्न',
  'help.faq.desc': 'उत्तर देखने के लिए किसी प्रश्न पर क्लिक करें।',
  'help.faq.connect.q': 'मैं अपना Discord खाता कैसे कनेक्ट करूँ?',
  'help.faq.connect.a':
    'ऊपर दाएँ कोने में खाता चिप पर क्लिक करें और डायलॉग में अपना टोकन पेस्ट करें। यूज़र टोकन और बॉट टोकन अलग-अलग जगह से मिलते हैं।\n\n' +
    'यूज़र टोकन:\n' +
    '1. ब्राउज़र में Discord वेब ऐप खोलें और साइन इन करें\n' +
    '2. F12 दबाएँ → Network टैब → पेज रीलोड करें\n' +
    '3. कोई भी /api/v9/ अनुरोध ढूँढें और उसके authorization हेडर का मान कॉपी करें\n\n' +
    'बॉट टोकन:\n' +
    '1. Discord Developer Portal में एक एप्लिकेशन बनाएँ\n' +
    '2. Bot → Reset Token → उसे कॉपी करें (केवल एक बार दिखता है)\n' +
    '3. OAuth2 URL Generator से बॉट को अपने सर्वर में आमंत्रित करें\n\n' +
    'Quillbox ब्राउज़र एक्सटेंशन आपको हर चरण में मार्गदर्शन देता है: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'क्या मेरा टोकन सुरक्षित है?',
  'help.faq.token-safety.a':
    'टोकन असल में आपका लॉगिन क्रेडेंशियल है — इसे कभी किसी के साथ साझा न करें।\n\n' +
    'यह ऐप आपका टोकन Discord के अलावा किसी भी सर्वर पर नहीं भेजता। सेटिंग्स → Discord खाता में "टोकन याद रखें" बंद करें, ताकि क्रेडेंशियल केवल वर्तमान सत्र तक रहे।\n\n' +
    'अगर आपको लगता है कि टोकन लीक हो गया है, तो तुरंत Discord → सेटिंग्स → Devices में उसकी अनुमति हटाएँ।',
  'help.faq.output-path.q': 'आउटपुट पाथ में %C और %G का क्या अर्थ है?',
  'help.faq.output-path.a':
    'ये पाथ टेम्पलेट वेरिएबल हैं, जो एक्सपोर्ट के समय असली मानों से बदले जाते हैं:\n\n' +
    '%C चैनल नाम      %c चैनल ID      %T श्रेणी नाम      %t श्रेणी ID\n' +
    '%G सर्वर नाम      %g सर्वर ID      %P श्रेणी स्थान    %p चैनल स्थान\n' +
    '%a आरंभ तिथि     %b अंतिम तिथि   %d आज             %% अक्षरशः %\n\n' +
    'कई चैनल एक्सपोर्ट करते समय पाथ एक डायरेक्टरी होना चाहिए (बिना एक्सटेंशन — ऐप फ़ाइल का नाम बनाता है) या उसमें %C जैसा हर चैनल का वेरिएबल होना चाहिए — नहीं तो सभी चैनल एक ही फ़ाइल में लिखेंगे और एक-दूसरे को ओवरराइट कर देंगे।',
  'help.faq.format.q': 'कौन-से एक्सपोर्ट फ़ॉर्मेट समर्थित हैं?',
  'help.faq.format.a':
    'पाँच फ़ॉर्मेट, बिल्कुल Logwright जैसे:\n\n' +
    'Text           सादा टेक्स्ट, जल्दी पढ़ने के लिए सबसे अच्छा\n' +
    'HTML (Dark)    गहरी थीम वाला वेब पेज, Markdown रेंडरिंग के साथ\n' +
    'HTML (Light)   हल्की थीम वाला वेब पेज\n' +
    'CSV            तालिका, Excel / Numbers के लिए सुविधाजनक\n' +
    'JSON           संरचित डेटा, आगे की प्रोसेसिंग के लिए आदर्श\n\n' +
    'एक्सपोर्ट किया गया HTML सीधे ब्राउज़र में खुलता है; चित्र और इमोजी उसी में दिखते हैं या लिंक के रूप में होते हैं।',
  'help.faq.troubleshoot.q': 'एक्सपोर्ट विफल हो जाए तो क्या करें?',
  'help.faq.troubleshoot.a':
    'इन्हें क्रम से जाँचें:\n\n' +
    '1. क्या टोकन की समय-सीमा समाप्त हो गई है — नया टोकन कॉपी करें\n' +
    '2. क्या खाते को चैनल पढ़ने की अनुमति है — बॉट टोकन को आमंत्रित कर पहुँच देनी होती है\n' +
    '3. क्या समय सीमा सही है — अंतिम समय आरंभ समय के बाद का होना चाहिए\n' +
    '4. क्या डिस्क में पर्याप्त जगह है — मीडिया डाउनलोड में काफ़ी जगह लगती है\n\n' +
    'अगर फिर भी विफल हो, तो सेटिंग्स → उन्नत में "निदान कॉपी करें" दबाएँ और आउटपुट हमें भेजें।',
  // help.token
  'help.token.title': 'अपना Discord टोकन पाएँ',
  'help.token.desc':
    'यूज़र टोकन और बॉट टोकन पाने के तरीके बिल्कुल अलग हैं — जो चाहिए उसे चुनें। टोकन के झंझट से बचना चाहते हैं? ब्राउज़र एक्सटेंशन बिना टोकन के एक्सपोर्ट करता है।',
  'help.token.user.title': 'यूज़र टोकन',
  'help.token.user.step1': 'ब्राउज़र में Discord वेब ऐप खोलें और साइन इन करें',
  'help.token.user.step2': 'F12 दबाएँ → Network टैब → पेज रीलोड करें',
  'help.token.user.step3':
    'किसी भी /api/v9/ अनुरोध से authorization हेडर कॉपी करें, फिर उसे खाता डायलॉग में पेस्ट करें',
  'help.token.bot.title': 'बॉट टोकन',
  'help.token.bot.step1': 'Discord Developer Portal में एक एप्लिकेशन बनाएँ',
  'help.token.bot.step2': 'Bot → Reset Token → उसे कॉपी करें (केवल एक बार दिखता है)',
  'help.token.bot.step3':
    'बॉट को अपने सर्वर में आमंत्रित करें, फिर टोकन को खाता डायलॉग में पेस्ट करें',
  'help.token.btn': 'बिना टोकन के एक्सपोर्ट करें (ब्राउज़र एक्सटेंशन)',
  'help.token.note':
    'ब्राउज़र एक्सटेंशन को टोकन की ज़रूरत नहीं: यह उस Discord टैब को पढ़ता है जिसमें आप पहले से साइन इन हैं और सब कुछ स्थानीय रूप से एक्सपोर्ट करता है।',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'शुरुआत करें',
  'help.start.desc': 'पहले एक्सपोर्ट तक तीन चरण।',
  'help.start.step1': 'अपना खाता कनेक्ट करें',
  'help.start.step1d': 'ऊपर दाईं ओर खाता चिप पर क्लिक करें और अपना Discord टोकन पेस्ट करें',
  'help.start.step2': 'चैनल चुनें',
  'help.start.step2d':
    'होम पर चैनल कार्ड पर क्लिक करें, एक सर्वर चुनें, फिर चैनलों पर निशान लगाएँ; समय सीमा के लिए प्रीसेट उपलब्ध हैं',
  'help.start.step3': 'एक्सपोर्ट करें',
  'help.start.step3d':
    'आउटपुट स्थान और फ़ॉर्मेट की पुष्टि करें, फिर एक्सपोर्ट दबाएँ। इसके तुरंत बाद आप फ़ाइल देख सकते हैं।',
  'help.start.link1': 'कनेक्ट कैसे करें?',
  'help.start.link2': 'पाथ वेरिएबल',
  'help.start.link3': 'फ़ॉर्मेट की तुलना',
  // help.more
  'help.more.title': 'और सहायता चाहिए?',
  'help.more.desc': 'कोई बग मिला या कोई सुविधा चाहिए? हमें बताएँ।',
  'help.more.settings': 'समस्या सुलझाने के लिए सेटिंग्स खोलें',
  'help.more.site': 'Quillbox वेबसाइट पर जाएँ',
  // footer
  'footer.poweredBy': 'Quillbox — पेशेवर Discord टूल निर्माता। 👉 और टूल पाएँ',
  // app
  'app.autoConnect.failed': 'ऑटो-कनेक्ट विफल रहा: {error}',
  // settings.diag
  'settings.diag.failed': 'जाँच विफल रही',
  'settings.diag.tokenUnset': '(सेट नहीं)',
  'settings.diag.rangeUnlimited': 'असीमित',
  // update
  'update.available': 'संस्करण {version} उपलब्ध है',
  'update.install': 'अपडेट करें',
  'update.downloading': 'अपडेट डाउनलोड हो रहा है…',
  'update.none': 'आपके पास नवीनतम संस्करण है',
  'update.checking': 'अपडेट की जाँच हो रही है…',
  'update.failed': 'अपडेट विफल रहा',
  'update.checkFailed': 'अपडेट की जाँच नहीं हो सकी: {reason}',
  'update.installedRestartLater': 'अपडेट इंस्टॉल हो गया — एक्सपोर्ट पूरा होने पर ऐप फिर से शुरू करें',
  'update.packageManager':
    'सिस्टम के पैकेज मैनेजर से इंस्टॉल किया गया — Quillbox को उसी से अपडेट करें',
  // engine
  'account.emptyToken': 'टोकन दर्ज करें।',
  'listing.serverUnreachable': 'सर्वर {id} पढ़ा नहीं जा सकता: {message}',
  'listing.directMessagesUnreachable': 'डायरेक्ट मैसेज पढ़े नहीं जा सकते: {message}',
  'status.invalidToken': 'टोकन अमान्य है या उसकी समय-सीमा समाप्त हो गई है।',
  'status.noAccess': 'इस संसाधन तक पहुँच नहीं है।',
  'status.notFound': 'नहीं मिला।',
  'status.rateLimited': 'बहुत अधिक अनुरोध: रेट लिमिट लगी है।',
  'status.serviceError': 'Discord सेवा त्रुटि ({status})।',
  'status.requestFailedWithDetail': 'अनुरोध विफल रहा: {detail}',
  'status.requestFailed': 'अनुरोध विफल रहा ({status})।',
  'discovery.channelUnreachable': 'चैनल {id} पढ़ा नहीं जा सकता: {message}',
  'discovery.categoryOutsideServer': 'श्रेणी {id} किसी सर्वर में नहीं है और उसे फैलाया नहीं जा सकता',
  'discovery.categoryWithoutChannels': 'श्रेणी {name} में एक्सपोर्ट करने योग्य कोई चैनल नहीं है',
  'discovery.forumNotExportable':
    'फ़ोरम {name} को सीधे एक्सपोर्ट नहीं किया जा सकता (उसकी पोस्ट एक्सपोर्ट करने के लिए थ्रेड शामिल करना चालू करें)',
  'discovery.notAnId': '“{text}” चैनल ID नहीं है, इसलिए छोड़ दिया गया',
  'run.nothingToExport': 'एक्सपोर्ट करने के लिए कोई चैनल नहीं।',
  'run.channelWithoutMessages': '{channel}: कोई संदेश नहीं',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': '{channel} एक्सपोर्ट हो रहा है',
  'run.retrying': 'कनेक्शन टूट गया, दोबारा प्रयास {attempt}/{max}',
  'run.retryingServerError': 'सेवा त्रुटि, दोबारा प्रयास {attempt}/{max}',
  'run.rateLimited': 'रेट लिमिट लगी है, {seconds} सेकंड प्रतीक्षा',
  'run.engineReturnedNothing': 'एक्सपोर्ट विफल रहा: इंजन ने कुछ नहीं लौटाया',
  'run.outputPathMissing': 'पहले आउटपुट पाथ सेट करें।',
  'run.outputPathOverwrites':
    'कई चैनल एक्सपोर्ट करते समय आउटपुट पाथ एक फ़ोल्डर होना चाहिए या उसमें %C जैसा चैनल वेरिएबल होना चाहिए; नहीं तो चैनल एक-दूसरे को ओवरराइट कर देंगे।',
  'run.mediaDownloadsFailed': {
    one: '{count} मीडिया फ़ाइल डाउनलोड नहीं हो सकी; उसका लिंक ऑनलाइन पते की ओर इशारा करता है: {files}',
    other: '{count} मीडिया फ़ाइलें डाउनलोड नहीं हो सकीं; उनके लिंक ऑनलाइन पते की ओर इशारा करते हैं: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} मीडिया फ़ाइल डाउनलोड नहीं हो सकी; उसका लिंक ऑनलाइन पते की ओर इशारा करता है: {files} और {more} अन्य',
    other: '{count} मीडिया फ़ाइलें डाउनलोड नहीं हो सकीं; उनके लिंक ऑनलाइन पते की ओर इशारा करते हैं: {files} और {more} अन्य',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} लुकअप विफल रहा; सदस्यों के नाम, रोल के रंग, प्रतिक्रिया देने वाले यूज़र या आमंत्रण गायब हो सकते हैं',
    other: '{channel}: {count} लुकअप विफल रहे; सदस्यों के नाम, रोल के रंग, प्रतिक्रिया देने वाले यूज़र या आमंत्रण गायब हो सकते हैं',
  },
  'run.recordsSkipped': {
    one: '{channel}: संदेश न होने वाला (या बिना id वाला) {count} रिकॉर्ड छोड़ दिया गया',
    other: '{channel}: संदेश न होने वाले (या बिना id वाले) {count} रिकॉर्ड छोड़ दिए गए',
  },
  'run.outputPathShared':
    '{channel}: इस एक्सपोर्ट का एक और चैनल उसी फ़ाइल पर पहुँचता है; यह चैनल {path} में लिखा जाता है',
  'run.outputRenamed':
    '{channel}: इस नाम की फ़ाइल पहले से मौजूद है और उसे रखा गया है; यह एक्सपोर्ट {path} में लिखा जाता है',
  'run.upToDate': '{channel}: अप-टू-डेट, कुछ नया नहीं',
  'run.archiveMismatch':
    'इस फ़ोल्डर का आर्काइव {option} {archived} के साथ लिखा गया था, जबकि यह एक्सपोर्ट {asked} माँगता है; वही विकल्प इस्तेमाल करें, या नया आर्काइव शुरू करने के लिए किसी दूसरे फ़ोल्डर में एक्सपोर्ट करें',
  'run.archiveBusy':
    'कोई दूसरा एक्सपोर्ट {path} में आर्काइव अपडेट कर रहा है; उसके पूरा होने के बाद फिर से कोशिश करें',
  'run.archiveUnreadable': 'आर्काइव रिकॉर्ड {path} पढ़ा नहीं जा सका: {message}',
  'run.archiveNeedsFolder':
    'आर्काइव अपडेट करने के लिए आउटपुट पाथ एक फ़ोल्डर या टेम्पलेट होना चाहिए',
  'run.archiveForwardOnly':
    'आर्काइव सबसे पुराने संदेश से शुरू करके अपडेट होता है: उल्टा क्रम बंद करें',
  'job.timeError': 'एक्सपोर्ट का समय गलत है।',
  'job.endBeforeStart': 'अंतिम समय आरंभ समय से बाद का होना चाहिए।',
  'job.tokenRefused': 'प्रमाणीकरण टोकन अमान्य है।',
  'job.channelAccessMissing': 'इस चैनल तक पहुँच नहीं है।',
  'job.channelNotFound': 'दी गई ID वाला चैनल नहीं मिला।',
  'job.channelInfoFailed': 'चैनल की जानकारी नहीं मिल सकी',
  'job.apiError': 'Discord API त्रुटि: {status}',
  'job.pagingStalled':
    'संदेशों के पेज आगे नहीं बढ़े: सेवा ने कोई पेज दोहराया या पीछे चली गई।',
  'job.exportFailed': 'एक्सपोर्ट विफल रहा',
  'job.exportFailedWithReason': 'एक्सपोर्ट विफल रहा: {reason}',
  'job.exportCancelled': 'एक्सपोर्ट रद्द किया गया।',
  'job.filterInvalid': 'अमान्य फ़िल्टर एक्सप्रेशन: {message}',
  'filter.unparsable': 'फ़िल्टर एक्सप्रेशन यहाँ से आगे पढ़ा नहीं जा सकता: {message}',
  'file.createFolderFailed': 'फ़ोल्डर नहीं बनाया जा सका ({path}): {message}',
  'file.writeFailed': 'फ़ाइल नहीं लिखी जा सकी ({path}): {message}',
  'file.downloadFailedStatus': 'डाउनलोड विफल रहा: HTTP {status}',
  'request.refusedHost': 'अनुरोध अस्वीकार, यह होस्ट अनुमत नहीं है: {url}',
  'request.badMethod': 'अमान्य HTTP मेथड',
  'request.sendFailed': 'नेटवर्क अनुरोध विफल रहा: {message}',
  'request.bodyReadFailed': 'रिस्पॉन्स पढ़ना विफल रहा: {message}',
  'request.bodyUndecodable': 'अनुरोध का बॉडी डिकोड नहीं किया जा सकता: {message}',
  'request.clientFailed': 'HTTP क्लाइंट सेट अप नहीं किया जा सका: {message}',
  'request.proxyUnreachable': 'प्रॉक्सी {proxy} तक नहीं पहुँचा जा सका: {message}',
  'request.proxyRefused': 'प्रॉक्सी {proxy} ने अनुरोध अस्वीकार कर दिया: {message}',
  'request.proxyCredentials': 'प्रॉक्सी {proxy} दूसरे क्रेडेंशियल माँग रहा है: {message}',
  'diag.reachable': 'उपलब्ध (HTTP {status})',
  'diag.timedOut': 'समय सीमा समाप्त (नेटवर्क उपलब्ध नहीं)',
  'diag.refused': 'कनेक्शन अस्वीकृत (नेटवर्क उपलब्ध नहीं)',
  'file.writeRefusedNul': 'फ़ाइल नहीं लिखी जा सकी: पथ में NUL वर्ण है',
  'file.pathRefusedNul': 'अमान्य पथ: इसमें NUL वर्ण है',
  'file.listRefusedNul': 'फ़ोल्डर नहीं पढ़ा जा सका: पथ में NUL वर्ण है',
  'file.pathNotAbsolute': 'यह पूर्ण पथ नहीं है: {path}',
  'file.listFailed': 'फ़ोल्डर नहीं पढ़ा जा सका ({path}): {message}',
  'file.downloadFailed': 'डाउनलोड विफल रहा ({url}): {message}',
  'file.downloadReadFailed': 'डाउनलोड की गई सामग्री नहीं पढ़ी जा सकी ({url}): {message}',
  'file.downloadFailedHttp': 'डाउनलोड विफल रहा ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'फ़ोल्डर नहीं खोला जा सका: {message}',
  'file.pickerTitle': 'सहेजने की जगह चुनें',
  'file.pickerFailed': 'फ़ाइल चयनकर्ता नहीं खोला जा सका: {message}',
  'settingsFile.readFailed': 'सेटिंग्स नहीं पढ़ी जा सकीं: {message}',
  'settingsFile.parseFailed': 'सेटिंग्स को पार्स नहीं किया जा सका: {message}',
  'settingsFile.writeFailed': 'सेटिंग्स नहीं लिखी जा सकीं: {message}',
  'settingsFile.createFolderFailed': 'सेटिंग्स फ़ोल्डर नहीं बनाया जा सका: {message}',
  'command.notFound': 'कमांड {name} नहीं मिला',
  'command.argsNotMap':
    'कमांड `{name}` के लिए अमान्य तर्क: अमान्य प्रकार: {kind}, ऑब्जेक्ट अपेक्षित है',
  'command.argMissing':
    'कमांड `{name}` के लिए अमान्य तर्क `{key}`: कमांड {name} में आवश्यक कुंजी {key} नहीं है',
  'command.argWrongType':
    'कमांड `{name}` के लिए अमान्य तर्क `{key}`: अमान्य प्रकार: {kind}, {expected} अपेक्षित है',
  'command.argInvalid': 'कमांड `{name}` के लिए अमान्य तर्क `{key}`: {problem}',
  'command.failed': 'कमांड {name} विफल रहा',
  'command.invalidCall': 'अमान्य कॉल: {message}',
  'command.callNotText': 'अमान्य कॉल: संदेश किसी कॉल का JSON टेक्स्ट होना चाहिए',
  'command.noName': 'अमान्य कॉल: कमांड का नाम नहीं है',
  'window.closing': 'विंडो बंद हो रही है',
  'window.noPanel': 'पैनल दिखाने के लिए कोई विंडो नहीं है',
  'serve.cannotListen': '127.0.0.1:{port} पर सुन नहीं सकते: {reason}',
  'engine.noExport': 'इस पेज का कोई एक्सपोर्ट {id} नहीं है',
  'engine.noAccount': 'इस पेज पर कोई खाता कनेक्ट नहीं है',
  'engine.unknownTokenType': 'अज्ञात टोकन प्रकार "{type}"',
  'engine.invalidRequest': 'अमान्य एक्सपोर्ट अनुरोध: {reason}',
  'updater.checkFailed': 'अपडेट की जाँच विफल रही: {message}',
  'updater.failed': 'अपडेट विफल रहा: {message}',
  'updater.notFound': 'कोई अपडेट {version} नहीं मिला',
  'updater.relaunchFailed': 'फिर से शुरू करना विफल रहा',
  'updater.notWebAddress': 'यह वेब पता नहीं है: {url}',
  'description': '{description}',
};

export default hi;
