// Bengali.
import type { Messages } from './en';

const bn: Messages = {
  // common
  'common.cancel': 'বাতিল',
  'common.close': 'বন্ধ করুন',
  'common.browse': 'ব্রাউজ করুন…',
  'common.edit': 'সম্পাদনা →',
  'common.browseFailed': 'ফাইল নির্বাচক খোলা যাচ্ছে না',
  'common.exportFailed': 'এক্সপোর্ট ব্যর্থ হয়েছে',
  'common.pickOutputFile': 'আউটপুট ফাইল বেছে নিন',
  'common.pickAssetsDir': 'মিডিয়া ফোল্ডার বেছে নিন',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'আউটপুট ফোল্ডার বাছুন',
  'common.browseFailedWhy': 'ফাইল নির্বাচক খোলা যাচ্ছে না: {reason}। এর বদলে ঘরে পথটি লিখুন।',
  // nav
  'nav.home': 'হোম',
  'nav.help': 'সহায়তা',
  'nav.settings': 'সেটিংস',
  'nav.main': 'প্রধান নেভিগেশন',
  // header
  'header.account': 'অ্যাকাউন্ট: {value}',
  'header.account.title': 'অ্যাকাউন্ট পরিচালনা',
  'header.account.connected': 'সংযুক্ত নয়',
  'header.account.name': 'অ্যাকাউন্ট',
  'header.help': 'সহায়তা',
  // home.empty
  'home.empty.title': 'Discord-এ সংযুক্ত নয়',
  'home.empty.action': 'অ্যাকাউন্ট সংযুক্ত করুন',
  'home.empty.desc':
    'উপরে ডানদিকে অ্যাকাউন্ট চিপে ক্লিক করুন, সংযুক্ত করতে আপনার টোকেন পেস্ট করুন এবং এক্সপোর্ট শুরু করুন।',
  // home.channel
  'home.channel.none': 'কোনো চ্যানেল নির্বাচিত হয়নি',
  'home.channel.manual': {
    one: '{count}টি চ্যানেল ম্যানুয়ালি দেওয়া হয়েছে',
    other: '{count}টি চ্যানেল ম্যানুয়ালি দেওয়া হয়েছে',
  },
  'home.channel.manualIds': {
    one: '{count}টি চ্যানেল ID ম্যানুয়ালি দেওয়া হয়েছে',
    other: '{count}টি চ্যানেল ID ম্যানুয়ালি দেওয়া হয়েছে',
  },
  'home.channel.pick': 'এক্সপোর্ট করার চ্যানেল বেছে নিতে ক্লিক করুন',
  'home.channel.extra': ' + {count} ম্যানুয়াল',
  'home.channel.multi': {
    one: '{count}টি চ্যানেল নির্বাচিত{extra} · সমান্তরালে এক্সপোর্ট',
    other: '{count}টি চ্যানেল নির্বাচিত{extra} · সমান্তরালে এক্সপোর্ট',
  },
  // home.range
  'home.range.label': '⏱ সময়সীমা',
  'home.range.presets': 'সময়সীমার প্রিসেট',
  'home.range.1d': 'গত 24 ঘণ্টা',
  'home.range.7d': 'গত 7 দিন',
  'home.range.30d': 'গত 30 দিন',
  'home.range.month': 'এই মাস',
  'home.range.year': 'এই বছর',
  'home.range.all': 'সম্পূর্ণ ইতিহাস',
  'home.range.custom': 'কাস্টম',
  'home.range.start': 'শুরু',
  'home.range.end': 'শেষ',
  'home.range.startDate': 'শুরুর তারিখ',
  'home.range.startTime': 'শুরুর সময়',
  'home.range.endDate': 'শেষের তারিখ',
  'home.range.endTime': 'শেষের সময়',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 আউটপুট অবস্থান',
  'home.output.vars': 'টেমপ্লেট ভেরিয়েবল',
  'home.output.vars.title': 'পাথ টেমপ্লেট ভেরিয়েবল দেখান',
  'home.output.path': 'আউটপুট পাথ',
  'home.output.remember': 'মনে রাখুন',
  'home.output.modeDir':
    'ডিরেক্টরি মোড: প্রতিটি চ্যানেল আলাদা ফাইলে সংরক্ষিত হয়, নাম স্বয়ংক্রিয়ভাবে দেওয়া হয়।',
  'home.output.modeFile': 'ফাইল মোড: পাথ যেমন আছে তেমনই ব্যবহৃত হয়; %C / %G প্রতিটি চ্যানেলের জন্য প্রতিস্থাপিত হয়।',
  'home.output.update': 'এই ফোল্ডারের আর্কাইভ আপডেট করুন',
  'home.output.updateHint':
    'এই ফোল্ডারে আগে থেকে থাকা শেষ বার্তার পরের বার্তাগুলোই কেবল আগের ফাইলগুলোর পাশে নতুন ফাইলে এক্সপোর্ট করে। আর্কাইভ হওয়ার পরে সম্পাদিত বা মুছে ফেলা বার্তাগুলো যেমন ছিল তেমনই থাকে।',
  'home.output.vars.hint': 'কার্সরের জায়গায় বসাতে কোনো ভেরিয়েবলে ক্লিক করুন',
  'home.output.vars.collapse': 'গুটিয়ে নিন',
  'home.output.vars.ruleTitle': 'নিয়ম',
  'home.output.vars.rule':
    'একাধিক চ্যানেল এক্সপোর্ট করার সময় পাথ একটি <strong>ডিরেক্টরি</strong> হতে পারে (এক্সটেনশন ছাড়া — অ্যাপ ফাইলের নাম তৈরি করে), অথবা এতে <strong>%C</strong>-এর মতো ভেরিয়েবল থাকতে পারে (প্রতি চ্যানেলে একটি ফাইল)। ভেরিয়েবল ছাড়া নির্দিষ্ট ফাইলনাম দিলে চ্যানেলগুলো একে অপরকে ওভাররাইট করবে।',
  'home.output.var.channelName': 'চ্যানেলের নাম',
  'home.output.var.channelId': 'চ্যানেল ID',
  'home.output.var.categoryName': 'ক্যাটাগরির নাম',
  'home.output.var.categoryId': 'ক্যাটাগরি ID',
  'home.output.var.guildName': 'সার্ভারের নাম',
  'home.output.var.guildId': 'সার্ভার ID',
  'home.output.var.categoryPos': 'ক্যাটাগরির অবস্থান',
  'home.output.var.channelPos': 'চ্যানেলের অবস্থান',
  'home.output.var.date': 'তারিখ',
  'home.output.var.startDate': 'শুরুর তারিখ',
  'home.output.var.endDate': 'শেষের তারিখ',
  'home.output.var.literal': 'আক্ষরিক %',
  // home.format
  'home.format.label': '📄 ফরম্যাট',
  'home.format.group': 'এক্সপোর্ট ফরম্যাট',
  // home.export
  'home.export.button': 'এক্সপোর্ট',
  'home.export.running': 'এক্সপোর্ট হচ্ছে…',
  'home.export.needAccount': 'আগে আপনার Discord অ্যাকাউন্ট সংযুক্ত করুন',
  'home.export.needChannel': 'আগে এক্সপোর্ট করার চ্যানেল বেছে নিন',
  'home.export.done': {
    one: '✓ এক্সপোর্ট সম্পন্ন · {count}টি বার্তা লেখা হয়েছে',
    other: '✓ এক্সপোর্ট সম্পন্ন · {count}টি বার্তা লেখা হয়েছে',
  },
  'home.export.cancelledDone': {
    one: '⏹ এক্সপোর্ট বাতিল হয়েছে · {count}টি বার্তা লেখা হয়েছে',
    other: '⏹ এক্সপোর্ট বাতিল হয়েছে · {count}টি বার্তা লেখা হয়েছে',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count}টি নতুন বার্তা যোগ হয়েছে',
    other: '{channel}: {count}টি নতুন বার্তা যোগ হয়েছে',
  },
  'home.export.channelUpToDate': '{channel}: হালনাগাদ',
  'home.export.locate': 'ফাইল দেখান',
  'home.export.openFolder': 'সংশ্লিষ্ট ফোল্ডার খুলুন',
  'home.export.failed': {
    one: '{count}টি চ্যানেলের এক্সপোর্ট ব্যর্থ হয়েছে',
    other: '{count}টি চ্যানেলের এক্সপোর্ট ব্যর্থ হয়েছে',
  },
  'home.export.warnings': {
    one: '{count}টি সতর্কবার্তা',
    other: '{count}টি সতর্কবার্তা',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'এক্সপোর্ট হচ্ছে',
  'home.export.cancel': 'এক্সপোর্ট বাতিল করুন',
  'home.export.cancelling': 'বাতিল করা হচ্ছে…',
  'home.export.wait.rateLimit': 'সেবার হার সীমার অপেক্ষা · {seconds} সে.',
  'home.export.wait.serverError': 'সেবায় ত্রুটি, আবার চেষ্টা {attempt}/{max} · {seconds} সে.',
  'home.export.wait.lostConnection': 'সংযোগ বিচ্ছিন্ন, আবার চেষ্টা {attempt}/{max} · {seconds} সে.',
  'home.export.running.channels': 'রপ্তানি হচ্ছে এমন চ্যানেল',
  'home.export.notWritten': 'লেখা হয়নি: {channels}',
  // home.toast
  'home.toast.connectFirst': 'আগে আপনার Discord অ্যাকাউন্ট সংযুক্ত করুন',
  'home.toast.badRange': 'সময়সীমার ফরম্যাট অবৈধ',
  'home.toast.cannotOpenFolder': 'ফোল্ডার খোলা যায়নি',
  'home.toast.cannotLocate': 'ফাইলটি দেখানো যায়নি',
  'home.toast.cannotLocateWhy': 'ফাইলটি দেখানো গেল না: {reason}। দেখানো পথ থেকে নিজে খুলুন।',
  'home.toast.cannotOpenFolderWhy': 'ফোল্ডারটি খোলা গেল না: {reason}। দেখানো পথ থেকে নিজে খুলুন।',
  'home.toast.pathFixed':
    'ভেরিয়েবল ছাড়া নির্দিষ্ট ফাইলনাম — চ্যানেলগুলো একে অপরকে ওভাররাইট করবে',
  'home.toast.range.startDate': 'শুরুর তারিখ YYYY/MM/DD ফরম্যাটে হতে হবে',
  'home.toast.range.endDate': 'শেষের তারিখ YYYY/MM/DD ফরম্যাটে হতে হবে',
  'home.toast.range.startTime': 'শুরুর সময় HH:mm:ss ফরম্যাটে হতে হবে',
  'home.toast.range.endTime': 'শেষের সময় HH:mm:ss ফরম্যাটে হতে হবে',
  'home.toast.range.missingEnd': 'অনুগ্রহ করে শেষের সময় দিন',
  'home.toast.range.startAfterEnd': 'শুরুর সময় শেষের সময়ের পরে হতে পারে না',
  'home.toast.channelsFailed': {
    one: '{count}টি চ্যানেলের এক্সপোর্ট ব্যর্থ হয়েছে',
    other: '{count}টি চ্যানেলের এক্সপোর্ট ব্যর্থ হয়েছে',
  },
  'home.toast.done': {
    one: 'এক্সপোর্ট সম্পন্ন: {count}টি ফাইল',
    other: 'এক্সপোর্ট সম্পন্ন: {count}টি ফাইল',
  },
  'home.toast.cancelled': 'এক্সপোর্ট বাতিল হয়েছে: শেষ হওয়া চ্যানেলগুলোর ফাইল রাখা হয়েছে',
  // home.adv
  'home.adv.partitionCount': {
    one: 'প্রতি {count}টি বার্তায় ভাগ',
    other: 'প্রতি {count}টি বার্তায় ভাগ',
  },
  'home.adv.partitionSize': 'ভাগ {value}',
  'home.adv.filter': 'ফিল্টারের নিয়ম',
  'home.adv.reverse': 'বিপরীত ক্রম',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'মিডিয়া ডাউনলোড',
  'home.adv.reuse': 'মিডিয়া পুনর্ব্যবহার',
  'home.adv.locale': 'লোকেল {value}',
  'home.adv.utc': 'UTC-তে রূপান্তর',
  'home.adv.thread': 'থ্রেড {value}',
  'home.adv.assetsDir': 'কাস্টম মিডিয়া ডিরেক্টরি',
  'home.adv.none': 'কিছু নয়',
  // account
  'account.title': 'Discord অ্যাকাউন্ট',
  'account.tab.user': 'ইউজার টোকেন',
  'account.tab.bot': 'বট টোকেন',
  'account.token.placeholder': 'টোকেন পেস্ট করুন',
  'account.token.hint.user':
    'ইউজার টোকেন দিয়ে আপনার যোগ দেওয়া প্রতিটি সার্ভার পড়া যায় (Discord-এর পরিষেবার শর্তাবলি সাপেক্ষে)।',
  'account.token.hint.bot':
    'বট টোকেন কেবল সেই সার্ভারগুলো পড়তে পারে যেগুলোর জন্য সার্ভার অ্যাডমিন তাকে অনুমোদন দিয়েছেন।',
  'account.token.help.title': 'টোকেন কীভাবে পাবেন জানেন না?',
  'account.token.user.steps':
    '<b>ইউজার টোকেন</b>\n' +
    '1. ব্রাউজারে <a href="https://discord.com/app">Discord ওয়েব অ্যাপ</a> খুলে সাইন ইন করুন\n' +
    '2. <b>F12</b> চাপুন, <b>Network</b> ট্যাবে যান এবং পেজটি রিলোড করুন\n' +
    '3. <code>/api/v9/…</code>-এর যেকোনো অনুরোধে ক্লিক করুন, <b>Request Headers</b> খুলুন এবং <code>authorization</code>-এর মান কপি করুন',
  'account.token.bot.steps':
    '<b>বট টোকেন</b>\n' +
    '1. <a href="https://discord.com/developers/applications">Discord Developer Portal</a> খুলুন এবং একটি অ্যাপ্লিকেশন তৈরি করুন বা বেছে নিন\n' +
    '2. <b>Bot</b> → <b>Reset Token</b>-এ গিয়ে টোকেন কপি করুন (এটি কেবল একবার দেখানো হয়)\n' +
    '3. <b>Message Content Intent</b> চালু করুন, তারপর <b>OAuth2 URL Generator</b> দিয়ে বটকে আমন্ত্রণ জানান (scope <code>bot</code>; অনুমতি View Channels ও Read Message History)',
  'account.token.help.desc':
    'Quillbox ব্রাউজার এক্সটেনশনের কোনো টোকেন লাগে না: আপনি যে Discord ট্যাবে সাইন ইন করে আছেন সেখান থেকেই সরাসরি এক্সপোর্ট করে, পুরোটাই আপনার কম্পিউটারে।',
  'account.token.help.btn': 'টোকেন ছাড়া এক্সপোর্ট (ব্রাউজার এক্সটেনশন)',
  'account.error.empty': 'অনুগ্রহ করে টোকেন দিন',
  'account.error.invalid': 'অবৈধ টোকেন',
  'account.ok.connected': 'সংযুক্ত: {name}',
  'account.ok.disconnected': 'সংযোগ বিচ্ছিন্ন',
  'account.connected.current': 'বর্তমান অ্যাকাউন্ট:',
  'account.connected.loaded': '{guilds} · {channels} লোড হয়েছে',
  'account.connected.serverCount': {
    one: '{count}টি সার্ভার',
    other: '{count}টি সার্ভার',
  },
  'account.connected.channelCount': {
    one: '{count}টি চ্যানেল',
    other: '{count}টি চ্যানেল',
  },
  'account.connected.disconnect': 'সংযোগ বিচ্ছিন্ন করুন',
  'account.connect': 'সংযুক্ত করুন',
  'account.connecting': 'সংযুক্ত হচ্ছে…',
  'account.close': 'বন্ধ করুন',
  // drawer
  'drawer.aria': 'এক্সপোর্ট করার চ্যানেল বেছে নিন',
  'snackbar.region': 'বিজ্ঞপ্তি',
  'drawer.step1.title': 'একটি সার্ভার বেছে নিন',
  'drawer.step1.selected': {
    one: '{count}টি চ্যানেল নির্বাচিত',
    other: '{count}টি চ্যানেল নির্বাচিত',
  },
  'drawer.step1.search': 'সার্ভার খুঁজুন…',
  'drawer.step1.noMatch': 'মিলে যাওয়া কোনো সার্ভার নেই',
  'drawer.step1.empty': 'কোনো সার্ভার নেই',
  'drawer.step1.channelCount': {
    one: '{count}টি চ্যানেল',
    other: '{count}টি চ্যানেল',
  },
  'drawer.step1.tip': 'আগে একটি সার্ভার বেছে নিন, তারপর তার চ্যানেল বাছাই করুন।',
  'drawer.step1.done': 'সম্পন্ন ({count})',
  'drawer.step2.back': 'সার্ভার তালিকায় ফিরুন',
  'drawer.step2.title': 'চ্যানেল',
  'drawer.step2.selected': {
    one: '{count}টি নির্বাচিত',
    other: '{count}টি নির্বাচিত',
  },
  'drawer.step2.search': 'চ্যানেল খুঁজুন…',
  'drawer.step2.noMatch': 'মিলে যাওয়া কোনো চ্যানেল নেই',
  'drawer.step2.empty': 'এই সার্ভারে দেখানোর মতো কোনো চ্যানেল নেই',
  'drawer.step2.forum': '(ফোরাম, এক্সপোর্টযোগ্য নয়)',
  'drawer.step2.tip': {
    one: '{name} · এই সার্ভারে {count}টি নির্বাচিত',
    other: '{name} · এই সার্ভারে {count}টি নির্বাচিত',
  },
  'drawer.step2.total': {
    one: 'মোট {count}টি চ্যানেল নির্বাচিত',
    other: 'মোট {count}টি চ্যানেল নির্বাচিত',
  },
  'drawer.selectAll': 'সব নির্বাচন',
  'drawer.deselectAll': 'সব নির্বাচন বাতিল',
  'drawer.selectAllOf': '{name}-এর সব নির্বাচন',
  'drawer.dm': 'ডাইরেক্ট মেসেজ',
  // date
  'date.picker': 'তারিখ বেছে নিন',
  'date.prevMonth': 'আগের মাস',
  'date.nextMonth': 'পরের মাস',
  'date.hint': 'তারিখ বেছে নিন',
  'date.hintRange': 'শেষ হিসেবে আরেকটি তারিখ বেছে নিন',
  'date.hintTime': 'তারিখ ও সময় বেছে নিন',
  'date.today': 'আজ',
  'date.now': 'এখন',
  'date.hour': 'ঘ',
  'date.minute': 'মি',
  'date.second': 'সে',
  'date.aria': 'তারিখ নির্বাচক',
  'date.timePicker': 'সম্পাদনার জন্য সময় বেছে নিন',
  'date.label.time': 'সময়',
  'date.label.hour': 'ঘণ্টা',
  'date.label.minute': 'মিনিট',
  'date.label.second': 'সেকেন্ড',
  'date.label.start': 'শুরু',
  'date.label.end': 'শেষ',
  'date.label.startTime': 'শুরুর সময়',
  'date.label.endTime': 'শেষের সময়',
  'date.week.0': 'সোম',
  'date.week.1': 'মঙ্গল',
  'date.week.2': 'বুধ',
  'date.week.3': 'বৃহস্পতি',
  'date.week.4': 'শুক্র',
  'date.week.5': 'শনি',
  'date.week.6': 'রবি',
  // settings.account
  'settings.account.title': 'Discord অ্যাকাউন্ট',
  'settings.account.desc':
    'টোকেনটি চ্যানেল ও বার্তা পড়তে ব্যবহৃত হয়। এই কম্পিউটারে এটি সংরক্ষণ করবেন কি না, তা আপনার সিদ্ধান্ত।',
  'settings.account.status': 'সংযোগের অবস্থা',
  'settings.account.connected': '● সংযুক্ত · {name}',
  'settings.account.disconnected': '○ সংযুক্ত নয়',
  'settings.account.tokenType': 'টোকেনের ধরন',
  'settings.account.tokenType.hint.user': 'আপনার যোগ দেওয়া প্রতিটি সার্ভার পড়তে পারে',
  'settings.account.tokenType.hint.bot': 'কেবল অনুমোদিত সার্ভার পড়তে পারে',
  'settings.account.remember': 'টোকেন মনে রাখুন',
  'settings.account.remember.hint': 'বন্ধ থাকলে এটি কেবল এই সেশনের জন্য রাখা হয়',
  'settings.account.actions': 'কাজ',
  'settings.account.change': 'অ্যাকাউন্ট পরিবর্তন',
  'settings.account.clear': 'ক্রেডেনশিয়াল মুছুন',
  'settings.account.cleared': 'স্থানীয় ক্রেডেনশিয়াল মুছে ফেলা হয়েছে',
  // settings.export
  'settings.export.title': 'এক্সপোর্ট সেটিংস',
  'settings.export.desc':
    'এগুলো Logwright-এর CLI সুইচের সঙ্গে মেলে। হোমে চ্যানেল, সময় ও ফরম্যাট দ্রুত বদলানো যায়; বাকি সব এখানে।',
  // settings.scope
  'settings.scope.title': 'পরিসর',
  'settings.scope.desc': 'এক্সপোর্ট করার চ্যানেল ও থ্রেড বেছে নিন',
  'settings.scope.label': 'এক্সপোর্টের পরিসর',
  'settings.scope.hint':
    'হোমে চ্যানেল কার্ডে ক্লিক করুন, একটি সার্ভার বেছে নিন, তারপর তার চ্যানেল বাছাই করুন। সংখ্যাটি এখানে দেখানো হয়।',
  'settings.scope.selected': 'নির্বাচিত চ্যানেল',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'বেছে নিন →',
  'settings.scope.manual': 'ম্যানুয়াল ID',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'উপরে টিক দেওয়া চ্যানেল ব্যবহার করতে খালি রাখুন। একটি <b>ক্যাটাগরি ID</b> সেই ক্যাটাগরির সব চ্যানেলে প্রসারিত হয়; একাধিক ID কমা দিয়ে আলাদা করুন।',
  'settings.scope.manual.notIds': {
    one: '{text} চ্যানেল ID নয়',
    other: '{text} চ্যানেল ID নয়',
  },
  // settings.output
  'settings.output.title': 'আউটপুট',
  'settings.output.desc': 'আউটপুট পাথ · ভাগ করা · ফরম্যাট',
  'settings.output.path': 'ডিফল্ট আউটপুট পাথ',
  'settings.output.path.hint':
    'আউটপুট ফাইল বা ডিরেক্টরির পাথ। ডিরেক্টরি দিলে ফাইলের নাম স্বয়ংক্রিয়ভাবে তৈরি হয়। টেমপ্লেট ভেরিয়েবল:',
  'settings.output.partition': 'ভাগ করা',
  'settings.output.partition.none': 'কিছু নয়',
  'settings.output.partition.count': 'বার্তার সংখ্যা অনুযায়ী',
  'settings.output.partition.size': 'ফাইলের আকার অনুযায়ী',
  'settings.output.partition.hint':
    'আকারের জন্য 10mb / 500kb-এর মতো একক লিখুন; সংখ্যার জন্য শুধু একটি সংখ্যা।',
  'settings.output.format': 'ডিফল্ট ফরম্যাট',
  'settings.output.format.hint':
    'হোমে ফরম্যাট বদলালে তা এই ডিফল্টের জায়গা নেয়; পরের বার চালু করলে আবার এটিই ফিরে আসে।',
  // settings.filter
  'settings.filter.title': 'ফিল্টার',
  'settings.filter.desc': 'বার্তা ফিল্টার ও ক্রম',
  'settings.filter.label': 'বার্তা ফিল্টার',
  'settings.filter.placeholder': 'খালি = কোনো ফিল্টার নেই',
  'settings.filter.hint':
    'Logwright-এর বার্তা ফিল্টারের সিনট্যাক্স ব্যবহার করে: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> ও <code>has:</code>, যেখানে <code>has:</code>-এর সঙ্গে link, embed, file, video, image, sound, pin বা invite দেওয়া যায়।',
  'settings.filter.cheat': 'সংক্ষিপ্ত নির্দেশিকা',
  'settings.filter.cheat1': 'শুধু যাঁরা ছবি পোস্ট করেন',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'বট বাদ দিন',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'সংযুক্তি বা লিংক আছে',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'গ্রুপ করা',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'উদ্ধৃত বাক্যাংশ',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'বিপরীত ক্রম',
  'settings.filter.reverse.hint': 'সবচেয়ে নতুনগুলো আগে',
  'settings.filter.markdown': 'Markdown হিসেবে ফরম্যাট করুন',
  // settings.media
  'settings.media.title': 'মিডিয়া',
  'settings.media.desc': 'সংযুক্তি ডাউনলোড ও পুনর্ব্যবহার',
  'settings.media.download': 'মিডিয়া ডাউনলোড',
  'settings.media.download.hint': 'চ্যাটের ছবি ও সংযুক্তি স্থানীয়ভাবে ডাউনলোড হয়',
  'settings.media.reuse': 'মিডিয়া পুনর্ব্যবহার',
  'settings.media.dir': 'মিডিয়া ডিরেক্টরি',
  'settings.media.dir.placeholder': 'খালি = আউটপুট পাথ থেকে নির্ধারিত',
  'settings.media.reuse.hint.on': 'আগে ডাউনলোড করা ফাইল আবার চাওয়া হয় না',
  'settings.media.reuse.hint.off': 'আগে "মিডিয়া ডাউনলোড" চালু করুন',
  'settings.media.reuse.needDownload': 'আগে "মিডিয়া ডাউনলোড" চালু করুন',
  // settings.ui
  'settings.ui.title': 'ইন্টারফেস ও চেহারা',
  'settings.ui.desc': 'কেবল প্রদর্শনের সেটিংস; এক্সপোর্ট করা বিষয়বস্তুতে প্রভাব ফেলে না।',
  'settings.ui.theme': 'থিম',
  'settings.ui.theme.light': 'হালকা',
  'settings.ui.theme.dark': 'গাঢ়',
  'settings.ui.theme.system': 'সিস্টেম অনুযায়ী',
  'settings.ui.language': 'ইন্টারফেসের ভাষা',
  'settings.ui.language.system': 'সিস্টেম অনুযায়ী',
  'settings.ui.language.hint':
    'সিস্টেমের ভাষা বদলালে এটিও বদলায়; ভাষা নির্ধারণ করা না গেলে English ব্যবহৃত হয়।',
  // settings.content
  'settings.content.title': 'বিষয়বস্তু ও সময় অঞ্চল',
  'settings.content.desc':
    'এক্সপোর্ট করা ফাইলে সময় ও বিষয়বস্তু কীভাবে দেখাবে তা নির্ধারণ করে, ইন্টারফেসের ভাষা থেকে স্বতন্ত্রভাবে।',
  'settings.content.locale': 'লোকেল',
  'settings.content.locale.system': 'সিস্টেম অনুযায়ী',
  'settings.content.locale.hint': 'এক্সপোর্ট করা ফাইলে তারিখ / সংখ্যার ফরম্যাট নির্ধারণ করে',
  'settings.content.utc': 'UTC-তে রূপান্তর',
  'settings.content.utc.hint': 'সব সময় UTC-তে রূপান্তর করুন',
  'settings.content.thread': 'থ্রেড অন্তর্ভুক্তি',
  'settings.content.thread.none': 'কিছু নয়',
  'settings.content.thread.active': 'শুধু সক্রিয়',
  'settings.content.thread.all': 'সব',
  'settings.content.thread.hint':
    'থ্রেডের জন্য অতিরিক্ত API অনুরোধ লাগে এবং গতি কমে; ফোরাম চ্যানেলের থ্রেড আলাদাভাবে আনা হয়',
  // settings.network
  'settings.network.title': 'নেটওয়ার্ক ও সমান্তরালতা',
  'settings.network.desc':
    'অনুরোধের হার ও সমান্তরালতা নিয়ন্ত্রণ করে — খুব বেশি হলে Discord-এর রেট লিমিট লাগতে পারে।',
  'settings.network.rate': 'রেট লিমিট নীতি',
  'settings.network.rate.optimal': 'স্ট্যান্ডার্ড',
  'settings.network.rate.optimal.hint':
    'Discord-এর পাঠানো প্রতিটি রেট-লিমিট হেডার মেনে চলে (সবচেয়ে নিরাপদ, ডিফল্ট)',
  'settings.network.rate.burst': 'শিথিল',
  'settings.network.rate.burst.hint':
    'শুধু ইউজার টোকেনের জন্য পরামর্শমূলক সীমা মানে; বট টোকেন বিধিনিষেধ ছাড়াই চলে (429 হলে তবুও আবার চেষ্টা করে)',
  'settings.network.rate.disabled': 'আগ্রাসী',
  'settings.network.rate.disabled.hint':
    'রেট লিমিট পুরোপুরি উপেক্ষা করে — সবচেয়ে দ্রুত, তবে 429 আসতে পারে',
  'settings.network.parallel': 'সমান্তরাল চ্যানেল',
  'settings.network.parallel.hint': 'একসঙ্গে কতগুলো চ্যানেল এক্সপোর্ট হবে, 1–16',
  'settings.network.proxy': 'প্রক্সি',
  'settings.network.proxy.system': 'সিস্টেম',
  'settings.network.proxy.none': 'কোনোটি নয়',
  'settings.network.proxy.custom': 'কাস্টম',
  'settings.network.proxy.hint.system':
    'ডেস্কটপের প্রক্সি সেটিংস, অথবা http_proxy ও https_proxy এনভায়রনমেন্ট ভেরিয়েবল ব্যবহার করে',
  'settings.network.proxy.hint.none': 'কোনো প্রক্সি ছাড়াই সরাসরি সংযোগ করে',
  'settings.network.proxy.hint.custom':
    'প্রতিটি অনুরোধ এই প্রক্সির মধ্য দিয়ে যায়; HTTPS এর ভেতর দিয়ে টানেল হিসেবে যায়',
  'settings.network.proxy.address': 'প্রক্সির ঠিকানা',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// অথবা socks5h:// (হোস্টের নাম প্রক্সি নির্ণয় করে), তারপর হোস্ট:পোর্ট',
  'settings.network.proxy.invalid':
    'এটি প্রক্সির ঠিকানা নয়: http://, https://, socks5:// অথবা socks5h:// দিয়ে শুরু করুন এবং একটি হোস্ট দিন',
  'settings.network.proxy.username': 'ব্যবহারকারীর নাম',
  'settings.network.proxy.password': 'পাসওয়ার্ড',
  'settings.network.proxy.credentials.hint':
    'ঐচ্ছিক। পাসওয়ার্ড সিস্টেমের কীরিং-এ রাখা হয়, সেটিংস ফাইলে কখনো নয়',
  // settings.advanced
  'settings.advanced.title': 'উন্নত',
  'settings.advanced.desc': 'ডায়াগনস্টিকস ও পরিচিতি।',
  'settings.advanced.summary': 'সক্রিয় উন্নত বিকল্প',
  'settings.advanced.diagnostics': 'নেটওয়ার্ক ডায়াগনস্টিকস',
  'settings.advanced.check': 'সংযোগ পরীক্ষা করুন',
  'settings.advanced.checking': 'পরীক্ষা হচ্ছে…',
  'settings.advanced.logs': 'লগ ডিরেক্টরি খুলুন',
  'settings.advanced.copy': 'ডায়াগনস্টিকস কপি করুন',
  'settings.advanced.copied': 'ডায়াগনস্টিকস ক্লিপবোর্ডে কপি হয়েছে',
  'settings.advanced.copyFailed': 'কপি ব্যর্থ হয়েছে',
  'settings.advanced.connResult': 'সংযোগ পরীক্ষার ফল',
  'settings.advanced.connNote':
    'কোনো Discord এন্ট্রিতে “নেটওয়ার্কে পৌঁছানো যাচ্ছে না” দেখালে এই কম্পিউটার Discord-এ পৌঁছাতে পারছে না (প্রক্সি / ফায়ারওয়াল / আঞ্চলিক বাধা) — এটি অ্যাপের সমস্যা নয়।',
  'settings.advanced.viaProxy': '{proxy} হয়ে',
  // settings.about
  'settings.about.title': 'পরিচিতি',
  'settings.about.desc': 'সংস্করণের তথ্য ও সর্বশেষ বিল্ড পাওয়ার উপায়।',
  'settings.about.version': 'বর্তমান সংস্করণ',
  'settings.about.download': 'সর্বশেষ সংস্করণ পান',
  'settings.about.download.btn': 'ডাউনলোড পেজে যান',
  'settings.about.download.hint':
    'স্বয়ংক্রিয় আপডেট না পাওয়া গেলে ডাউনলোড পেজ থেকে সর্বশেষ বিল্ড নিন',
  'settings.about.downloadFailed': 'ডাউনলোড পেজ খোলা যাচ্ছে না',
  'settings.about.update': 'আপডেট',
  'settings.about.update.btn': 'আপডেট খুঁজুন',
  'settings.about.update.hint': 'চালু হওয়ার সময় স্বয়ংক্রিয়ভাবে পরীক্ষা করা হয়',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'ফাইল নির্বাচক খোলা যায়নি',
  'settings.toast.cannotOpenLog': 'লগ ডিরেক্টরি খোলা যায়নি',
  'settings.toast.cannotOpenLogWhy':
    'লগ ফোল্ডার খোলা গেল না: {reason}। এর বদলে ফাইল ম্যানেজারে ফোল্ডারটি খুলুন।',
  // help.faq
  'help.faq.title': 'সাধারণ প্রশ্ন',
  'help.faq.desc': 'উত্তর দেখতে কোনো প্রশ্নে ক্লিক করুন।',
  'help.faq.connect.q': 'আমার Discord অ্যাকাউন্ট কীভাবে সংযুক্ত করব?',
  'help.faq.connect.a':
    'উপরের ডান কোণে অ্যাকাউন্ট চিপে ক্লিক করুন এবং ডায়ালগে আপনার টোকেন পেস্ট করুন। ইউজার টোকেন ও বট টোকেন আলাদা জায়গা থেকে পাওয়া যায়।\n\n' +
    'ইউজার টোকেন:\n' +
    '1. ব্রাউজারে Discord ওয়েব অ্যাপ খুলে সাইন ইন করুন\n' +
    '2. F12 চাপুন → Network ট্যাব → পেজ রিলোড করুন\n' +
    '3. যেকোনো /api/v9/ অনুরোধ খুঁজে তার authorization হেডারের মান কপি করুন\n\n' +
    'বট টোকেন:\n' +
    '1. Discord Developer Portal-এ একটি অ্যাপ্লিকেশন তৈরি করুন\n' +
    '2. Bot → Reset Token → কপি করুন (কেবল একবার দেখানো হয়)\n' +
    '3. OAuth2 URL Generator দিয়ে বটকে আপনার সার্ভারে আমন্ত্রণ জানান\n\n' +
    'Quillbox ব্রাউজার এক্সটেনশন আপনাকে ধাপে ধাপে দেখিয়ে দেয়: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'আমার টোকেন কি নিরাপদ?',
  'help.faq.token-safety.a':
    'টোকেন আসলে আপনার লগইন ক্রেডেনশিয়াল — এটি কখনো কারও সঙ্গে শেয়ার করবেন না।\n\n' +
    'এই অ্যাপ আপনার টোকেন Discord ছাড়া অন্য কোনো সার্ভারে পাঠায় না। সেটিংস → Discord অ্যাকাউন্ট-এ "টোকেন মনে রাখুন" বন্ধ করলে ক্রেডেনশিয়াল কেবল বর্তমান সেশন পর্যন্ত থাকে।\n\n' +
    'টোকেন ফাঁস হয়েছে মনে হলে এখনই Discord → সেটিংস → Devices-এ গিয়ে অনুমোদনটি সরিয়ে দিন।',
  'help.faq.output-path.q': 'আউটপুট পাথে %C ও %G-এর মানে কী?',
  'help.faq.output-path.a':
    'এগুলো পাথ টেমপ্লেট ভেরিয়েবল, এক্সপোর্টের সময় আসল মান দিয়ে প্রতিস্থাপিত হয়:\n\n' +
    '%C চ্যানেলের নাম     %c চ্যানেল ID     %T ক্যাটাগরির নাম    %t ক্যাটাগরি ID\n' +
    '%G সার্ভারের নাম     %g সার্ভার ID     %P ক্যাটাগরির স্থান   %p চ্যানেলের স্থান\n' +
    '%a শুরুর তারিখ       %b শেষের তারিখ    %d আজ                %% আক্ষরিক %\n\n' +
    'একাধিক চ্যানেল এক্সপোর্ট করার সময় পাথ অবশ্যই একটি ডিরেক্টরি হবে (এক্সটেনশন ছাড়া — অ্যাপ ফাইলের নাম তৈরি করে) অথবা এতে %C-এর মতো প্রতি-চ্যানেল ভেরিয়েবল থাকবে — নইলে সব চ্যানেল একই ফাইলে লিখবে এবং একে অপরকে ওভাররাইট করবে।',
  'help.faq.format.q': 'কোন কোন এক্সপোর্ট ফরম্যাট সমর্থিত?',
  'help.faq.format.a':
    'পাঁচটি ফরম্যাট, হুবহু Logwright-এর মতো:\n\n' +
    'Text           সাধারণ টেক্সট, দ্রুত পড়ার জন্য সবচেয়ে ভালো\n' +
    'HTML (Dark)    গাঢ় থিমের ওয়েব পেজ, Markdown রেন্ডারিং সহ\n' +
    'HTML (Light)   হালকা থিমের ওয়েব পেজ\n' +
    'CSV            টেবিল, Excel / Numbers-এর জন্য সুবিধাজনক\n' +
    'JSON           কাঠামোবদ্ধ ডেটা, পরবর্তী প্রক্রিয়াকরণের জন্য আদর্শ\n\n' +
    'এক্সপোর্ট করা HTML সরাসরি ব্রাউজারে খোলে; ছবি ও ইমোজি ভেতরেই দেখা যায় বা লিংক হিসেবে থাকে।',
  'help.faq.troubleshoot.q': 'এক্সপোর্ট ব্যর্থ হলে কী করব?',
  'help.faq.troubleshoot.a':
    'এগুলো ক্রমানুসারে দেখুন:\n\n' +
    '1. টোকেনের মেয়াদ শেষ হয়েছে কি — নতুন একটি কপি করুন\n' +
    '2. অ্যাকাউন্টের কি চ্যানেলটি পড়ার অনুমতি আছে — বট টোকেনকে আমন্ত্রণ জানিয়ে অ্যাক্সেস দিতে হয়\n' +
    '3. সময়সীমা কি ঠিক আছে — শেষের সময় শুরুর সময়ের পরে হতে হবে\n' +
    '4. ডিস্কে কি যথেষ্ট জায়গা আছে — মিডিয়া ডাউনলোডে অনেক জায়গা লাগে\n\n' +
    'তবুও ব্যর্থ হলে সেটিংস → উন্নত-এ "ডায়াগনস্টিকস কপি করুন" চাপুন এবং ফলাফল আমাদের পাঠান।',
  // help.token
  'help.token.title': 'আপনার Discord টোকেন পান',
  'help.token.desc':
    'ইউজার টোকেন ও বট টোকেন পাওয়ার পদ্ধতি সম্পূর্ণ আলাদা — যেটি দরকার সেটি বেছে নিন। টোকেনের ঝামেলায় যেতে চান না? ব্রাউজার এক্সটেনশন টোকেন ছাড়াই এক্সপোর্ট করে।',
  'help.token.user.title': 'ইউজার টোকেন',
  'help.token.user.step1': 'ব্রাউজারে Discord ওয়েব অ্যাপ খুলে সাইন ইন করুন',
  'help.token.user.step2': 'F12 চাপুন → Network ট্যাব → পেজ রিলোড করুন',
  'help.token.user.step3':
    'যেকোনো /api/v9/ অনুরোধ থেকে authorization হেডার কপি করুন, তারপর অ্যাকাউন্ট ডায়ালগে পেস্ট করুন',
  'help.token.bot.title': 'বট টোকেন',
  'help.token.bot.step1': 'Discord Developer Portal-এ একটি অ্যাপ্লিকেশন তৈরি করুন',
  'help.token.bot.step2': 'Bot → Reset Token → কপি করুন (কেবল একবার দেখানো হয়)',
  'help.token.bot.step3':
    'বটকে আপনার সার্ভারে আমন্ত্রণ জানান, তারপর টোকেনটি অ্যাকাউন্ট ডায়ালগে পেস্ট করুন',
  'help.token.btn': 'টোকেন ছাড়া এক্সপোর্ট (ব্রাউজার এক্সটেনশন)',
  'help.token.note':
    'ব্রাউজার এক্সটেনশনের টোকেন লাগে না: আপনি যে Discord ট্যাবে আগে থেকেই সাইন ইন আছেন সেটি পড়ে সবকিছু স্থানীয়ভাবে এক্সপোর্ট করে।',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'শুরু করুন',
  'help.start.desc': 'প্রথম এক্সপোর্টের জন্য তিনটি ধাপ।',
  'help.start.step1': 'অ্যাকাউন্ট সংযুক্ত করুন',
  'help.start.step1d': 'উপরে ডানদিকে অ্যাকাউন্ট চিপে ক্লিক করে আপনার Discord টোকেন পেস্ট করুন',
  'help.start.step2': 'চ্যানেল বেছে নিন',
  'help.start.step2d':
    'হোমে চ্যানেল কার্ডে ক্লিক করুন, একটি সার্ভার বেছে নিন, তারপর চ্যানেলে টিক দিন; সময়সীমার জন্য প্রিসেট আছে',
  'help.start.step3': 'এক্সপোর্ট',
  'help.start.step3d':
    'আউটপুট অবস্থান ও ফরম্যাট নিশ্চিত করে এক্সপোর্ট চাপুন। এরপরই ফাইলটি দেখতে পারবেন।',
  'help.start.link1': 'কীভাবে সংযুক্ত করবেন?',
  'help.start.link2': 'পাথ ভেরিয়েবল',
  'help.start.link3': 'ফরম্যাটের তুলনা',
  // help.more
  'help.more.title': 'আরও সহায়তা দরকার?',
  'help.more.desc': 'কোনো বাগ পেয়েছেন বা নতুন ফিচার চান? আমাদের জানান।',
  'help.more.settings': 'সমস্যা সমাধানে সেটিংস খুলুন',
  'help.more.site': 'Quillbox ওয়েবসাইটে যান',
  // footer
  'footer.poweredBy': 'Quillbox — পেশাদার Discord টুল নির্মাতা। 👉 আরও টুল পান',
  // app
  'app.autoConnect.failed': 'স্বয়ংক্রিয় সংযোগ ব্যর্থ: {error}',
  // settings.diag
  'settings.diag.failed': 'পরীক্ষা ব্যর্থ হয়েছে',
  'settings.diag.tokenUnset': '(সেট করা নেই)',
  'settings.diag.rangeUnlimited': 'সীমাহীন',
  // update
  'update.available': 'সংস্করণ {version} পাওয়া যাচ্ছে',
  'update.install': 'আপডেট করুন',
  'update.downloading': 'আপডেট ডাউনলোড হচ্ছে…',
  'update.none': 'আপনি সর্বশেষ সংস্করণ ব্যবহার করছেন',
  'update.checking': 'আপডেট খোঁজা হচ্ছে…',
  'update.failed': 'আপডেট ব্যর্থ হয়েছে',
  'update.checkFailed': 'আপডেট পরীক্ষা করা গেল না: {reason}',
  'update.installedRestartLater': 'আপডেট ইনস্টল হয়েছে — এক্সপোর্ট শেষ হলে অ্যাপটি আবার চালু করুন',
  'update.packageManager':
    'Quillbox আপনার সিস্টেমের প্যাকেজ ম্যানেজার দিয়ে ইনস্টল করা হয়েছে — এটির মাধ্যমেই আপডেট করুন',
  // engine
  'account.emptyToken': 'একটি টোকেন দিন।',
  'listing.serverUnreachable': 'সার্ভার {id} পড়া যাচ্ছে না: {message}',
  'listing.directMessagesUnreachable': 'ডাইরেক্ট মেসেজ পড়া যাচ্ছে না: {message}',
  'status.invalidToken': 'টোকেনটি অবৈধ বা এর মেয়াদ শেষ হয়েছে।',
  'status.noAccess': 'এই রিসোর্সে অ্যাক্সেস নেই।',
  'status.notFound': 'পাওয়া যায়নি।',
  'status.rateLimited': 'অনেক বেশি অনুরোধ: রেট লিমিট লেগেছে।',
  'status.serviceError': 'Discord পরিষেবার ত্রুটি ({status})।',
  'status.requestFailedWithDetail': 'অনুরোধ ব্যর্থ: {detail}',
  'status.requestFailed': 'অনুরোধ ব্যর্থ ({status})।',
  'discovery.channelUnreachable': 'চ্যানেল {id} পড়া যাচ্ছে না: {message}',
  'discovery.categoryOutsideServer': 'ক্যাটাগরি {id} কোনো সার্ভারে নেই, তাই প্রসারিত করা যাচ্ছে না',
  'discovery.categoryWithoutChannels': 'ক্যাটাগরি {name}-এ এক্সপোর্টযোগ্য কোনো চ্যানেল নেই',
  'discovery.forumNotExportable':
    'ফোরাম {name} নিজে এক্সপোর্ট করা যায় না (এর পোস্টগুলো এক্সপোর্ট করতে থ্রেড অন্তর্ভুক্তি চালু করুন)',
  'discovery.notAnId': '“{text}” চ্যানেল ID নয়, তাই বাদ দেওয়া হয়েছে',
  'run.nothingToExport': 'এক্সপোর্ট করার মতো কোনো চ্যানেল নেই।',
  'run.channelWithoutMessages': '{channel}: কোনো বার্তা নেই',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': '{channel} এক্সপোর্ট হচ্ছে',
  'run.retrying': 'সংযোগ বিচ্ছিন্ন, আবার চেষ্টা {attempt}/{max}',
  'run.retryingServerError': 'পরিষেবার ত্রুটি, আবার চেষ্টা {attempt}/{max}',
  'run.rateLimited': 'রেট লিমিট, {seconds} সেকেন্ড অপেক্ষা',
  'run.engineReturnedNothing': 'এক্সপোর্ট ব্যর্থ: ইঞ্জিন কিছুই ফেরত দেয়নি',
  'run.outputPathMissing': 'আগে একটি আউটপুট পাথ সেট করুন।',
  'run.outputPathOverwrites':
    'একাধিক চ্যানেল এক্সপোর্ট করার সময় আউটপুট পাথ একটি ফোল্ডার হতে হবে বা এতে %C-এর মতো চ্যানেল ভেরিয়েবল থাকতে হবে; নইলে চ্যানেলগুলো একে অপরকে ওভাররাইট করবে।',
  'run.mediaDownloadsFailed': {
    one: '{count}টি মিডিয়া ফাইল ডাউনলোড করা যায়নি; এগুলোর লিংক অনলাইন ঠিকানায় নির্দেশ করে: {files}',
    other: '{count}টি মিডিয়া ফাইল ডাউনলোড করা যায়নি; এগুলোর লিংক অনলাইন ঠিকানায় নির্দেশ করে: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count}টি মিডিয়া ফাইল ডাউনলোড করা যায়নি; এগুলোর লিংক অনলাইন ঠিকানায় নির্দেশ করে: {files} এবং আরও {more}টি',
    other: '{count}টি মিডিয়া ফাইল ডাউনলোড করা যায়নি; এগুলোর লিংক অনলাইন ঠিকানায় নির্দেশ করে: {files} এবং আরও {more}টি',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count}টি অনুসন্ধান ব্যর্থ হয়েছে; সদস্যের নাম, রোলের রং, রিঅ্যাকশন দেওয়া ইউজার বা আমন্ত্রণ অনুপস্থিত থাকতে পারে',
    other: '{channel}: {count}টি অনুসন্ধান ব্যর্থ হয়েছে; সদস্যের নাম, রোলের রং, রিঅ্যাকশন দেওয়া ইউজার বা আমন্ত্রণ অনুপস্থিত থাকতে পারে',
  },
  'run.recordsSkipped': {
    one: '{channel}: বার্তা নয় (বা id নেই) এমন {count}টি রেকর্ড বাদ দেওয়া হয়েছে',
    other: '{channel}: বার্তা নয় (বা id নেই) এমন {count}টি রেকর্ড বাদ দেওয়া হয়েছে',
  },
  'run.outputPathShared':
    '{channel}: এই এক্সপোর্টের আরেকটি চ্যানেল একই ফাইলে গিয়ে পড়ে; এটি {path}-এ লেখা হচ্ছে',
  'run.outputRenamed':
    '{channel}: এই নামের একটি ফাইল আগে থেকেই আছে এবং সেটি রাখা হচ্ছে; এই এক্সপোর্টটি {path}-এ লেখা হচ্ছে',
  'run.upToDate': '{channel}: হালনাগাদ, নতুন কিছু নেই',
  'run.archiveMismatch':
    'এই ফোল্ডারের আর্কাইভ {option} {archived} দিয়ে লেখা হয়েছিল, কিন্তু এই এক্সপোর্ট {asked} চাইছে; একই অপশন ব্যবহার করুন, অথবা নতুন আর্কাইভ শুরু করতে অন্য ফোল্ডারে এক্সপোর্ট করুন',
  'run.archiveBusy': 'আরেকটি এক্সপোর্ট {path}-এর আর্কাইভ আপডেট করছে; সেটি শেষ হলে আবার চেষ্টা করুন',
  'run.archiveUnreadable': 'আর্কাইভ রেকর্ড {path} পড়া যাচ্ছে না: {message}',
  'run.archiveNeedsFolder': 'আর্কাইভ আপডেট করতে আউটপুট পাথ একটি ফোল্ডার বা টেমপ্লেট হতে হবে',
  'run.archiveForwardOnly':
    'আর্কাইভ সবচেয়ে পুরোনো বার্তা থেকে শুরু করে আপডেট হয়: বিপরীত ক্রম বন্ধ করুন',
  'job.timeError': 'এক্সপোর্টের সময়ে ত্রুটি।',
  'job.endBeforeStart': 'শেষের সময় শুরুর সময়ের চেয়ে পরে হতে হবে।',
  'job.tokenRefused': 'প্রমাণীকরণ টোকেন অবৈধ।',
  'job.channelAccessMissing': 'এই চ্যানেলে অ্যাক্সেস নেই।',
  'job.channelNotFound': 'প্রদত্ত ID-এর কোনো চ্যানেল পাওয়া যায়নি।',
  'job.channelInfoFailed': 'চ্যানেলের তথ্য আনা যায়নি',
  'job.apiError': 'Discord API ত্রুটি: {status}',
  'job.pagingStalled':
    'বার্তার পেজ এগোয়নি: পরিষেবা একটি পেজ পুনরাবৃত্তি করেছে বা পিছিয়ে গেছে।',
  'job.exportFailed': 'এক্সপোর্ট ব্যর্থ হয়েছে',
  'job.exportFailedWithReason': 'এক্সপোর্ট ব্যর্থ: {reason}',
  'job.exportCancelled': 'এক্সপোর্ট বাতিল করা হয়েছে।',
  'job.filterInvalid': 'অবৈধ ফিল্টার এক্সপ্রেশন: {message}',
  'filter.unparsable': 'ফিল্টার এক্সপ্রেশন এখান থেকে আর পড়া যাচ্ছে না: {message}',
  'file.createFolderFailed': 'ফোল্ডার তৈরি করা যাচ্ছে না ({path}): {message}',
  'file.writeFailed': 'ফাইল লেখা যাচ্ছে না ({path}): {message}',
  'file.downloadFailedStatus': 'ডাউনলোড ব্যর্থ: HTTP {status}',
  'request.refusedHost': 'অনুরোধ প্রত্যাখ্যাত, এই হোস্ট অনুমোদিত নয়: {url}',
  'request.badMethod': 'অবৈধ HTTP মেথড',
  'request.sendFailed': 'নেটওয়ার্ক অনুরোধ ব্যর্থ: {message}',
  'request.bodyReadFailed': 'রেসপন্স পড়া ব্যর্থ: {message}',
  'request.bodyUndecodable': 'অনুরোধের বডি ডিকোড করা যাচ্ছে না: {message}',
  'request.clientFailed': 'HTTP ক্লায়েন্ট সেট আপ করা যাচ্ছে না: {message}',
  'request.proxyUnreachable': 'প্রক্সি {proxy}-এ পৌঁছানো যাচ্ছে না: {message}',
  'request.proxyRefused': 'প্রক্সি {proxy} অনুরোধটি প্রত্যাখ্যান করেছে: {message}',
  'request.proxyCredentials': 'প্রক্সি {proxy} অন্য শংসাপত্র চাইছে: {message}',
  'diag.reachable': 'পৌঁছানো যাচ্ছে (HTTP {status})',
  'diag.timedOut': 'সময়সীমা পেরিয়ে গেছে (নেটওয়ার্কে পৌঁছানো যাচ্ছে না)',
  'diag.refused': 'সংযোগ প্রত্যাখ্যাত (নেটওয়ার্কে পৌঁছানো যাচ্ছে না)',
  'file.writeRefusedNul': 'ফাইল লেখা যাচ্ছে না: পাথে একটি NUL অক্ষর আছে',
  'file.pathRefusedNul': 'অবৈধ পাথ: এতে একটি NUL অক্ষর আছে',
  'file.listRefusedNul': 'ফোল্ডার পড়া যাচ্ছে না: পাথে একটি NUL অক্ষর আছে',
  'file.pathNotAbsolute': 'এটি পূর্ণ পাথ নয়: {path}',
  'file.listFailed': 'ফোল্ডার পড়া যাচ্ছে না ({path}): {message}',
  'file.downloadFailed': 'ডাউনলোড ব্যর্থ ({url}): {message}',
  'file.downloadReadFailed': 'ডাউনলোড করা বিষয়বস্তু পড়া যাচ্ছে না ({url}): {message}',
  'file.downloadFailedHttp': 'ডাউনলোড ব্যর্থ ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'ফোল্ডার খোলা যাচ্ছে না: {message}',
  'file.pickerTitle': 'কোথায় সংরক্ষণ করবেন বেছে নিন',
  'file.pickerFailed': 'ফাইল নির্বাচক খোলা যাচ্ছে না: {message}',
  'settingsFile.readFailed': 'সেটিংস পড়া যাচ্ছে না: {message}',
  'settingsFile.parseFailed': 'সেটিংস পার্স করা যাচ্ছে না: {message}',
  'settingsFile.writeFailed': 'সেটিংস লেখা যাচ্ছে না: {message}',
  'settingsFile.createFolderFailed': 'সেটিংসের ফোল্ডার তৈরি করা যাচ্ছে না: {message}',
  'command.notFound': '{name} কমান্ড পাওয়া যায়নি',
  'command.argsNotMap':
    '`{name}` কমান্ডের আর্গুমেন্ট অবৈধ: অবৈধ ধরন: {kind}, একটি অবজেক্ট প্রত্যাশিত',
  'command.argMissing':
    '`{name}` কমান্ডের `{key}` আর্গুমেন্ট অবৈধ: {name} কমান্ডে আবশ্যক কী {key} নেই',
  'command.argWrongType':
    '`{name}` কমান্ডের `{key}` আর্গুমেন্ট অবৈধ: অবৈধ ধরন: {kind}, {expected} প্রত্যাশিত',
  'command.argInvalid': '`{name}` কমান্ডের `{key}` আর্গুমেন্ট অবৈধ: {problem}',
  'command.failed': '{name} কমান্ড ব্যর্থ হয়েছে',
  'command.invalidCall': 'অবৈধ কল: {message}',
  'command.callNotText': 'অবৈধ কল: বার্তাটি অবশ্যই কোনো কলের JSON টেক্সট হতে হবে',
  'command.noName': 'অবৈধ কল: কমান্ডের নাম নেই',
  'window.closing': 'উইন্ডো বন্ধ হচ্ছে',
  'window.noPanel': 'প্যানেল দেখানোর মতো কোনো উইন্ডো নেই',
  'serve.cannotListen': '127.0.0.1:{port}-এ শোনা যাচ্ছে না: {reason}',
  'engine.noExport': 'এই পৃষ্ঠার কোনো এক্সপোর্ট {id} নেই',
  'engine.noAccount': 'এই পৃষ্ঠায় কোনো অ্যাকাউন্ট সংযুক্ত নেই',
  'engine.unknownTokenType': 'অজানা টোকেনের ধরন "{type}"',
  'engine.invalidRequest': 'অবৈধ এক্সপোর্ট অনুরোধ: {reason}',
  'updater.checkFailed': 'আপডেট খোঁজা ব্যর্থ: {message}',
  'updater.failed': 'আপডেট ব্যর্থ: {message}',
  'updater.notFound': '{version} আপডেট পাওয়া যায়নি',
  'updater.relaunchFailed': 'আবার চালু করা ব্যর্থ',
  'updater.notWebAddress': 'এটি ওয়েব ঠিকানা নয়: {url}',
  'description': '{description}',
};

export default bn;
