// Tamil.
import type { Messages } from './en';

const ta: Messages = {
  // common
  'common.cancel': 'ரத்துசெய்',
  'common.close': 'மூடு',
  'common.browse': 'உலாவு…',
  'common.edit': 'திருத்து →',
  'common.browseFailed': 'கோப்புத் தேர்வியைத் திறக்க முடியவில்லை',
  'common.exportFailed': 'ஏற்றுமதி தோல்வியடைந்தது',
  'common.pickOutputFile': 'வெளியீட்டுக் கோப்பைத் தேர்ந்தெடு',
  'common.pickAssetsDir': 'மீடியா கோப்புறையைத் தேர்ந்தெடு',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'வெளியீட்டுக் கோப்புறையைத் தேர்வுசெய்',
  'common.browseFailedWhy':
    'கோப்புத் தேர்வியைத் திறக்க முடியவில்லை: {reason}. அதற்குப் பதிலாகப் பாதையைப் புலத்தில் தட்டச்சு செய்யவும்.',
  // nav
  'nav.home': 'முகப்பு',
  'nav.help': 'உதவி',
  'nav.settings': 'அமைப்புகள்',
  'nav.main': 'முதன்மை வழிசெலுத்தல்',
  // header
  'header.account': 'கணக்கு: {value}',
  'header.account.title': 'கணக்கை நிர்வகி',
  'header.account.connected': 'இணைக்கப்படவில்லை',
  'header.account.name': 'கணக்கு',
  'header.help': 'உதவி',
  // home.empty
  'home.empty.title': 'Discord உடன் இணைக்கப்படவில்லை',
  'home.empty.action': 'கணக்கை இணை',
  'home.empty.desc': 'மேலே வலதுபுறம் உள்ள கணக்குச் சில்லைக் கிளிக் செய்து, இணைக்க உங்கள் டோக்கனை ஒட்டி, ஏற்றுமதியைத் தொடங்குங்கள்.',
  // home.channel
  'home.channel.none': 'சேனல் எதுவும் தேர்ந்தெடுக்கப்படவில்லை',
  'home.channel.manual': {
    one: '{count} சேனல் கைமுறையாகக் குறிப்பிடப்பட்டது',
    other: '{count} சேனல்கள் கைமுறையாகக் குறிப்பிடப்பட்டன',
  },
  'home.channel.manualIds': {
    one: '{count} சேனல் ID கைமுறையாகக் குறிப்பிடப்பட்டது',
    other: '{count} சேனல் ID-கள் கைமுறையாகக் குறிப்பிடப்பட்டன',
  },
  'home.channel.pick': 'ஏற்றுமதி செய்ய வேண்டிய சேனல்களைத் தேர்ந்தெடுக்கக் கிளிக் செய்யுங்கள்',
  'home.channel.extra': ' + {count} கைமுறை',
  'home.channel.multi': {
    one: '{count} சேனல் தேர்ந்தெடுக்கப்பட்டது{extra} · இணையாக ஏற்றுமதி',
    other: '{count} சேனல்கள் தேர்ந்தெடுக்கப்பட்டன{extra} · இணையாக ஏற்றுமதி',
  },
  // home.range
  'home.range.label': '⏱ நேர வரம்பு',
  'home.range.presets': 'நேர வரம்பு முன்னமைவுகள்',
  'home.range.1d': 'கடந்த 24 மணிநேரம்',
  'home.range.7d': 'கடந்த 7 நாட்கள்',
  'home.range.30d': 'கடந்த 30 நாட்கள்',
  'home.range.month': 'இந்த மாதம்',
  'home.range.year': 'இந்த ஆண்டு',
  'home.range.all': 'முழு வரலாறு',
  'home.range.custom': 'தனிப்பயன்',
  'home.range.start': 'தொடக்கம்',
  'home.range.end': 'முடிவு',
  'home.range.startDate': 'தொடக்கத் தேதி',
  'home.range.startTime': 'தொடக்க நேரம்',
  'home.range.endDate': 'முடிவுத் தேதி',
  'home.range.endTime': 'முடிவு நேரம்',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 வெளியீட்டு இடம்',
  'home.output.vars': 'வார்ப்பு மாறிகள்',
  'home.output.vars.title': 'பாதை வார்ப்பு மாறிகளைக் காட்டு',
  'home.output.path': 'வெளியீட்டுப் பாதை',
  'home.output.remember': 'நினைவில் கொள்',
  'home.output.modeDir': 'கோப்பகப் பயன்முறை: ஒவ்வொரு சேனலும் தனிக் கோப்பாகச் சேமிக்கப்படும், பெயர் தானாக இடப்படும்.',
  'home.output.modeFile': 'கோப்புப் பயன்முறை: பாதை உள்ளபடியே பயன்படுத்தப்படும்; %C / %G ஒவ்வொரு சேனலுக்கும் மாற்றப்படும்.',
  'home.output.update': 'இந்தக் கோப்புறையின் காப்பகத்தைப் புதுப்பி',
  'home.output.updateHint':
    'இந்தக் கோப்புறையில் ஏற்கெனவே உள்ள கடைசிச் செய்திக்குப் பிந்தைய செய்திகளை மட்டும், முந்தைய கோப்புகளுக்கு அருகில் புதிய கோப்புகளில் ஏற்றுமதி செய்யும். காப்பகப்படுத்திய பின் திருத்தப்பட்ட அல்லது நீக்கப்பட்ட செய்திகள் முன்பிருந்தபடியே இருக்கும்.',
  'home.output.vars.hint': 'கர்சர் இருக்கும் இடத்தில் செருக ஒரு மாறியைக் கிளிக் செய்யுங்கள்',
  'home.output.vars.collapse': 'சுருக்கு',
  'home.output.vars.ruleTitle': 'விதி',
  'home.output.vars.rule':
    'பல சேனல்களை ஏற்றுமதி செய்யும்போது பாதை ஒரு <strong>கோப்பகமாக</strong> இருக்கலாம் (நீட்டிப்பு இல்லாமல் — கோப்புப் பெயரைப் பயன்பாடே உருவாக்கும்), அல்லது அதில் <strong>%C</strong> போன்ற மாறிகள் இருக்கலாம் (ஒரு சேனலுக்கு ஒரு கோப்பு). மாறிகள் இல்லாத நிலையான கோப்புப் பெயர் இருந்தால் சேனல்கள் ஒன்றையொன்று மேலெழுதும்.',
  'home.output.var.channelName': 'சேனல் பெயர்',
  'home.output.var.channelId': 'சேனல் ID',
  'home.output.var.categoryName': 'வகைப் பெயர்',
  'home.output.var.categoryId': 'வகை ID',
  'home.output.var.guildName': 'சர்வர் பெயர்',
  'home.output.var.guildId': 'சர்வர் ID',
  'home.output.var.categoryPos': 'வகையின் நிலை',
  'home.output.var.channelPos': 'சேனலின் நிலை',
  'home.output.var.date': 'தேதி',
  'home.output.var.startDate': 'தொடக்கத் தேதி',
  'home.output.var.endDate': 'முடிவுத் தேதி',
  'home.output.var.literal': 'எழுத்து %',
  // home.format
  'home.format.label': '📄 வடிவம்',
  'home.format.group': 'ஏற்றுமதி வடிவம்',
  // home.export
  'home.export.button': 'ஏற்றுமதி செய்',
  'home.export.running': 'ஏற்றுமதி செய்யப்படுகிறது…',
  'home.export.needAccount': 'முதலில் உங்கள் Discord கணக்கை இணையுங்கள்',
  'home.export.needChannel': 'முதலில் ஏற்றுமதி செய்ய வேண்டிய சேனல்களைத் தேர்ந்தெடுங்கள்',
  'home.export.done': {
    one: '✓ ஏற்றுமதி முடிந்தது · {count} செய்தி எழுதப்பட்டது',
    other: '✓ ஏற்றுமதி முடிந்தது · {count} செய்திகள் எழுதப்பட்டன',
  },
  'home.export.cancelledDone': {
    one: '⏹ ஏற்றுமதி ரத்துசெய்யப்பட்டது · {count} செய்தி எழுதப்பட்டது',
    other: '⏹ ஏற்றுமதி ரத்துசெய்யப்பட்டது · {count} செய்திகள் எழுதப்பட்டன',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count} புதிய செய்தி சேர்க்கப்பட்டது',
    other: '{channel}: {count} புதிய செய்திகள் சேர்க்கப்பட்டன',
  },
  'home.export.channelUpToDate': '{channel}: புதுப்பித்த நிலையில் உள்ளது',
  'home.export.locate': 'கோப்பைக் காட்டு',
  'home.export.openFolder': 'உள்ளடக்கிய கோப்புறையைத் திற',
  'home.export.failed': {
    one: '{count} சேனலின் ஏற்றுமதி தோல்வியடைந்தது',
    other: '{count} சேனல்களின் ஏற்றுமதி தோல்வியடைந்தது',
  },
  'home.export.warnings': {
    one: '{count} எச்சரிக்கை',
    other: '{count} எச்சரிக்கைகள்',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'ஏற்றுமதி செய்யப்படுகிறது',
  'home.export.cancel': 'ஏற்றுமதியை ரத்துசெய்',
  'home.export.cancelling': 'ரத்துசெய்யப்படுகிறது…',
  'home.export.wait.rateLimit': 'சேவையின் வீத வரம்புக்காகக் காத்திருக்கிறது · {seconds} வி',
  'home.export.wait.serverError': 'சேவைப் பிழை, மீண்டும் முயல்கிறது {attempt}/{max} · {seconds} வி',
  'home.export.wait.lostConnection': 'இணைப்பு துண்டிக்கப்பட்டது, மீண்டும் முயல்கிறது {attempt}/{max} · {seconds} வி',
  'home.export.running.channels': 'ஏற்றுமதியாகும் சேனல்கள்',
  'home.export.notWritten': 'எழுதப்படாதவை: {channels}',
  // home.toast
  'home.toast.connectFirst': 'முதலில் உங்கள் Discord கணக்கை இணையுங்கள்',
  'home.toast.badRange': 'நேர வரம்பின் வடிவம் தவறானது',
  'home.toast.cannotOpenFolder': 'கோப்புறையைத் திறக்க முடியவில்லை',
  'home.toast.cannotLocate': 'கோப்பைக் காட்ட முடியவில்லை',
  'home.toast.cannotLocateWhy': 'கோப்பைக் காட்ட முடியவில்லை: {reason}. காட்டப்பட்ட பாதையிலிருந்து நீங்களே திறக்கவும்.',
  'home.toast.cannotOpenFolderWhy': 'கோப்புறையைத் திறக்க முடியவில்லை: {reason}. காட்டப்பட்ட பாதையிலிருந்து நீங்களே திறக்கவும்.',
  'home.toast.pathFixed': 'மாறிகள் இல்லாத நிலையான கோப்புப் பெயர் — சேனல்கள் ஒன்றையொன்று மேலெழுதும்',
  'home.toast.range.startDate': 'தொடக்கத் தேதி YYYY/MM/DD வடிவத்தில் இருக்க வேண்டும்',
  'home.toast.range.endDate': 'முடிவுத் தேதி YYYY/MM/DD வடிவத்தில் இருக்க வேண்டும்',
  'home.toast.range.startTime': 'தொடக்க நேரம் HH:mm:ss வடிவத்தில் இருக்க வேண்டும்',
  'home.toast.range.endTime': 'முடிவு நேரம் HH:mm:ss வடிவத்தில் இருக்க வேண்டும்',
  'home.toast.range.missingEnd': 'முடிவு நேரத்தை நிரப்புங்கள்',
  'home.toast.range.startAfterEnd': 'தொடக்க நேரம் முடிவு நேரத்துக்குப் பிறகு இருக்கக் கூடாது',
  'home.toast.channelsFailed': {
    one: '{count} சேனலின் ஏற்றுமதி தோல்வியடைந்தது',
    other: '{count} சேனல்களின் ஏற்றுமதி தோல்வியடைந்தது',
  },
  'home.toast.done': {
    one: 'ஏற்றுமதி முடிந்தது: {count} கோப்பு',
    other: 'ஏற்றுமதி முடிந்தது: {count} கோப்புகள்',
  },
  'home.toast.cancelled': 'ஏற்றுமதி ரத்துசெய்யப்பட்டது: முடிந்த சேனல்களின் கோப்புகள் வைக்கப்படும்',
  // home.adv
  'home.adv.partitionCount': {
    one: 'ஒவ்வொரு {count} செய்திக்கும் பிரிப்பு',
    other: 'ஒவ்வொரு {count} செய்திகளுக்கும் பிரிப்பு',
  },
  'home.adv.partitionSize': 'பிரிப்பு {value}',
  'home.adv.filter': 'வடிப்பான் விதிகள்',
  'home.adv.reverse': 'தலைகீழ் வரிசை',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'மீடியாவைப் பதிவிறக்கு',
  'home.adv.reuse': 'மீடியாவை மீண்டும் பயன்படுத்து',
  'home.adv.locale': 'மொழியமைவு {value}',
  'home.adv.utc': 'UTC ஆக மாற்றம்',
  'home.adv.thread': 'த்ரெட்கள் {value}',
  'home.adv.assetsDir': 'தனிப்பயன் மீடியா கோப்பகம்',
  'home.adv.none': 'எதுவுமில்லை',
  // account
  'account.title': 'Discord கணக்கு',
  'account.tab.user': 'பயனர் டோக்கன்',
  'account.tab.bot': 'பாட் டோக்கன்',
  'account.token.placeholder': 'டோக்கனை ஒட்டவும்',
  'account.token.hint.user':
    'பயனர் டோக்கன் மூலம் நீங்கள் சேர்ந்துள்ள ஒவ்வொரு சர்வரையும் படிக்கலாம் (Discord சேவை விதிமுறைகளுக்கு உட்பட்டு).',
  'account.token.hint.bot': 'பாட் டோக்கன், சர்வர் நிர்வாகி அனுமதி அளித்த சர்வர்களை மட்டுமே படிக்க முடியும்.',
  'account.token.help.title': 'டோக்கனை எப்படிப் பெறுவது என்று தெரியவில்லையா?',
  'account.token.user.steps':
    '<b>பயனர் டோக்கன்</b>\n' +
    '1. உலாவியில் <a href="https://discord.com/app">Discord இணையச் செயலியைத்</a> திறந்து உள்நுழையுங்கள்\n' +
    '2. <b>F12</b> அழுத்தி, <b>Network</b> தாவலுக்குச் சென்று பக்கத்தை மீண்டும் ஏற்றுங்கள்\n' +
    '3. <code>/api/v9/…</code> க்கான ஏதேனும் ஒரு கோரிக்கையைக் கிளிக் செய்து, <b>Request Headers</b> ஐத் திறந்து <code>authorization</code> மதிப்பை நகலெடுங்கள்',
  'account.token.bot.steps':
    '<b>பாட் டோக்கன்</b>\n' +
    '1. <a href="https://discord.com/developers/applications">Discord Developer Portal</a> ஐத் திறந்து ஒரு பயன்பாட்டை உருவாக்குங்கள் அல்லது தேர்ந்தெடுங்கள்\n' +
    '2. <b>Bot</b> → <b>Reset Token</b> க்குச் சென்று டோக்கனை நகலெடுங்கள் (இது ஒருமுறை மட்டுமே காட்டப்படும்)\n' +
    '3. <b>Message Content Intent</b> ஐ இயக்கி, பின்னர் <b>OAuth2 URL Generator</b> மூலம் பாட்டை அழையுங்கள் (scope <code>bot</code>; அனுமதிகள் View Channels, Read Message History)',
  'account.token.help.desc':
    'Quillbox உலாவி நீட்டிப்புக்கு டோக்கனே தேவையில்லை: நீங்கள் உள்நுழைந்துள்ள Discord தாவலிலிருந்தே நேரடியாக, முழுவதும் உங்கள் கணினியிலேயே ஏற்றுமதி செய்கிறது.',
  'account.token.help.btn': 'டோக்கன் இல்லாமல் ஏற்றுமதி செய் (உலாவி நீட்டிப்பு)',
  'account.error.empty': 'டோக்கனை உள்ளிடுங்கள்',
  'account.error.invalid': 'தவறான டோக்கன்',
  'account.ok.connected': 'இணைக்கப்பட்டது: {name}',
  'account.ok.disconnected': 'துண்டிக்கப்பட்டது',
  'account.connected.current': 'தற்போதைய கணக்கு:',
  'account.connected.loaded': '{guilds} · {channels} ஏற்றப்பட்டன',
  'account.connected.serverCount': {
    one: '{count} சர்வர்',
    other: '{count} சர்வர்கள்',
  },
  'account.connected.channelCount': {
    one: '{count} சேனல்',
    other: '{count} சேனல்கள்',
  },
  'account.connected.disconnect': 'துண்டி',
  'account.connect': 'இணை',
  'account.connecting': 'இணைக்கப்படுகிறது…',
  'account.close': 'மூடு',
  // drawer
  'drawer.aria': 'ஏற்றுமதி செய்ய வேண்டிய சேனல்களைத் தேர்ந்தெடு',
  'snackbar.region': 'அறிவிப்புகள்',
  'drawer.step1.title': 'சர்வரைத் தேர்ந்தெடு',
  'drawer.step1.selected': {
    one: '{count} சேனல் தேர்ந்தெடுக்கப்பட்டது',
    other: '{count} சேனல்கள் தேர்ந்தெடுக்கப்பட்டன',
  },
  'drawer.step1.search': 'சர்வர்களைத் தேடு…',
  'drawer.step1.noMatch': 'பொருந்தும் சர்வர்கள் இல்லை',
  'drawer.step1.empty': 'சர்வர்கள் எதுவும் இல்லை',
  'drawer.step1.channelCount': {
    one: '{count} சேனல்',
    other: '{count} சேனல்கள்',
  },
  'drawer.step1.tip': 'முதலில் ஒரு சர்வரைத் தேர்ந்தெடுத்து, பின்னர் அதிலுள்ள சேனல்களைத் தேர்ந்தெடுங்கள்.',
  'drawer.step1.done': 'முடிந்தது ({count})',
  'drawer.step2.back': 'சர்வர் பட்டியலுக்குத் திரும்பு',
  'drawer.step2.title': 'சேனல்கள்',
  'drawer.step2.selected': {
    one: '{count} தேர்ந்தெடுக்கப்பட்டது',
    other: '{count} தேர்ந்தெடுக்கப்பட்டன',
  },
  'drawer.step2.search': 'சேனல்களைத் தேடு…',
  'drawer.step2.noMatch': 'பொருந்தும் சேனல்கள் இல்லை',
  'drawer.step2.empty': 'இந்தச் சர்வரில் காட்ட சேனல்கள் இல்லை',
  'drawer.step2.forum': '(ஃபோரம், ஏற்றுமதி செய்ய முடியாது)',
  'drawer.step2.tip': {
    one: '{name} · இந்தச் சர்வரில் {count} தேர்ந்தெடுக்கப்பட்டது',
    other: '{name} · இந்தச் சர்வரில் {count} தேர்ந்தெடுக்கப்பட்டன',
  },
  'drawer.step2.total': {
    one: 'மொத்தம் {count} சேனல் தேர்ந்தெடுக்கப்பட்டது',
    other: 'மொத்தம் {count} சேனல்கள் தேர்ந்தெடுக்கப்பட்டன',
  },
  'drawer.selectAll': 'அனைத்தையும் தேர்ந்தெடு',
  'drawer.deselectAll': 'அனைத்தையும் நீக்கு',
  'drawer.selectAllOf': '{name} இல் அனைத்தையும் தேர்ந்தெடு',
  'drawer.dm': 'நேரடிச் செய்திகள்',
  // date
  'date.picker': 'தேதியைத் தேர்ந்தெடு',
  'date.prevMonth': 'முந்தைய மாதம்',
  'date.nextMonth': 'அடுத்த மாதம்',
  'date.hint': 'தேதியைத் தேர்ந்தெடுங்கள்',
  'date.hintRange': 'முடிவாக இன்னொரு தேதியைத் தேர்ந்தெடுங்கள்',
  'date.hintTime': 'தேதியும் நேரமும் தேர்ந்தெடுங்கள்',
  'date.today': 'இன்று',
  'date.now': 'இப்போது',
  'date.hour': 'ம',
  'date.minute': 'நி',
  'date.second': 'வி',
  'date.aria': 'தேதித் தேர்வி',
  'date.timePicker': 'திருத்த வேண்டிய நேரத்தைத் தேர்ந்தெடு',
  'date.label.time': 'நேரம்',
  'date.label.hour': 'மணி',
  'date.label.minute': 'நிமிடம்',
  'date.label.second': 'விநாடி',
  'date.label.start': 'தொடக்கம்',
  'date.label.end': 'முடிவு',
  'date.label.startTime': 'தொடக்க நேரம்',
  'date.label.endTime': 'முடிவு நேரம்',
  'date.week.0': 'திங்',
  'date.week.1': 'செவ்',
  'date.week.2': 'புத',
  'date.week.3': 'வியா',
  'date.week.4': 'வெள்',
  'date.week.5': 'சனி',
  'date.week.6': 'ஞாயி',
  // settings.account
  'settings.account.title': 'Discord கணக்கு',
  'settings.account.desc':
    'சேனல்களையும் செய்திகளையும் படிக்க டோக்கன் பயன்படுகிறது. இதை இந்தக் கணினியில் சேமிப்பதா என்பது உங்கள் விருப்பம்.',
  'settings.account.status': 'இணைப்பு நிலை',
  'settings.account.connected': '● இணைக்கப்பட்டது · {name}',
  'settings.account.disconnected': '○ இணைக்கப்படவில்லை',
  'settings.account.tokenType': 'டோக்கன் வகை',
  'settings.account.tokenType.hint.user': 'நீங்கள் சேர்ந்துள்ள ஒவ்வொரு சர்வரையும் படிக்க முடியும்',
  'settings.account.tokenType.hint.bot': 'அனுமதி பெற்ற சர்வர்களை மட்டுமே படிக்க முடியும்',
  'settings.account.remember': 'டோக்கனை நினைவில் கொள்',
  'settings.account.remember.hint': 'அணைத்திருந்தால், இந்த அமர்வுக்கு மட்டுமே வைத்திருக்கப்படும்',
  'settings.account.actions': 'செயல்கள்',
  'settings.account.change': 'கணக்கை மாற்று',
  'settings.account.clear': 'நற்சான்றுகளை அழி',
  'settings.account.cleared': 'உள்ளூர் நற்சான்றுகள் அழிக்கப்பட்டன',
  // settings.export
  'settings.export.title': 'ஏற்றுமதி அமைப்புகள்',
  'settings.export.desc':
    'இவை Logwright இன் CLI சுவிட்சுகளுக்கு ஒத்தவை. முகப்பில் சேனல், நேரம், வடிவம் ஆகியவற்றை விரைவாக மாற்றலாம்; மற்றவை இங்கே உள்ளன.',
  // settings.scope
  'settings.scope.title': 'எல்லை',
  'settings.scope.desc': 'ஏற்றுமதி செய்ய வேண்டிய சேனல்களையும் த்ரெட்களையும் தேர்ந்தெடுங்கள்',
  'settings.scope.label': 'ஏற்றுமதி எல்லை',
  'settings.scope.hint':
    'முகப்பில் சேனல் அட்டையைக் கிளிக் செய்து, ஒரு சர்வரைத் தேர்ந்தெடுத்து, பின்னர் அதிலுள்ள சேனல்களைத் தேர்ந்தெடுங்கள். எண்ணிக்கை இங்கே காட்டப்படும்.',
  'settings.scope.selected': 'தேர்ந்தெடுத்த சேனல்கள்',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'தேர்ந்தெடு →',
  'settings.scope.manual': 'கைமுறை ID-கள்',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'மேலே குறித்த சேனல்களைப் பயன்படுத்த காலியாக விடுங்கள். ஒரு <b>வகை ID</b> அந்த வகையின் எல்லாச் சேனல்களாகவும் விரியும்; பல ID-களைக் காற்புள்ளியால் பிரியுங்கள்.',
  'settings.scope.manual.notIds': {
    one: '{text} ஒரு சேனல் ID அல்ல',
    other: '{text} சேனல் ID-கள் அல்ல',
  },
  // settings.output
  'settings.output.title': 'வெளியீடு',
  'settings.output.desc': 'வெளியீட்டுப் பாதை · பிரிப்பு · வடிவம்',
  'settings.output.path': 'இயல்புநிலை வெளியீட்டுப் பாதை',
  'settings.output.path.hint':
    'வெளியீட்டுக் கோப்பு அல்லது கோப்பகத்தின் பாதை. கோப்பகம் கொடுத்தால் கோப்புப் பெயர்கள் தானாக உருவாகும். வார்ப்பு மாறிகள்:',
  'settings.output.partition': 'பிரிப்பு',
  'settings.output.partition.none': 'எதுவுமில்லை',
  'settings.output.partition.count': 'செய்தி எண்ணிக்கைப்படி',
  'settings.output.partition.size': 'கோப்பு அளவுப்படி',
  'settings.output.partition.hint': 'அளவுக்கு 10mb / 500kb போன்ற அலகுகளைப் பயன்படுத்துங்கள்; எண்ணிக்கைக்கு வெறும் எண்.',
  'settings.output.format': 'இயல்புநிலை வடிவம்',
  'settings.output.format.hint':
    'முகப்பில் வடிவத்தை மாற்றினால் இந்த இயல்புநிலை மேலெழுதப்படும்; அடுத்த முறை தொடங்கும்போது மீண்டும் இதுவே வரும்.',
  // settings.filter
  'settings.filter.title': 'வடிப்பான்',
  'settings.filter.desc': 'செய்தி வடிகட்டலும் வரிசையும்',
  'settings.filter.label': 'செய்தி வடிப்பான்',
  'settings.filter.placeholder': 'காலி = வடிகட்டல் இல்லை',
  'settings.filter.hint':
    'Logwright இன் செய்தி வடிப்பான் தொடரியலைப் பயன்படுத்துகிறது: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code>, <code>has:</code>; <code>has:</code> உடன் link, embed, file, video, image, sound, pin அல்லது invite வரலாம்.',
  'settings.filter.cheat': 'விரைவுக் குறிப்பு',
  'settings.filter.cheat1': 'படங்களை இடுபவர்கள் மட்டும்',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'பாட்களைத் தவிர்',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'இணைப்புக் கோப்பு அல்லது லிங்க் உள்ளவை',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'குழுவாக்கம்',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'மேற்கோள் சொற்றொடர்',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'தலைகீழ் வரிசை',
  'settings.filter.reverse.hint': 'புதியவை முதலில்',
  'settings.filter.markdown': 'Markdown ஆக வடிவமை',
  // settings.media
  'settings.media.title': 'மீடியா',
  'settings.media.desc': 'இணைப்புக் கோப்புகளின் பதிவிறக்கமும் மறுபயன்பாடும்',
  'settings.media.download': 'மீடியாவைப் பதிவிறக்கு',
  'settings.media.download.hint': 'அரட்டைகளில் உள்ள படங்களும் இணைப்புக் கோப்புகளும் உள்ளூரில் பதிவிறக்கப்படும்',
  'settings.media.reuse': 'மீடியாவை மீண்டும் பயன்படுத்து',
  'settings.media.dir': 'மீடியா கோப்பகம்',
  'settings.media.dir.placeholder': 'காலி = வெளியீட்டுப் பாதையிலிருந்து பெறப்படும்',
  'settings.media.reuse.hint.on': 'ஏற்கெனவே பதிவிறக்கிய கோப்புகள் மீண்டும் கோரப்படாது',
  'settings.media.reuse.hint.off': 'முதலில் "மீடியாவைப் பதிவிறக்கு" என்பதை இயக்குங்கள்',
  'settings.media.reuse.needDownload': 'முதலில் "மீடியாவைப் பதிவிறக்கு" என்பதை இயக்குங்கள்',
  // settings.ui
  'settings.ui.title': 'இடைமுகமும் தோற்றமும்',
  'settings.ui.desc': 'காட்சிக்கான அமைப்புகள் மட்டுமே; ஏற்றுமதி செய்யப்படும் உள்ளடக்கத்தைப் பாதிக்காது.',
  'settings.ui.theme': 'தீம்',
  'settings.ui.theme.light': 'வெளிர்',
  'settings.ui.theme.dark': 'இருண்ட',
  'settings.ui.theme.system': 'கணினியைப் பின்பற்று',
  'settings.ui.language': 'இடைமுக மொழி',
  'settings.ui.language.system': 'கணினியைப் பின்பற்று',
  'settings.ui.language.hint':
    'கணினி மொழி மாறும்போதெல்லாம் அதைப் பின்பற்றும்; மொழியைக் கண்டறிய முடியாவிட்டால் English பயன்படுத்தப்படும்.',
  // settings.content
  'settings.content.title': 'உள்ளடக்கமும் நேர மண்டலமும்',
  'settings.content.desc':
    'ஏற்றுமதி செய்த கோப்புகளில் நேரமும் உள்ளடக்கமும் எப்படிக் காட்டப்படும் என்பதைப் பாதிக்கும்; இடைமுக மொழியைச் சாராதது.',
  'settings.content.locale': 'மொழியமைவு',
  'settings.content.locale.system': 'கணினியைப் பின்பற்று',
  'settings.content.locale.hint': 'ஏற்றுமதி செய்த கோப்புகளில் தேதி / எண் வடிவமைப்பைப் பாதிக்கும்',
  'settings.content.utc': 'UTC ஆக மாற்றம்',
  'settings.content.utc.hint': 'எல்லா நேரங்களையும் UTC ஆக மாற்று',
  'settings.content.thread': 'த்ரெட்களைச் சேர்த்தல்',
  'settings.content.thread.none': 'எதுவுமில்லை',
  'settings.content.thread.active': 'செயலில் உள்ளவை மட்டும்',
  'settings.content.thread.all': 'அனைத்தும்',
  'settings.content.thread.hint':
    'த்ரெட்களுக்குக் கூடுதல் API கோரிக்கைகள் தேவை, அதனால் மெதுவாகும்; ஃபோரம் சேனல்களின் த்ரெட்கள் தனியாகப் பெறப்படும்',
  // settings.network
  'settings.network.title': 'நெட்வொர்க்கும் இணைச்செயல்பாடும்',
  'settings.network.desc':
    'கோரிக்கை வேகத்தையும் இணைச்செயல்பாட்டையும் கட்டுப்படுத்துகிறது — மிக அதிகமானால் Discord வேக வரம்பு ஏற்படலாம்.',
  'settings.network.rate': 'வேக வரம்பு உத்தி',
  'settings.network.rate.optimal': 'நிலையானது',
  'settings.network.rate.optimal.hint':
    'Discord அனுப்பும் ஒவ்வொரு வேக வரம்புத் தலைப்பையும் மதிக்கும் (மிகப் பாதுகாப்பானது, இயல்புநிலை)',
  'settings.network.rate.burst': 'தளர்வானது',
  'settings.network.rate.burst.hint':
    'பயனர் டோக்கன்களுக்கு ஆலோசனை வரம்புகளை மட்டுமே மதிக்கும்; பாட் டோக்கன்கள் கட்டுப்பாடின்றி இயங்கும் (429 வந்தாலும் மீண்டும் முயலும்)',
  'settings.network.rate.disabled': 'தீவிரமானது',
  'settings.network.rate.disabled.hint': 'வேக வரம்புகளை முழுமையாகப் புறக்கணிக்கும் — மிக வேகமானது, ஆனால் 429 வரலாம்',
  'settings.network.parallel': 'இணையான சேனல்கள்',
  'settings.network.parallel.hint': 'ஒரே நேரத்தில் எத்தனை சேனல்கள் ஏற்றுமதியாகும், 1–16',
  'settings.network.proxy': 'ப்ராக்ஸி',
  'settings.network.proxy.system': 'கணினி',
  'settings.network.proxy.none': 'இல்லை',
  'settings.network.proxy.custom': 'தனிப்பயன்',
  'settings.network.proxy.hint.system':
    'டெஸ்க்டாப்பின் ப்ராக்ஸி அமைப்புகளை, அல்லது http_proxy, https_proxy சூழல் மாறிகளைப் பயன்படுத்துகிறது',
  'settings.network.proxy.hint.none': 'ப்ராக்ஸி இல்லாமல் நேரடியாக இணைக்கிறது',
  'settings.network.proxy.hint.custom':
    'ஒவ்வொரு கோரிக்கையும் இந்த ப்ராக்ஸி வழியாகச் செல்கிறது; HTTPS அதனூடே சுரங்கமாகச் செல்கிறது',
  'settings.network.proxy.address': 'ப்ராக்ஸி முகவரி',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// அல்லது socks5h:// (ஹோஸ்ட் பெயர்களை ப்ராக்ஸி தீர்க்கிறது), பின்னர் ஹோஸ்ட்:போர்ட்',
  'settings.network.proxy.invalid':
    'இது ப்ராக்ஸி முகவரி அல்ல: http://, https://, socks5:// அல்லது socks5h:// என்று தொடங்கி ஒரு ஹோஸ்டைக் குறிப்பிடவும்',
  'settings.network.proxy.username': 'பயனர் பெயர்',
  'settings.network.proxy.password': 'கடவுச்சொல்',
  'settings.network.proxy.credentials.hint':
    'விருப்பத்தேர்வு. கடவுச்சொல் கணினியின் சாவிக்கொத்தில் வைக்கப்படும், அமைப்புக் கோப்பில் ஒருபோதும் இல்லை',
  // settings.advanced
  'settings.advanced.title': 'மேம்பட்டவை',
  'settings.advanced.desc': 'கண்டறிதலும் விவரமும்.',
  'settings.advanced.summary': 'செயலில் உள்ள மேம்பட்ட விருப்பங்கள்',
  'settings.advanced.diagnostics': 'நெட்வொர்க் கண்டறிதல்',
  'settings.advanced.check': 'இணைப்பைச் சரிபார்',
  'settings.advanced.checking': 'சரிபார்க்கப்படுகிறது…',
  'settings.advanced.logs': 'பதிவுக் கோப்பகத்தைத் திற',
  'settings.advanced.copy': 'கண்டறிதல் தகவலை நகலெடு',
  'settings.advanced.copied': 'கண்டறிதல் தகவல் கிளிப்போர்டுக்கு நகலெடுக்கப்பட்டது',
  'settings.advanced.copyFailed': 'நகலெடுக்க முடியவில்லை',
  'settings.advanced.connResult': 'இணைப்புச் சோதனை முடிவுகள்',
  'settings.advanced.connNote':
    'ஏதேனும் Discord உருப்படியில் “நெட்வொர்க்கை அடைய முடியவில்லை” எனக் காட்டினால், இந்தக் கணினியால் Discord ஐ அடைய முடியவில்லை (ப்ராக்ஸி / ஃபயர்வால் / பிராந்தியத் தடை) — இது பயன்பாட்டின் பிழை அல்ல.',
  'settings.advanced.viaProxy': '{proxy} வழியாக',
  // settings.about
  'settings.about.title': 'விவரம்',
  'settings.about.desc': 'பதிப்புத் தகவலும் சமீபத்திய பதிப்பைப் பெறும் வழியும்.',
  'settings.about.version': 'தற்போதைய பதிப்பு',
  'settings.about.download': 'சமீபத்திய பதிப்பைப் பெறு',
  'settings.about.download.btn': 'பதிவிறக்கப் பக்கத்துக்குச் செல்',
  'settings.about.download.hint': 'தானியங்கிப் புதுப்பிப்பு கிடைக்காவிட்டால், பதிவிறக்கப் பக்கத்திலிருந்து சமீபத்திய பதிப்பைப் பெறுங்கள்',
  'settings.about.downloadFailed': 'பதிவிறக்கப் பக்கத்தைத் திறக்க முடியவில்லை',
  'settings.about.update': 'புதுப்பிப்புகள்',
  'settings.about.update.btn': 'புதுப்பிப்புகளைச் சரிபார்',
  'settings.about.update.hint': 'தொடங்கும்போது தானாகச் சரிபார்க்கப்படும்',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'கோப்புத் தேர்வியைத் திறக்க முடியவில்லை',
  'settings.toast.cannotOpenLog': 'பதிவுக் கோப்பகத்தைத் திறக்க முடியவில்லை',
  'settings.toast.cannotOpenLogWhy': 'பதிவுக் கோப்புறையைத் திறக்க முடியவில்லை: {reason}. கோப்பு மேலாளரில் அதைத் திறக்கவும்.',
  // help.faq
  'help.faq.title': 'அடிக்கடி கேட்கப்படும் கேள்விகள்',
  'help.faq.desc': 'பதிலைக் காண ஒரு கேள்வியைக் கிளிக் செய்யுங்கள்.',
  'help.faq.connect.q': 'என் Discord கணக்கை எப்படி இணைப்பது?',
  'help.faq.connect.a':
    'மேல் வலது மூலையில் உள்ள கணக்குச் சில்லைக் கிளிக் செய்து, உரையாடல் பெட்டியில் உங்கள் டோக்கனை ஒட்டுங்கள். பயனர் டோக்கனும் பாட் டோக்கனும் வெவ்வேறு இடங்களில் கிடைக்கும்.\n\n' +
    'பயனர் டோக்கன்:\n' +
    '1. உலாவியில் Discord இணையச் செயலியைத் திறந்து உள்நுழையுங்கள்\n' +
    '2. F12 அழுத்துங்கள் → Network தாவல் → பக்கத்தை மீண்டும் ஏற்றுங்கள்\n' +
    '3. ஏதேனும் ஒரு /api/v9/ கோரிக்கையைக் கண்டுபிடித்து அதன் authorization தலைப்பின் மதிப்பை நகலெடுங்கள்\n\n' +
    'பாட் டோக்கன்:\n' +
    '1. Discord Developer Portal இல் ஒரு பயன்பாட்டை உருவாக்குங்கள்\n' +
    '2. Bot → Reset Token → நகலெடுங்கள் (ஒருமுறை மட்டுமே காட்டப்படும்)\n' +
    '3. OAuth2 URL Generator மூலம் பாட்டை உங்கள் சர்வருக்கு அழையுங்கள்\n\n' +
    'Quillbox உலாவி நீட்டிப்பு படிப்படியாக வழிகாட்டும்: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'என் டோக்கன் பாதுகாப்பானதா?',
  'help.faq.token-safety.a':
    'டோக்கன் என்பது அடிப்படையில் உங்கள் உள்நுழைவு நற்சான்று — அதை யாருடனும் ஒருபோதும் பகிராதீர்கள்.\n\n' +
    'இந்தப் பயன்பாடு உங்கள் டோக்கனை Discord தவிர வேறு எந்தச் சர்வருக்கும் அனுப்பாது. அமைப்புகள் → Discord கணக்கு என்பதில் "டோக்கனை நினைவில் கொள்" என்பதை அணைத்தால், நற்சான்று தற்போதைய அமர்வில் மட்டுமே இருக்கும்.\n\n' +
    'டோக்கன் கசிந்துவிட்டதாக நினைத்தால், உடனே Discord → அமைப்புகள் → Devices இல் அந்த அங்கீகாரத்தை நீக்குங்கள்.',
  'help.faq.output-path.q': 'வெளியீட்டுப் பாதையில் %C, %G என்றால் என்ன?',
  'help.faq.output-path.a':
    'இவை பாதை வார்ப்பு மாறிகள்; ஏற்றுமதியின்போது உண்மையான மதிப்புகளால் மாற்றப்படும்:\n\n' +
    '%C சேனல் பெயர்     %c சேனல் ID      %T வகைப் பெயர்     %t வகை ID\n' +
    '%G சர்வர் பெயர்     %g சர்வர் ID      %P வகையின் நிலை    %p சேனலின் நிலை\n' +
    '%a தொடக்கத் தேதி   %b முடிவுத் தேதி   %d இன்று           %% எழுத்து %\n\n' +
    'பல சேனல்களை ஏற்றுமதி செய்யும்போது பாதை ஒரு கோப்பகமாக இருக்க வேண்டும் (நீட்டிப்பு இல்லாமல் — கோப்புப் பெயரைப் பயன்பாடே உருவாக்கும்) அல்லது அதில் %C போன்ற சேனல்வாரி மாறி இருக்க வேண்டும் — இல்லையெனில் எல்லாச் சேனல்களும் ஒரே கோப்பில் எழுதி ஒன்றையொன்று மேலெழுதும்.',
  'help.faq.format.q': 'எந்தெந்த ஏற்றுமதி வடிவங்கள் ஆதரிக்கப்படுகின்றன?',
  'help.faq.format.a':
    'ஐந்து வடிவங்கள், Logwright உடன் சரியாகப் பொருந்துபவை:\n\n' +
    'Text           வெற்று உரை, விரைவாகப் படிக்கச் சிறந்தது\n' +
    'HTML (Dark)    இருண்ட தீம் இணையப் பக்கம், Markdown காட்சியுடன்\n' +
    'HTML (Light)   வெளிர் தீம் இணையப் பக்கம்\n' +
    'CSV            அட்டவணை, Excel / Numbers க்கு வசதியானது\n' +
    'JSON           கட்டமைக்கப்பட்ட தரவு, மேலும் செயலாக்கச் சிறந்தது\n\n' +
    'ஏற்றுமதி செய்த HTML நேரடியாக உலாவியில் திறக்கும்; படங்களும் எமோஜிகளும் உள்ளேயே காட்டப்படும் அல்லது இணைப்பாக இருக்கும்.',
  'help.faq.troubleshoot.q': 'ஏற்றுமதி தோல்வியடைந்தால் என்ன செய்வது?',
  'help.faq.troubleshoot.a':
    'இவற்றை வரிசையாகச் சரிபாருங்கள்:\n\n' +
    '1. டோக்கன் காலாவதியாகிவிட்டதா — புதிய ஒன்றை நகலெடுங்கள்\n' +
    '2. சேனலைப் படிக்கக் கணக்குக்கு அனுமதி உள்ளதா — பாட் டோக்கனை அழைத்து அணுகல் வழங்க வேண்டும்\n' +
    '3. நேர வரம்பு சரியானதா — முடிவு நேரம் தொடக்க நேரத்துக்குப் பிறகு இருக்க வேண்டும்\n' +
    '4. வட்டில் போதுமான இடம் உள்ளதா — மீடியா பதிவிறக்கத்துக்கு நிறைய இடம் தேவை\n\n' +
    'அப்போதும் தோல்வியடைந்தால், அமைப்புகள் → மேம்பட்டவை என்பதில் "கண்டறிதல் தகவலை நகலெடு" அழுத்தி, அதை எங்களுக்கு அனுப்புங்கள்.',
  // help.token
  'help.token.title': 'உங்கள் Discord டோக்கனைப் பெறுங்கள்',
  'help.token.desc':
    'பயனர் டோக்கனும் பாட் டோக்கனும் முற்றிலும் வெவ்வேறு முறைகளில் பெறப்படுகின்றன — உங்களுக்குத் தேவையானதைத் தேர்ந்தெடுங்கள். டோக்கன் தொல்லையே வேண்டாமா? உலாவி நீட்டிப்பு டோக்கன் இல்லாமலே ஏற்றுமதி செய்யும்.',
  'help.token.user.title': 'பயனர் டோக்கன்',
  'help.token.user.step1': 'உலாவியில் Discord இணையச் செயலியைத் திறந்து உள்நுழையுங்கள்',
  'help.token.user.step2': 'F12 அழுத்துங்கள் → Network தாவல் → பக்கத்தை மீண்டும் ஏற்றுங்கள்',
  'help.token.user.step3':
    'ஏதேனும் ஒரு /api/v9/ கோரிக்கையிலிருந்து authorization தலைப்பை நகலெடுத்து, கணக்கு உரையாடல் பெட்டியில் ஒட்டுங்கள்',
  'help.token.bot.title': 'பாட் டோக்கன்',
  'help.token.bot.step1': 'Discord Developer Portal இல் ஒரு பயன்பாட்டை உருவாக்குங்கள்',
  'help.token.bot.step2': 'Bot → Reset Token → நகலெடுங்கள் (ஒருமுறை மட்டுமே காட்டப்படும்)',
  'help.token.bot.step3': 'பாட்டை உங்கள் சர்வருக்கு அழைத்து, பின்னர் டோக்கனைக் கணக்கு உரையாடல் பெட்டியில் ஒட்டுங்கள்',
  'help.token.btn': 'டோக்கன் இல்லாமல் ஏற்றுமதி செய் (உலாவி நீட்டிப்பு)',
  'help.token.note':
    'உலாவி நீட்டிப்புக்கு டோக்கன் தேவையில்லை: நீங்கள் ஏற்கெனவே உள்நுழைந்துள்ள Discord தாவலைப் படித்து, அனைத்தையும் உள்ளூரிலேயே ஏற்றுமதி செய்கிறது.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'தொடங்குதல்',
  'help.start.desc': 'உங்கள் முதல் ஏற்றுமதிக்கு மூன்று படிகள்.',
  'help.start.step1': 'உங்கள் கணக்கை இணையுங்கள்',
  'help.start.step1d': 'மேலே வலதுபுறம் உள்ள கணக்குச் சில்லைக் கிளிக் செய்து உங்கள் Discord டோக்கனை ஒட்டுங்கள்',
  'help.start.step2': 'சேனல்களைத் தேர்ந்தெடுங்கள்',
  'help.start.step2d':
    'முகப்பில் சேனல் அட்டையைக் கிளிக் செய்து, ஒரு சர்வரைத் தேர்ந்தெடுத்து, சேனல்களைக் குறியுங்கள்; நேர வரம்புக்கு முன்னமைவுகள் உள்ளன',
  'help.start.step3': 'ஏற்றுமதி செய்யுங்கள்',
  'help.start.step3d':
    'வெளியீட்டு இடத்தையும் வடிவத்தையும் உறுதிசெய்து, ஏற்றுமதி செய் என்பதை அழுத்துங்கள். முடிந்தவுடனே கோப்பைக் காணலாம்.',
  'help.start.link1': 'எப்படி இணைப்பது?',
  'help.start.link2': 'பாதை மாறிகள்',
  'help.start.link3': 'வடிவ ஒப்பீடு',
  // help.more
  'help.more.title': 'மேலும் உதவி வேண்டுமா?',
  'help.more.desc': 'பிழை கண்டீர்களா அல்லது புதிய அம்சம் வேண்டுமா? எங்களுக்குத் தெரிவியுங்கள்.',
  'help.more.settings': 'சிக்கலைத் தீர்க்க அமைப்புகளைத் திற',
  'help.more.site': 'Quillbox இணையதளத்தைப் பார்வையிடு',
  // footer
  'footer.poweredBy': 'Quillbox — தொழில்முறை Discord கருவி உருவாக்குநர்கள். 👉 மேலும் கருவிகளைப் பெறுங்கள்',
  // app
  'app.autoConnect.failed': 'தானியங்கி இணைப்பு தோல்வியடைந்தது: {error}',
  // settings.diag
  'settings.diag.failed': 'சரிபார்ப்பு தோல்வியடைந்தது',
  'settings.diag.tokenUnset': '(அமைக்கப்படவில்லை)',
  'settings.diag.rangeUnlimited': 'வரம்பற்றது',
  // update
  'update.available': 'பதிப்பு {version} கிடைக்கிறது',
  'update.install': 'புதுப்பி',
  'update.downloading': 'புதுப்பிப்பு பதிவிறக்கப்படுகிறது…',
  'update.none': 'நீங்கள் சமீபத்திய பதிப்பில் உள்ளீர்கள்',
  'update.checking': 'புதுப்பிப்புகள் சரிபார்க்கப்படுகின்றன…',
  'update.failed': 'புதுப்பிப்பு தோல்வியடைந்தது',
  'update.checkFailed': 'புதுப்பிப்புகளைச் சரிபார்க்க முடியவில்லை: {reason}',
  'update.installedRestartLater': 'புதுப்பிப்பு நிறுவப்பட்டது — ஏற்றுமதி முடிந்ததும் பயன்பாட்டை மீண்டும் தொடங்குங்கள்',
  'update.packageManager': 'கணினியின் தொகுப்பு மேலாளரால் நிறுவப்பட்டது — Quillbox-ஐ அதன் மூலமே புதுப்பிக்கவும்',
  // engine
  'account.emptyToken': 'டோக்கனை உள்ளிடுங்கள்.',
  'listing.serverUnreachable': 'சர்வர் {id} ஐப் படிக்க முடியவில்லை: {message}',
  'listing.directMessagesUnreachable': 'நேரடிச் செய்திகளைப் படிக்க முடியவில்லை: {message}',
  'status.invalidToken': 'டோக்கன் தவறானது அல்லது காலாவதியானது.',
  'status.noAccess': 'இந்த வளத்துக்கு அணுகல் இல்லை.',
  'status.notFound': 'கிடைக்கவில்லை.',
  'status.rateLimited': 'அதிகமான கோரிக்கைகள்: வேக வரம்பு ஏற்பட்டுள்ளது.',
  'status.serviceError': 'Discord சேவைப் பிழை ({status}).',
  'status.requestFailedWithDetail': 'கோரிக்கை தோல்வியடைந்தது: {detail}',
  'status.requestFailed': 'கோரிக்கை தோல்வியடைந்தது ({status}).',
  'discovery.channelUnreachable': 'சேனல் {id} ஐப் படிக்க முடியவில்லை: {message}',
  'discovery.categoryOutsideServer': 'வகை {id} எந்தச் சர்வரிலும் இல்லை, அதனால் விரிக்க முடியாது',
  'discovery.categoryWithoutChannels': 'வகை {name} இல் ஏற்றுமதி செய்யக்கூடிய சேனல் இல்லை',
  'discovery.forumNotExportable':
    'ஃபோரம் {name} ஐ நேரடியாக ஏற்றுமதி செய்ய முடியாது (அதன் இடுகைகளை ஏற்றுமதி செய்ய த்ரெட்களைச் சேர்த்தலை இயக்குங்கள்)',
  'discovery.notAnId': '“{text}” ஒரு சேனல் ID அல்ல, எனவே விடப்பட்டது',
  'run.nothingToExport': 'ஏற்றுமதி செய்ய சேனல் இல்லை.',
  'run.channelWithoutMessages': '{channel}: செய்திகள் இல்லை',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': '{channel} ஏற்றுமதி செய்யப்படுகிறது',
  'run.retrying': 'இணைப்பு துண்டிக்கப்பட்டது, மீண்டும் முயல்கிறது {attempt}/{max}',
  'run.retryingServerError': 'சேவைப் பிழை, மீண்டும் முயல்கிறது {attempt}/{max}',
  'run.rateLimited': 'வேக வரம்பு, {seconds} வி காத்திருக்கிறது',
  'run.engineReturnedNothing': 'ஏற்றுமதி தோல்வியடைந்தது: எஞ்சின் எதையும் திருப்பவில்லை',
  'run.outputPathMissing': 'முதலில் வெளியீட்டுப் பாதையை அமையுங்கள்.',
  'run.outputPathOverwrites':
    'பல சேனல்களை ஏற்றுமதி செய்யும்போது வெளியீட்டுப் பாதை ஒரு கோப்புறையாக இருக்க வேண்டும் அல்லது %C போன்ற சேனல் மாறியைக் கொண்டிருக்க வேண்டும்; இல்லையெனில் சேனல்கள் ஒன்றையொன்று மேலெழுதும்.',
  'run.mediaDownloadsFailed': {
    one: '{count} மீடியா கோப்பைப் பதிவிறக்க முடியவில்லை; அதன் இணைப்பு இணைய முகவரியைச் சுட்டுகிறது: {files}',
    other: '{count} மீடியா கோப்புகளைப் பதிவிறக்க முடியவில்லை; அவற்றின் இணைப்புகள் இணைய முகவரியைச் சுட்டுகின்றன: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} மீடியா கோப்பைப் பதிவிறக்க முடியவில்லை; அதன் இணைப்பு இணைய முகவரியைச் சுட்டுகிறது: {files} மேலும் {more}',
    other:
      '{count} மீடியா கோப்புகளைப் பதிவிறக்க முடியவில்லை; அவற்றின் இணைப்புகள் இணைய முகவரியைச் சுட்டுகின்றன: {files} மேலும் {more}',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} தேடல் தோல்வியடைந்தது; உறுப்பினர் பெயர்கள், பங்கு நிறங்கள், எதிர்வினையாற்றிய பயனர்கள் அல்லது அழைப்புகள் விடுபட்டிருக்கலாம்',
    other:
      '{channel}: {count} தேடல்கள் தோல்வியடைந்தன; உறுப்பினர் பெயர்கள், பங்கு நிறங்கள், எதிர்வினையாற்றிய பயனர்கள் அல்லது அழைப்புகள் விடுபட்டிருக்கலாம்',
  },
  'run.recordsSkipped': {
    one: '{channel}: செய்தியல்லாத (அல்லது id இல்லாத) {count} பதிவு விடப்பட்டது',
    other: '{channel}: செய்தியல்லாத (அல்லது id இல்லாத) {count} பதிவுகள் விடப்பட்டன',
  },
  'run.outputPathShared': '{channel}: இந்த ஏற்றுமதியின் இன்னொரு சேனலும் அதே கோப்பைக் குறிக்கிறது; இது {path} இல் எழுதப்படுகிறது',
  'run.outputRenamed':
    '{channel}: இதே பெயரில் ஒரு கோப்பு ஏற்கெனவே உள்ளது, அது அப்படியே வைக்கப்படுகிறது; இந்த ஏற்றுமதி {path} இல் எழுதப்படுகிறது',
  'run.upToDate': '{channel}: புதுப்பித்த நிலையில் உள்ளது, புதிதாக எதுவும் இல்லை',
  'run.archiveMismatch':
    'இந்தக் கோப்புறையின் காப்பகம் {option} {archived} கொண்டு எழுதப்பட்டது, இந்த ஏற்றுமதி {asked} கேட்கிறது; அதே விருப்பங்களைப் பயன்படுத்துங்கள், அல்லது புதிய காப்பகத்தைத் தொடங்க வேறொரு கோப்புறைக்கு ஏற்றுமதி செய்யுங்கள்',
  'run.archiveBusy': 'இன்னொரு ஏற்றுமதி {path} இல் உள்ள காப்பகத்தைப் புதுப்பித்துக்கொண்டிருக்கிறது; அது முடிந்ததும் மீண்டும் முயலுங்கள்',
  'run.archiveUnreadable': 'காப்பகப் பதிவு {path} ஐப் படிக்க முடியவில்லை: {message}',
  'run.archiveNeedsFolder': 'காப்பகத்தைப் புதுப்பிக்க, வெளியீட்டுப் பாதை ஒரு கோப்புறையாகவோ வார்ப்பாகவோ இருக்க வேண்டும்',
  'run.archiveForwardOnly': 'காப்பகம் மிகப் பழைய செய்தியிலிருந்து தொடங்கிப் புதுப்பிக்கப்படும்: தலைகீழ் வரிசையை அணையுங்கள்',
  'job.timeError': 'ஏற்றுமதி நேரத்தில் பிழை.',
  'job.endBeforeStart': 'முடிவு நேரம் தொடக்க நேரத்தை விடப் பிந்தையதாக இருக்க வேண்டும்.',
  'job.tokenRefused': 'அங்கீகார டோக்கன் தவறானது.',
  'job.channelAccessMissing': 'இந்தச் சேனலுக்கு அணுகல் இல்லை.',
  'job.channelNotFound': 'கொடுக்கப்பட்ட ID உடைய சேனல் கிடைக்கவில்லை.',
  'job.channelInfoFailed': 'சேனல் தகவலைப் பெற முடியவில்லை',
  'job.apiError': 'Discord API பிழை: {status}',
  'job.pagingStalled': 'செய்திப் பக்கங்கள் முன்னேறவில்லை: சேவை ஒரு பக்கத்தை மீண்டும் அனுப்பியது அல்லது பின்னோக்கிச் சென்றது.',
  'job.exportFailed': 'ஏற்றுமதி தோல்வியடைந்தது',
  'job.exportFailedWithReason': 'ஏற்றுமதி தோல்வியடைந்தது: {reason}',
  'job.exportCancelled': 'ஏற்றுமதி ரத்துசெய்யப்பட்டது.',
  'job.filterInvalid': 'தவறான வடிப்பான் கோவை: {message}',
  'filter.unparsable': 'வடிப்பான் கோவையை இந்த இடத்திலிருந்து படிக்க முடியவில்லை: {message}',
  'file.createFolderFailed': 'கோப்புறையை உருவாக்க முடியவில்லை ({path}): {message}',
  'file.writeFailed': 'கோப்பை எழுத முடியவில்லை ({path}): {message}',
  'file.downloadFailedStatus': 'பதிவிறக்கம் தோல்வியடைந்தது: HTTP {status}',
  'request.refusedHost': 'கோரிக்கை மறுக்கப்பட்டது, இந்த ஹோஸ்டுக்கு அனுமதி இல்லை: {url}',
  'request.badMethod': 'தவறான HTTP முறை',
  'request.sendFailed': 'நெட்வொர்க் கோரிக்கை தோல்வியடைந்தது: {message}',
  'request.bodyReadFailed': 'பதிலைப் படிக்க முடியவில்லை: {message}',
  'request.bodyUndecodable': 'கோரிக்கையின் உடலை டிகோட் செய்ய முடியவில்லை: {message}',
  'request.clientFailed': 'HTTP கிளையண்டை அமைக்க முடியவில்லை: {message}',
  'request.proxyUnreachable': 'ப்ராக்ஸி {proxy}-ஐ அணுக முடியவில்லை: {message}',
  'request.proxyRefused': 'ப்ராக்ஸி {proxy} கோரிக்கையை மறுத்தது: {message}',
  'request.proxyCredentials': 'ப்ராக்ஸி {proxy} வேறு சான்றுகளைக் கேட்கிறது: {message}',
  'diag.reachable': 'அடைய முடிகிறது (HTTP {status})',
  'diag.timedOut': 'நேரம் முடிந்தது (நெட்வொர்க்கை அடைய முடியவில்லை)',
  'diag.refused': 'இணைப்பு மறுக்கப்பட்டது (நெட்வொர்க்கை அடைய முடியவில்லை)',
  'file.writeRefusedNul': 'கோப்பை எழுத முடியவில்லை: பாதையில் NUL எழுத்து உள்ளது',
  'file.pathRefusedNul': 'தவறான பாதை: அதில் NUL எழுத்து உள்ளது',
  'file.listRefusedNul': 'கோப்புறையைப் படிக்க முடியவில்லை: பாதையில் NUL எழுத்து உள்ளது',
  'file.pathNotAbsolute': 'இது முழுமையான பாதை அல்ல: {path}',
  'file.listFailed': 'கோப்புறையைப் படிக்க முடியவில்லை ({path}): {message}',
  'file.downloadFailed': 'பதிவிறக்கம் தோல்வியடைந்தது ({url}): {message}',
  'file.downloadReadFailed': 'பதிவிறக்கிய உள்ளடக்கத்தைப் படிக்க முடியவில்லை ({url}): {message}',
  'file.downloadFailedHttp': 'பதிவிறக்கம் தோல்வியடைந்தது ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'கோப்புறையைத் திறக்க முடியவில்லை: {message}',
  'file.pickerTitle': 'சேமிக்கும் இடத்தைத் தேர்ந்தெடு',
  'file.pickerFailed': 'கோப்புத் தேர்வியைத் திறக்க முடியவில்லை: {message}',
  'settingsFile.readFailed': 'அமைப்புகளைப் படிக்க முடியவில்லை: {message}',
  'settingsFile.parseFailed': 'அமைப்புகளைப் பகுப்பாய்வு செய்ய முடியவில்லை: {message}',
  'settingsFile.writeFailed': 'அமைப்புகளை எழுத முடியவில்லை: {message}',
  'settingsFile.createFolderFailed': 'அமைப்புகள் கோப்புறையை உருவாக்க முடியவில்லை: {message}',
  'command.notFound': '{name} கட்டளை கிடைக்கவில்லை',
  'command.argsNotMap': '`{name}` கட்டளைக்குத் தவறான அளவுருக்கள்: தவறான வகை: {kind}, ஒரு பொருள் எதிர்பார்க்கப்பட்டது',
  'command.argMissing': '`{name}` கட்டளைக்குத் தவறான `{key}` அளவுரு: {name} கட்டளையில் தேவையான விசை {key} இல்லை',
  'command.argWrongType': '`{name}` கட்டளைக்குத் தவறான `{key}` அளவுரு: தவறான வகை: {kind}, {expected} எதிர்பார்க்கப்பட்டது',
  'command.argInvalid': '`{name}` கட்டளைக்குத் தவறான `{key}` அளவுரு: {problem}',
  'command.failed': '{name} கட்டளை தோல்வியடைந்தது',
  'command.invalidCall': 'தவறான அழைப்பு: {message}',
  'command.callNotText': 'தவறான அழைப்பு: செய்தி ஓர் அழைப்பின் JSON உரையாக இருக்க வேண்டும்',
  'command.noName': 'தவறான அழைப்பு: கட்டளைப் பெயர் இல்லை',
  'window.closing': 'சாளரம் மூடப்படுகிறது',
  'window.noPanel': 'பலகத்தைக் காட்ட சாளரம் இல்லை',
  'serve.cannotListen': '127.0.0.1:{port} இல் கேட்க முடியவில்லை: {reason}',
  'engine.noExport': 'இந்தப் பக்கத்தில் {id} ஏற்றுமதி இல்லை',
  'engine.noAccount': 'இந்தப் பக்கத்தில் இணைக்கப்பட்ட கணக்கு இல்லை',
  'engine.unknownTokenType': 'அறியப்படாத டோக்கன் வகை "{type}"',
  'engine.invalidRequest': 'தவறான ஏற்றுமதிக் கோரிக்கை: {reason}',
  'updater.checkFailed': 'புதுப்பிப்புச் சரிபார்ப்பு தோல்வியடைந்தது: {message}',
  'updater.failed': 'புதுப்பிப்பு தோல்வியடைந்தது: {message}',
  'updater.notFound': '{version} புதுப்பிப்பு கிடைக்கவில்லை',
  'updater.relaunchFailed': 'மீண்டும் தொடங்க முடியவில்லை',
  'updater.notWebAddress': 'இது இணைய முகவரி அல்ல: {url}',
  description: '{description}',
};

export default ta;
