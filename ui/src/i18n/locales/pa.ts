// Punjabi (Gurmukhi).
import type { Messages } from './en';

const pa: Messages = {
  // common
  'common.cancel': 'ਰੱਦ ਕਰੋ',
  'common.close': 'ਬੰਦ ਕਰੋ',
  'common.browse': 'ਬ੍ਰਾਊਜ਼ ਕਰੋ…',
  'common.edit': 'ਸੋਧੋ →',
  'common.browseFailed': 'ਫ਼ਾਈਲ ਚੋਣਕਾਰ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕਿਆ',
  'common.exportFailed': 'ਐਕਸਪੋਰਟ ਅਸਫਲ ਰਿਹਾ',
  'common.pickOutputFile': 'ਆਉਟਪੁੱਟ ਫ਼ਾਈਲ ਚੁਣੋ',
  'common.pickAssetsDir': 'ਮੀਡੀਆ ਫੋਲਡਰ ਚੁਣੋ',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'ਆਉਟਪੁੱਟ ਫੋਲਡਰ ਚੁਣੋ',
  'common.browseFailedWhy':
    'ਫਾਈਲ ਚੋਣਕਾਰ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕਿਆ: {reason}। ਇਸ ਦੀ ਬਜਾਏ ਖਾਨੇ ਵਿੱਚ ਮਾਰਗ ਲਿਖੋ।',
  // nav
  'nav.home': 'ਹੋਮ',
  'nav.help': 'ਮਦਦ',
  'nav.settings': 'ਸੈਟਿੰਗਾਂ',
  'nav.main': 'ਮੁੱਖ ਨੈਵੀਗੇਸ਼ਨ',
  // header
  'header.account': 'ਖਾਤਾ: {value}',
  'header.account.title': 'ਖਾਤਾ ਪ੍ਰਬੰਧਿਤ ਕਰੋ',
  'header.account.connected': 'ਕਨੈਕਟ ਨਹੀਂ ਹੈ',
  'header.account.name': 'ਖਾਤਾ',
  'header.help': 'ਮਦਦ',
  // home.empty
  'home.empty.title': 'Discord ਨਾਲ ਕਨੈਕਟ ਨਹੀਂ ਹੈ',
  'home.empty.action': 'ਖਾਤਾ ਕਨੈਕਟ ਕਰੋ',
  'home.empty.desc':
    'ਉੱਪਰ ਸੱਜੇ ਪਾਸੇ ਖਾਤਾ ਚਿੱਪ ’ਤੇ ਕਲਿੱਕ ਕਰੋ, ਕਨੈਕਟ ਕਰਨ ਲਈ ਆਪਣਾ ਟੋਕਨ ਪੇਸਟ ਕਰੋ ਅਤੇ ਐਕਸਪੋਰਟ ਸ਼ੁਰੂ ਕਰੋ।',
  // home.channel
  'home.channel.none': 'ਕੋਈ ਚੈਨਲ ਨਹੀਂ ਚੁਣਿਆ ਗਿਆ',
  'home.channel.manual': {
    one: '{count} ਚੈਨਲ ਹੱਥੀਂ ਦਿੱਤਾ ਗਿਆ',
    other: '{count} ਚੈਨਲ ਹੱਥੀਂ ਦਿੱਤੇ ਗਏ',
  },
  'home.channel.manualIds': {
    one: '{count} ਚੈਨਲ ID ਹੱਥੀਂ ਦਿੱਤੀ ਗਈ',
    other: '{count} ਚੈਨਲ ID ਹੱਥੀਂ ਦਿੱਤੀਆਂ ਗਈਆਂ',
  },
  'home.channel.pick': 'ਐਕਸਪੋਰਟ ਕਰਨ ਲਈ ਚੈਨਲ ਚੁਣਨ ਵਾਸਤੇ ਕਲਿੱਕ ਕਰੋ',
  'home.channel.extra': ' + {count} ਹੱਥੀਂ',
  'home.channel.multi': {
    one: '{count} ਚੈਨਲ ਚੁਣਿਆ ਗਿਆ{extra} · ਨਾਲੋ-ਨਾਲ ਐਕਸਪੋਰਟ',
    other: '{count} ਚੈਨਲ ਚੁਣੇ ਗਏ{extra} · ਨਾਲੋ-ਨਾਲ ਐਕਸਪੋਰਟ',
  },
  // home.range
  'home.range.label': '⏱ ਸਮਾਂ ਸੀਮਾ',
  'home.range.presets': 'ਸਮਾਂ ਸੀਮਾ ਪ੍ਰੀਸੈੱਟ',
  'home.range.1d': 'ਪਿਛਲੇ 24 ਘੰਟੇ',
  'home.range.7d': 'ਪਿਛਲੇ 7 ਦਿਨ',
  'home.range.30d': 'ਪਿਛਲੇ 30 ਦਿਨ',
  'home.range.month': 'ਇਹ ਮਹੀਨਾ',
  'home.range.year': 'ਇਹ ਸਾਲ',
  'home.range.all': 'ਪੂਰਾ ਇਤਿਹਾਸ',
  'home.range.custom': 'ਕਸਟਮ',
  'home.range.start': 'ਤੋਂ',
  'home.range.end': 'ਤੱਕ',
  'home.range.startDate': 'ਸ਼ੁਰੂਆਤੀ ਮਿਤੀ',
  'home.range.startTime': 'ਸ਼ੁਰੂਆਤੀ ਸਮਾਂ',
  'home.range.endDate': 'ਅੰਤਿਮ ਮਿਤੀ',
  'home.range.endTime': 'ਅੰਤਿਮ ਸਮਾਂ',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 ਆਉਟਪੁੱਟ ਟਿਕਾਣਾ',
  'home.output.vars': 'ਟੈਂਪਲੇਟ ਵੇਰੀਏਬਲ',
  'home.output.vars.title': 'ਪਾਥ ਟੈਂਪਲੇਟ ਵੇਰੀਏਬਲ ਦਿਖਾਓ',
  'home.output.path': 'ਆਉਟਪੁੱਟ ਪਾਥ',
  'home.output.remember': 'ਯਾਦ ਰੱਖੋ',
  'home.output.modeDir':
    'ਡਾਇਰੈਕਟਰੀ ਮੋਡ: ਹਰ ਚੈਨਲ ਆਪਣੀ ਵੱਖਰੀ ਫ਼ਾਈਲ ਵਿੱਚ ਸੰਭਾਲਿਆ ਜਾਂਦਾ ਹੈ, ਨਾਂ ਆਪਣੇ-ਆਪ ਰੱਖਿਆ ਜਾਂਦਾ ਹੈ।',
  'home.output.modeFile': 'ਫ਼ਾਈਲ ਮੋਡ: ਪਾਥ ਜਿਵੇਂ ਹੈ ਉਵੇਂ ਵਰਤਿਆ ਜਾਂਦਾ ਹੈ; %C / %G ਹਰ ਚੈਨਲ ਲਈ ਬਦਲੇ ਜਾਂਦੇ ਹਨ।',
  'home.output.update': 'ਇਸ ਫੋਲਡਰ ਦਾ ਆਰਕਾਈਵ ਅੱਪਡੇਟ ਕਰੋ',
  'home.output.updateHint':
    'ਇਸ ਫੋਲਡਰ ਵਿੱਚ ਪਹਿਲਾਂ ਤੋਂ ਮੌਜੂਦ ਆਖਰੀ ਸੁਨੇਹੇ ਤੋਂ ਬਾਅਦ ਵਾਲੇ ਸੁਨੇਹੇ ਹੀ, ਪਿਛਲੀਆਂ ਫ਼ਾਈਲਾਂ ਦੇ ਨਾਲ ਨਵੀਆਂ ਫ਼ਾਈਲਾਂ ਵਿੱਚ ਐਕਸਪੋਰਟ ਕਰਦਾ ਹੈ। ਆਰਕਾਈਵ ਹੋਣ ਤੋਂ ਬਾਅਦ ਸੋਧੇ ਜਾਂ ਮਿਟਾਏ ਗਏ ਸੁਨੇਹੇ ਜਿਵੇਂ ਸਨ ਉਵੇਂ ਹੀ ਰਹਿੰਦੇ ਹਨ।',
  'home.output.vars.hint': 'ਕਰਸਰ ’ਤੇ ਪਾਉਣ ਲਈ ਕਿਸੇ ਵੇਰੀਏਬਲ ’ਤੇ ਕਲਿੱਕ ਕਰੋ',
  'home.output.vars.collapse': 'ਸਮੇਟੋ',
  'home.output.vars.ruleTitle': 'ਨਿਯਮ',
  'home.output.vars.rule':
    'ਕਈ ਚੈਨਲ ਐਕਸਪੋਰਟ ਕਰਦੇ ਸਮੇਂ ਪਾਥ ਇੱਕ <strong>ਡਾਇਰੈਕਟਰੀ</strong> ਹੋ ਸਕਦਾ ਹੈ (ਬਿਨਾਂ ਐਕਸਟੈਂਸ਼ਨ — ਫ਼ਾਈਲ ਦਾ ਨਾਂ ਐਪ ਬਣਾਉਂਦੀ ਹੈ), ਜਾਂ ਇਸ ਵਿੱਚ <strong>%C</strong> ਵਰਗੇ ਵੇਰੀਏਬਲ ਹੋ ਸਕਦੇ ਹਨ (ਹਰ ਚੈਨਲ ਲਈ ਇੱਕ ਫ਼ਾਈਲ)। ਵੇਰੀਏਬਲ ਤੋਂ ਬਿਨਾਂ ਸਥਿਰ ਫ਼ਾਈਲ ਨਾਂ ਨਾਲ ਚੈਨਲ ਇੱਕ-ਦੂਜੇ ਨੂੰ ਓਵਰਰਾਈਟ ਕਰ ਦੇਣਗੇ।',
  'home.output.var.channelName': 'ਚੈਨਲ ਦਾ ਨਾਂ',
  'home.output.var.channelId': 'ਚੈਨਲ ID',
  'home.output.var.categoryName': 'ਸ਼੍ਰੇਣੀ ਦਾ ਨਾਂ',
  'home.output.var.categoryId': 'ਸ਼੍ਰੇਣੀ ID',
  'home.output.var.guildName': 'ਸਰਵਰ ਦਾ ਨਾਂ',
  'home.output.var.guildId': 'ਸਰਵਰ ID',
  'home.output.var.categoryPos': 'ਸ਼੍ਰੇਣੀ ਦੀ ਥਾਂ',
  'home.output.var.channelPos': 'ਚੈਨਲ ਦੀ ਥਾਂ',
  'home.output.var.date': 'ਮਿਤੀ',
  'home.output.var.startDate': 'ਸ਼ੁਰੂਆਤੀ ਮਿਤੀ',
  'home.output.var.endDate': 'ਅੰਤਿਮ ਮਿਤੀ',
  'home.output.var.literal': 'ਸ਼ਾਬਦਿਕ %',
  // home.format
  'home.format.label': '📄 ਫਾਰਮੈਟ',
  'home.format.group': 'ਐਕਸਪੋਰਟ ਫਾਰਮੈਟ',
  // home.export
  'home.export.button': 'ਐਕਸਪੋਰਟ ਕਰੋ',
  'home.export.running': 'ਐਕਸਪੋਰਟ ਹੋ ਰਿਹਾ ਹੈ…',
  'home.export.needAccount': 'ਪਹਿਲਾਂ ਆਪਣਾ Discord ਖਾਤਾ ਕਨੈਕਟ ਕਰੋ',
  'home.export.needChannel': 'ਪਹਿਲਾਂ ਐਕਸਪੋਰਟ ਕਰਨ ਲਈ ਚੈਨਲ ਚੁਣੋ',
  'home.export.done': {
    one: '✓ ਐਕਸਪੋਰਟ ਪੂਰਾ · {count} ਸੁਨੇਹਾ ਲਿਖਿਆ ਗਿਆ',
    other: '✓ ਐਕਸਪੋਰਟ ਪੂਰਾ · {count} ਸੁਨੇਹੇ ਲਿਖੇ ਗਏ',
  },
  'home.export.cancelledDone': {
    one: '⏹ ਐਕਸਪੋਰਟ ਰੱਦ ਹੋ ਗਿਆ · {count} ਸੁਨੇਹਾ ਲਿਖਿਆ ਗਿਆ',
    other: '⏹ ਐਕਸਪੋਰਟ ਰੱਦ ਹੋ ਗਿਆ · {count} ਸੁਨੇਹੇ ਲਿਖੇ ਗਏ',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count} ਨਵਾਂ ਸੁਨੇਹਾ ਜੋੜਿਆ ਗਿਆ',
    other: '{channel}: {count} ਨਵੇਂ ਸੁਨੇਹੇ ਜੋੜੇ ਗਏ',
  },
  'home.export.channelUpToDate': '{channel}: ਅੱਪ-ਟੂ-ਡੇਟ',
  'home.export.locate': 'ਫ਼ਾਈਲ ਦਿਖਾਓ',
  'home.export.openFolder': 'ਸੰਬੰਧਿਤ ਫੋਲਡਰ ਖੋਲ੍ਹੋ',
  'home.export.failed': {
    one: '{count} ਚੈਨਲ ਦਾ ਐਕਸਪੋਰਟ ਅਸਫਲ ਰਿਹਾ',
    other: '{count} ਚੈਨਲਾਂ ਦਾ ਐਕਸਪੋਰਟ ਅਸਫਲ ਰਿਹਾ',
  },
  'home.export.warnings': {
    one: '{count} ਚੇਤਾਵਨੀ',
    other: '{count} ਚੇਤਾਵਨੀਆਂ',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'ਐਕਸਪੋਰਟ ਹੋ ਰਿਹਾ ਹੈ',
  'home.export.cancel': 'ਐਕਸਪੋਰਟ ਰੱਦ ਕਰੋ',
  'home.export.cancelling': 'ਰੱਦ ਕੀਤਾ ਜਾ ਰਿਹਾ ਹੈ…',
  'home.export.wait.rateLimit': 'ਸੇਵਾ ਦੀ ਦਰ ਸੀਮਾ ਦੀ ਉਡੀਕ · {seconds} ਸ.',
  'home.export.wait.serverError': 'ਸੇਵਾ ਗਲਤੀ, ਮੁੜ ਕੋਸ਼ਿਸ਼ {attempt}/{max} · {seconds} ਸ.',
  'home.export.wait.lostConnection': 'ਕਨੈਕਸ਼ਨ ਟੁੱਟ ਗਿਆ, ਮੁੜ ਕੋਸ਼ਿਸ਼ {attempt}/{max} · {seconds} ਸ.',
  'home.export.running.channels': 'ਨਿਰਯਾਤ ਹੋ ਰਹੇ ਚੈਨਲ',
  'home.export.notWritten': 'ਨਹੀਂ ਲਿਖੇ ਗਏ: {channels}',
  // home.toast
  'home.toast.connectFirst': 'ਪਹਿਲਾਂ ਆਪਣਾ Discord ਖਾਤਾ ਕਨੈਕਟ ਕਰੋ',
  'home.toast.badRange': 'ਸਮਾਂ ਸੀਮਾ ਦਾ ਫਾਰਮੈਟ ਗਲਤ ਹੈ',
  'home.toast.cannotOpenFolder': 'ਫੋਲਡਰ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕਿਆ',
  'home.toast.cannotLocate': 'ਫ਼ਾਈਲ ਨਹੀਂ ਦਿਖਾਈ ਜਾ ਸਕੀ',
  'home.toast.cannotLocateWhy': 'ਫਾਈਲ ਨਹੀਂ ਦਿਖਾਈ ਜਾ ਸਕੀ: {reason}। ਦਿਖਾਏ ਮਾਰਗ ਤੋਂ ਖੁਦ ਖੋਲ੍ਹੋ।',
  'home.toast.cannotOpenFolderWhy': 'ਫੋਲਡਰ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕਿਆ: {reason}। ਦਿਖਾਏ ਮਾਰਗ ਤੋਂ ਖੁਦ ਖੋਲ੍ਹੋ।',
  'home.toast.pathFixed':
    'ਵੇਰੀਏਬਲ ਤੋਂ ਬਿਨਾਂ ਸਥਿਰ ਫ਼ਾਈਲ ਨਾਂ — ਚੈਨਲ ਇੱਕ-ਦੂਜੇ ਨੂੰ ਓਵਰਰਾਈਟ ਕਰ ਦੇਣਗੇ',
  'home.toast.range.startDate': 'ਸ਼ੁਰੂਆਤੀ ਮਿਤੀ YYYY/MM/DD ਫਾਰਮੈਟ ਵਿੱਚ ਹੋਣੀ ਚਾਹੀਦੀ ਹੈ',
  'home.toast.range.endDate': 'ਅੰਤਿਮ ਮਿਤੀ YYYY/MM/DD ਫਾਰਮੈਟ ਵਿੱਚ ਹੋਣੀ ਚਾਹੀਦੀ ਹੈ',
  'home.toast.range.startTime': 'ਸ਼ੁਰੂਆਤੀ ਸਮਾਂ HH:mm:ss ਫਾਰਮੈਟ ਵਿੱਚ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ',
  'home.toast.range.endTime': 'ਅੰਤਿਮ ਸਮਾਂ HH:mm:ss ਫਾਰਮੈਟ ਵਿੱਚ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ',
  'home.toast.range.missingEnd': 'ਕਿਰਪਾ ਕਰਕੇ ਅੰਤਿਮ ਸਮਾਂ ਭਰੋ',
  'home.toast.range.startAfterEnd': 'ਸ਼ੁਰੂਆਤੀ ਸਮਾਂ ਅੰਤਿਮ ਸਮੇਂ ਤੋਂ ਬਾਅਦ ਦਾ ਨਹੀਂ ਹੋ ਸਕਦਾ',
  'home.toast.channelsFailed': {
    one: '{count} ਚੈਨਲ ਦਾ ਐਕਸਪੋਰਟ ਅਸਫਲ ਰਿਹਾ',
    other: '{count} ਚੈਨਲਾਂ ਦਾ ਐਕਸਪੋਰਟ ਅਸਫਲ ਰਿਹਾ',
  },
  'home.toast.done': {
    one: 'ਐਕਸਪੋਰਟ ਪੂਰਾ: {count} ਫ਼ਾਈਲ',
    other: 'ਐਕਸਪੋਰਟ ਪੂਰਾ: {count} ਫ਼ਾਈਲਾਂ',
  },
  'home.toast.cancelled': 'ਐਕਸਪੋਰਟ ਰੱਦ ਹੋ ਗਿਆ: ਪੂਰੇ ਹੋ ਚੁੱਕੇ ਚੈਨਲਾਂ ਦੀਆਂ ਫ਼ਾਈਲਾਂ ਰੱਖੀਆਂ ਗਈਆਂ ਹਨ',
  // home.adv
  'home.adv.partitionCount': {
    one: 'ਹਰ {count} ਸੁਨੇਹੇ ’ਤੇ ਵੰਡ',
    other: 'ਹਰ {count} ਸੁਨੇਹਿਆਂ ’ਤੇ ਵੰਡ',
  },
  'home.adv.partitionSize': 'ਵੰਡ {value}',
  'home.adv.filter': 'ਫਿਲਟਰ ਨਿਯਮ',
  'home.adv.reverse': 'ਉਲਟਾ ਕ੍ਰਮ',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'ਮੀਡੀਆ ਡਾਊਨਲੋਡ ਕਰੋ',
  'home.adv.reuse': 'ਮੀਡੀਆ ਮੁੜ ਵਰਤੋ',
  'home.adv.locale': 'ਲੋਕੇਲ {value}',
  'home.adv.utc': 'UTC ਵਿੱਚ ਬਦਲੋ',
  'home.adv.thread': 'ਥ੍ਰੈੱਡ {value}',
  'home.adv.assetsDir': 'ਕਸਟਮ ਮੀਡੀਆ ਡਾਇਰੈਕਟਰੀ',
  'home.adv.none': 'ਕੋਈ ਨਹੀਂ',
  // account
  'account.title': 'Discord ਖਾਤਾ',
  'account.tab.user': 'ਯੂਜ਼ਰ ਟੋਕਨ',
  'account.tab.bot': 'ਬੋਟ ਟੋਕਨ',
  'account.token.placeholder': 'ਟੋਕਨ ਪੇਸਟ ਕਰੋ',
  'account.token.hint.user':
    'ਯੂਜ਼ਰ ਟੋਕਨ ਨਾਲ ਉਹ ਹਰ ਸਰਵਰ ਪੜ੍ਹਿਆ ਜਾ ਸਕਦਾ ਹੈ ਜਿਸ ਵਿੱਚ ਤੁਸੀਂ ਸ਼ਾਮਲ ਹੋ (Discord ਦੀਆਂ ਸੇਵਾ ਸ਼ਰਤਾਂ ਦੇ ਅਧੀਨ)।',
  'account.token.hint.bot':
    'ਬੋਟ ਟੋਕਨ ਸਿਰਫ਼ ਉਹੀ ਸਰਵਰ ਪੜ੍ਹ ਸਕਦਾ ਹੈ ਜਿਨ੍ਹਾਂ ਲਈ ਸਰਵਰ ਐਡਮਿਨ ਨੇ ਉਸਨੂੰ ਅਧਿਕਾਰ ਦਿੱਤਾ ਹੈ।',
  'account.token.help.title': 'ਟੋਕਨ ਲੈਣਾ ਨਹੀਂ ਆਉਂਦਾ?',
  'account.token.user.steps':
    '<b>ਯੂਜ਼ਰ ਟੋਕਨ</b>\n' +
    '1. ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ <a href="https://discord.com/app">Discord ਵੈੱਬ ਐਪ</a> ਖੋਲ੍ਹੋ ਅਤੇ ਸਾਈਨ ਇਨ ਕਰੋ\n' +
    '2. <b>F12</b> ਦਬਾਓ, <b>Network</b> ਟੈਬ ’ਤੇ ਜਾਓ ਅਤੇ ਪੰਨਾ ਮੁੜ ਲੋਡ ਕਰੋ\n' +
    '3. <code>/api/v9/…</code> ਦੀ ਕਿਸੇ ਵੀ ਬੇਨਤੀ ’ਤੇ ਕਲਿੱਕ ਕਰੋ, <b>Request Headers</b> ਖੋਲ੍ਹੋ ਅਤੇ <code>authorization</code> ਦਾ ਮੁੱਲ ਕਾਪੀ ਕਰੋ',
  'account.token.bot.steps':
    '<b>ਬੋਟ ਟੋਕਨ</b>\n' +
    '1. <a href="https://discord.com/developers/applications">Discord Developer Portal</a> ਖੋਲ੍ਹੋ ਅਤੇ ਇੱਕ ਐਪਲੀਕੇਸ਼ਨ ਬਣਾਓ ਜਾਂ ਚੁਣੋ\n' +
    '2. <b>Bot</b> → <b>Reset Token</b> ’ਤੇ ਜਾਓ ਅਤੇ ਟੋਕਨ ਕਾਪੀ ਕਰੋ (ਇਹ ਸਿਰਫ਼ ਇੱਕ ਵਾਰ ਦਿਖਾਇਆ ਜਾਂਦਾ ਹੈ)\n' +
    '3. <b>Message Content Intent</b> ਚਾਲੂ ਕਰੋ, ਫਿਰ <b>OAuth2 URL Generator</b> ਨਾਲ ਬੋਟ ਨੂੰ ਸੱਦਾ ਦਿਓ (scope <code>bot</code>; ਇਜਾਜ਼ਤਾਂ View Channels ਅਤੇ Read Message History)',
  'account.token.help.desc':
    'Quillbox ਬ੍ਰਾਊਜ਼ਰ ਐਕਸਟੈਂਸ਼ਨ ਨੂੰ ਕਿਸੇ ਟੋਕਨ ਦੀ ਲੋੜ ਨਹੀਂ: ਇਹ ਉਸੇ Discord ਟੈਬ ਤੋਂ ਸਿੱਧਾ ਐਕਸਪੋਰਟ ਕਰਦੀ ਹੈ ਜਿਸ ਵਿੱਚ ਤੁਸੀਂ ਸਾਈਨ ਇਨ ਹੋ, ਪੂਰੀ ਤਰ੍ਹਾਂ ਤੁਹਾਡੇ ਕੰਪਿਊਟਰ ’ਤੇ।',
  'account.token.help.btn': 'ਟੋਕਨ ਤੋਂ ਬਿਨਾਂ ਐਕਸਪੋਰਟ ਕਰੋ (ਬ੍ਰਾਊਜ਼ਰ ਐਕਸਟੈਂਸ਼ਨ)',
  'account.error.empty': 'ਕਿਰਪਾ ਕਰਕੇ ਟੋਕਨ ਦਰਜ ਕਰੋ',
  'account.error.invalid': 'ਗਲਤ ਟੋਕਨ',
  'account.ok.connected': 'ਕਨੈਕਟ ਹੋ ਗਿਆ: {name}',
  'account.ok.disconnected': 'ਡਿਸਕਨੈਕਟ ਹੋ ਗਿਆ',
  'account.connected.current': 'ਮੌਜੂਦਾ ਖਾਤਾ:',
  'account.connected.loaded': '{guilds} · {channels} ਲੋਡ ਹੋਏ',
  'account.connected.serverCount': {
    one: '{count} ਸਰਵਰ',
    other: '{count} ਸਰਵਰ',
  },
  'account.connected.channelCount': {
    one: '{count} ਚੈਨਲ',
    other: '{count} ਚੈਨਲ',
  },
  'account.connected.disconnect': 'ਡਿਸਕਨੈਕਟ ਕਰੋ',
  'account.connect': 'ਕਨੈਕਟ ਕਰੋ',
  'account.connecting': 'ਕਨੈਕਟ ਹੋ ਰਿਹਾ ਹੈ…',
  'account.close': 'ਬੰਦ ਕਰੋ',
  // drawer
  'drawer.aria': 'ਐਕਸਪੋਰਟ ਕਰਨ ਲਈ ਚੈਨਲ ਚੁਣੋ',
  'snackbar.region': 'ਸੂਚਨਾਵਾਂ',
  'drawer.step1.title': 'ਸਰਵਰ ਚੁਣੋ',
  'drawer.step1.selected': {
    one: '{count} ਚੈਨਲ ਚੁਣਿਆ ਗਿਆ',
    other: '{count} ਚੈਨਲ ਚੁਣੇ ਗਏ',
  },
  'drawer.step1.search': 'ਸਰਵਰ ਖੋਜੋ…',
  'drawer.step1.noMatch': 'ਕੋਈ ਮੇਲ ਖਾਂਦਾ ਸਰਵਰ ਨਹੀਂ',
  'drawer.step1.empty': 'ਕੋਈ ਸਰਵਰ ਉਪਲਬਧ ਨਹੀਂ',
  'drawer.step1.channelCount': {
    one: '{count} ਚੈਨਲ',
    other: '{count} ਚੈਨਲ',
  },
  'drawer.step1.tip': 'ਪਹਿਲਾਂ ਇੱਕ ਸਰਵਰ ਚੁਣੋ, ਫਿਰ ਉਸ ਵਿੱਚੋਂ ਚੈਨਲ ਚੁਣੋ।',
  'drawer.step1.done': 'ਹੋ ਗਿਆ ({count})',
  'drawer.step2.back': 'ਸਰਵਰ ਸੂਚੀ ’ਤੇ ਵਾਪਸ',
  'drawer.step2.title': 'ਚੈਨਲ',
  'drawer.step2.selected': {
    one: '{count} ਚੁਣਿਆ ਗਿਆ',
    other: '{count} ਚੁਣੇ ਗਏ',
  },
  'drawer.step2.search': 'ਚੈਨਲ ਖੋਜੋ…',
  'drawer.step2.noMatch': 'ਕੋਈ ਮੇਲ ਖਾਂਦਾ ਚੈਨਲ ਨਹੀਂ',
  'drawer.step2.empty': 'ਇਸ ਸਰਵਰ ਵਿੱਚ ਦਿਖਾਉਣ ਲਈ ਕੋਈ ਚੈਨਲ ਨਹੀਂ',
  'drawer.step2.forum': '(ਫੋਰਮ, ਐਕਸਪੋਰਟ ਨਹੀਂ ਹੋ ਸਕਦਾ)',
  'drawer.step2.tip': {
    one: '{name} · ਇਸ ਸਰਵਰ ਵਿੱਚ {count} ਚੁਣਿਆ ਗਿਆ',
    other: '{name} · ਇਸ ਸਰਵਰ ਵਿੱਚ {count} ਚੁਣੇ ਗਏ',
  },
  'drawer.step2.total': {
    one: 'ਕੁੱਲ {count} ਚੈਨਲ ਚੁਣਿਆ ਗਿਆ',
    other: 'ਕੁੱਲ {count} ਚੈਨਲ ਚੁਣੇ ਗਏ',
  },
  'drawer.selectAll': 'ਸਭ ਚੁਣੋ',
  'drawer.deselectAll': 'ਸਭ ਦੀ ਚੋਣ ਹਟਾਓ',
  'drawer.selectAllOf': '{name} ਵਿੱਚ ਸਭ ਚੁਣੋ',
  'drawer.dm': 'ਡਾਇਰੈਕਟ ਮੈਸੇਜ',
  // date
  'date.picker': 'ਮਿਤੀ ਚੁਣੋ',
  'date.prevMonth': 'ਪਿਛਲਾ ਮਹੀਨਾ',
  'date.nextMonth': 'ਅਗਲਾ ਮਹੀਨਾ',
  'date.hint': 'ਮਿਤੀ ਚੁਣੋ',
  'date.hintRange': 'ਅੰਤ ਲਈ ਦੂਜੀ ਮਿਤੀ ਚੁਣੋ',
  'date.hintTime': 'ਮਿਤੀ ਅਤੇ ਸਮਾਂ ਚੁਣੋ',
  'date.today': 'ਅੱਜ',
  'date.now': 'ਹੁਣ',
  'date.hour': 'ਘੰ',
  'date.minute': 'ਮਿੰ',
  'date.second': 'ਸਕਿੰ',
  'date.aria': 'ਮਿਤੀ ਚੋਣਕਾਰ',
  'date.timePicker': 'ਸੋਧਣ ਲਈ ਸਮਾਂ ਚੁਣੋ',
  'date.label.time': 'ਸਮਾਂ',
  'date.label.hour': 'ਘੰਟਾ',
  'date.label.minute': 'ਮਿੰਟ',
  'date.label.second': 'ਸਕਿੰਟ',
  'date.label.start': 'ਸ਼ੁਰੂ',
  'date.label.end': 'ਅੰਤ',
  'date.label.startTime': 'ਸ਼ੁਰੂਆਤੀ ਸਮਾਂ',
  'date.label.endTime': 'ਅੰਤਿਮ ਸਮਾਂ',
  'date.week.0': 'ਸੋਮ',
  'date.week.1': 'ਮੰਗਲ',
  'date.week.2': 'ਬੁੱਧ',
  'date.week.3': 'ਵੀਰ',
  'date.week.4': 'ਸ਼ੁੱਕਰ',
  'date.week.5': 'ਸ਼ਨਿੱਚਰ',
  'date.week.6': 'ਐਤ',
  // settings.account
  'settings.account.title': 'Discord ਖਾਤਾ',
  'settings.account.desc':
    'ਟੋਕਨ ਚੈਨਲ ਅਤੇ ਸੁਨੇਹੇ ਪੜ੍ਹਨ ਲਈ ਵਰਤਿਆ ਜਾਂਦਾ ਹੈ। ਇਸਨੂੰ ਇਸ ਕੰਪਿਊਟਰ ’ਤੇ ਸੰਭਾਲਣਾ ਹੈ ਜਾਂ ਨਹੀਂ, ਇਹ ਤੁਹਾਡੀ ਮਰਜ਼ੀ ਹੈ।',
  'settings.account.status': 'ਕਨੈਕਸ਼ਨ ਸਥਿਤੀ',
  'settings.account.connected': '● ਕਨੈਕਟਡ · {name}',
  'settings.account.disconnected': '○ ਕਨੈਕਟ ਨਹੀਂ ਹੈ',
  'settings.account.tokenType': 'ਟੋਕਨ ਦੀ ਕਿਸਮ',
  'settings.account.tokenType.hint.user': 'ਉਹ ਹਰ ਸਰਵਰ ਪੜ੍ਹ ਸਕਦਾ ਹੈ ਜਿਸ ਵਿੱਚ ਤੁਸੀਂ ਸ਼ਾਮਲ ਹੋ',
  'settings.account.tokenType.hint.bot': 'ਸਿਰਫ਼ ਅਧਿਕਾਰਤ ਸਰਵਰ ਪੜ੍ਹ ਸਕਦਾ ਹੈ',
  'settings.account.remember': 'ਟੋਕਨ ਯਾਦ ਰੱਖੋ',
  'settings.account.remember.hint': 'ਬੰਦ ਹੋਣ ’ਤੇ ਇਹ ਸਿਰਫ਼ ਇਸ ਸੈਸ਼ਨ ਲਈ ਰੱਖਿਆ ਜਾਂਦਾ ਹੈ',
  'settings.account.actions': 'ਕਾਰਵਾਈਆਂ',
  'settings.account.change': 'ਖਾਤਾ ਬਦਲੋ',
  'settings.account.clear': 'ਕ੍ਰੈਡੈਂਸ਼ੀਅਲ ਸਾਫ਼ ਕਰੋ',
  'settings.account.cleared': 'ਸਥਾਨਕ ਕ੍ਰੈਡੈਂਸ਼ੀਅਲ ਸਾਫ਼ ਕਰ ਦਿੱਤੇ ਗਏ',
  // settings.export
  'settings.export.title': 'ਐਕਸਪੋਰਟ ਸੈਟਿੰਗਾਂ',
  'settings.export.desc':
    'ਇਹ Logwright ਦੇ CLI ਸਵਿੱਚਾਂ ਨਾਲ ਮੇਲ ਖਾਂਦੀਆਂ ਹਨ। ਹੋਮ ’ਤੇ ਤੁਸੀਂ ਚੈਨਲ, ਸਮਾਂ ਅਤੇ ਫਾਰਮੈਟ ਜਲਦੀ ਬਦਲ ਸਕਦੇ ਹੋ; ਬਾਕੀ ਸਭ ਇੱਥੇ ਹੈ।',
  // settings.scope
  'settings.scope.title': 'ਦਾਇਰਾ',
  'settings.scope.desc': 'ਐਕਸਪੋਰਟ ਕਰਨ ਲਈ ਚੈਨਲ ਅਤੇ ਥ੍ਰੈੱਡ ਚੁਣੋ',
  'settings.scope.label': 'ਐਕਸਪੋਰਟ ਦਾ ਦਾਇਰਾ',
  'settings.scope.hint':
    'ਹੋਮ ’ਤੇ ਚੈਨਲ ਕਾਰਡ ’ਤੇ ਕਲਿੱਕ ਕਰੋ, ਇੱਕ ਸਰਵਰ ਚੁਣੋ, ਫਿਰ ਉਸ ਵਿੱਚੋਂ ਚੈਨਲ ਚੁਣੋ। ਗਿਣਤੀ ਇੱਥੇ ਦਿਖਾਈ ਜਾਂਦੀ ਹੈ।',
  'settings.scope.selected': 'ਚੁਣੇ ਗਏ ਚੈਨਲ',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'ਚੁਣੋ →',
  'settings.scope.manual': 'ਹੱਥੀਂ ID',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'ਉੱਪਰ ਨਿਸ਼ਾਨ ਲਗਾਏ ਚੈਨਲ ਵਰਤਣ ਲਈ ਖਾਲੀ ਛੱਡੋ। ਇੱਕ <b>ਸ਼੍ਰੇਣੀ ID</b> ਉਸ ਸ਼੍ਰੇਣੀ ਦੇ ਸਾਰੇ ਚੈਨਲਾਂ ਵਿੱਚ ਫੈਲ ਜਾਂਦੀ ਹੈ; ਕਈ ID ਨੂੰ ਕੌਮੇ ਨਾਲ ਵੱਖ ਕਰੋ।',
  'settings.scope.manual.notIds': {
    one: '{text} ਚੈਨਲ ID ਨਹੀਂ ਹੈ',
    other: '{text} ਚੈਨਲ ID ਨਹੀਂ ਹਨ',
  },
  // settings.output
  'settings.output.title': 'ਆਉਟਪੁੱਟ',
  'settings.output.desc': 'ਆਉਟਪੁੱਟ ਪਾਥ · ਵੰਡ · ਫਾਰਮੈਟ',
  'settings.output.path': 'ਡਿਫ਼ਾਲਟ ਆਉਟਪੁੱਟ ਪਾਥ',
  'settings.output.path.hint':
    'ਆਉਟਪੁੱਟ ਫ਼ਾਈਲ ਜਾਂ ਡਾਇਰੈਕਟਰੀ ਦਾ ਪਾਥ। ਡਾਇਰੈਕਟਰੀ ਦੇਣ ’ਤੇ ਫ਼ਾਈਲਾਂ ਦੇ ਨਾਂ ਆਪਣੇ-ਆਪ ਬਣਦੇ ਹਨ। ਟੈਂਪਲੇਟ ਵੇਰੀਏਬਲ:',
  'settings.output.partition': 'ਵੰਡ',
  'settings.output.partition.none': 'ਕੋਈ ਨਹੀਂ',
  'settings.output.partition.count': 'ਸੁਨੇਹਿਆਂ ਦੀ ਗਿਣਤੀ ਮੁਤਾਬਕ',
  'settings.output.partition.size': 'ਫ਼ਾਈਲ ਦੇ ਆਕਾਰ ਮੁਤਾਬਕ',
  'settings.output.partition.hint':
    'ਆਕਾਰ ਲਈ 10mb / 500kb ਵਰਗੀਆਂ ਇਕਾਈਆਂ ਲਿਖੋ; ਗਿਣਤੀ ਲਈ ਸਿਰਫ਼ ਅੰਕ ਲਿਖੋ।',
  'settings.output.format': 'ਡਿਫ਼ਾਲਟ ਫਾਰਮੈਟ',
  'settings.output.format.hint':
    'ਹੋਮ ’ਤੇ ਬਦਲਿਆ ਫਾਰਮੈਟ ਇਸ ਡਿਫ਼ਾਲਟ ਦੀ ਥਾਂ ਲੈਂਦਾ ਹੈ; ਅਗਲੀ ਵਾਰ ਐਪ ਖੋਲ੍ਹਣ ’ਤੇ ਇਹੀ ਵਾਪਸ ਆ ਜਾਂਦਾ ਹੈ।',
  // settings.filter
  'settings.filter.title': 'ਫਿਲਟਰ',
  'settings.filter.desc': 'ਸੁਨੇਹਿਆਂ ਦਾ ਫਿਲਟਰ ਅਤੇ ਕ੍ਰਮ',
  'settings.filter.label': 'ਸੁਨੇਹਾ ਫਿਲਟਰ',
  'settings.filter.placeholder': 'ਖਾਲੀ = ਕੋਈ ਫਿਲਟਰ ਨਹੀਂ',
  'settings.filter.hint':
    'Logwright ਦੇ ਸੁਨੇਹਾ ਫਿਲਟਰ ਦੀ ਸਿੰਟੈਕਸ ਵਰਤਦਾ ਹੈ: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> ਅਤੇ <code>has:</code>, ਜਿੱਥੇ <code>has:</code> ਨਾਲ link, embed, file, video, image, sound, pin ਜਾਂ invite ਲਿਖਿਆ ਜਾ ਸਕਦਾ ਹੈ।',
  'settings.filter.cheat': 'ਝਟਪਟ ਹਵਾਲਾ',
  'settings.filter.cheat1': 'ਸਿਰਫ਼ ਤਸਵੀਰਾਂ ਪੋਸਟ ਕਰਨ ਵਾਲੇ',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'ਬੋਟਾਂ ਨੂੰ ਬਾਹਰ ਰੱਖੋ',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'ਅਟੈਚਮੈਂਟ ਜਾਂ ਲਿੰਕ ਵਾਲੇ',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'ਗਰੁੱਪ ਬਣਾਉਣਾ',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'ਹਵਾਲਾ-ਚਿੰਨ੍ਹਾਂ ਵਿੱਚ ਵਾਕੰਸ਼',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'ਉਲਟਾ ਕ੍ਰਮ',
  'settings.filter.reverse.hint': 'ਸਭ ਤੋਂ ਨਵੇਂ ਪਹਿਲਾਂ',
  'settings.filter.markdown': 'Markdown ਵਜੋਂ ਫਾਰਮੈਟ ਕਰੋ',
  // settings.media
  'settings.media.title': 'ਮੀਡੀਆ',
  'settings.media.desc': 'ਅਟੈਚਮੈਂਟ ਡਾਊਨਲੋਡ ਅਤੇ ਮੁੜ ਵਰਤੋਂ',
  'settings.media.download': 'ਮੀਡੀਆ ਡਾਊਨਲੋਡ ਕਰੋ',
  'settings.media.download.hint': 'ਚੈਟਾਂ ਵਿਚਲੀਆਂ ਤਸਵੀਰਾਂ ਅਤੇ ਅਟੈਚਮੈਂਟ ਸਥਾਨਕ ਤੌਰ ’ਤੇ ਡਾਊਨਲੋਡ ਹੁੰਦੇ ਹਨ',
  'settings.media.reuse': 'ਮੀਡੀਆ ਮੁੜ ਵਰਤੋ',
  'settings.media.dir': 'ਮੀਡੀਆ ਡਾਇਰੈਕਟਰੀ',
  'settings.media.dir.placeholder': 'ਖਾਲੀ = ਆਉਟਪੁੱਟ ਪਾਥ ਤੋਂ ਤੈਅ',
  'settings.media.reuse.hint.on': 'ਪਹਿਲਾਂ ਡਾਊਨਲੋਡ ਹੋਈਆਂ ਫ਼ਾਈਲਾਂ ਦੁਬਾਰਾ ਨਹੀਂ ਮੰਗੀਆਂ ਜਾਂਦੀਆਂ',
  'settings.media.reuse.hint.off': 'ਪਹਿਲਾਂ "ਮੀਡੀਆ ਡਾਊਨਲੋਡ ਕਰੋ" ਚਾਲੂ ਕਰੋ',
  'settings.media.reuse.needDownload': 'ਪਹਿਲਾਂ "ਮੀਡੀਆ ਡਾਊਨਲੋਡ ਕਰੋ" ਚਾਲੂ ਕਰੋ',
  // settings.ui
  'settings.ui.title': 'ਇੰਟਰਫੇਸ ਅਤੇ ਦਿੱਖ',
  'settings.ui.desc': 'ਸਿਰਫ਼ ਡਿਸਪਲੇ ਦੀਆਂ ਸੈਟਿੰਗਾਂ; ਇਨ੍ਹਾਂ ਦਾ ਐਕਸਪੋਰਟ ਕੀਤੀ ਸਮੱਗਰੀ ’ਤੇ ਕੋਈ ਅਸਰ ਨਹੀਂ।',
  'settings.ui.theme': 'ਥੀਮ',
  'settings.ui.theme.light': 'ਹਲਕੀ',
  'settings.ui.theme.dark': 'ਗੂੜ੍ਹੀ',
  'settings.ui.theme.system': 'ਸਿਸਟਮ ਮੁਤਾਬਕ',
  'settings.ui.language': 'ਇੰਟਰਫੇਸ ਦੀ ਭਾਸ਼ਾ',
  'settings.ui.language.system': 'ਸਿਸਟਮ ਮੁਤਾਬਕ',
  'settings.ui.language.hint':
    'ਸਿਸਟਮ ਦੀ ਭਾਸ਼ਾ ਬਦਲਣ ’ਤੇ ਇਹ ਵੀ ਬਦਲਦੀ ਹੈ; ਭਾਸ਼ਾ ਪਤਾ ਨਾ ਲੱਗੇ ਤਾਂ English ਵਰਤੀ ਜਾਂਦੀ ਹੈ।',
  // settings.content
  'settings.content.title': 'ਸਮੱਗਰੀ ਅਤੇ ਸਮਾਂ ਖੇਤਰ',
  'settings.content.desc':
    'ਐਕਸਪੋਰਟ ਕੀਤੀਆਂ ਫ਼ਾਈਲਾਂ ਵਿੱਚ ਸਮਾਂ ਅਤੇ ਸਮੱਗਰੀ ਕਿਵੇਂ ਦਿਖਾਈ ਜਾਵੇ, ਇਹ ਤੈਅ ਕਰਦਾ ਹੈ — ਇੰਟਰਫੇਸ ਦੀ ਭਾਸ਼ਾ ਤੋਂ ਵੱਖਰਾ।',
  'settings.content.locale': 'ਲੋਕੇਲ',
  'settings.content.locale.system': 'ਸਿਸਟਮ ਮੁਤਾਬਕ',
  'settings.content.locale.hint': 'ਐਕਸਪੋਰਟ ਕੀਤੀਆਂ ਫ਼ਾਈਲਾਂ ਵਿੱਚ ਮਿਤੀ / ਅੰਕਾਂ ਦੇ ਫਾਰਮੈਟ ’ਤੇ ਅਸਰ ਪਾਉਂਦਾ ਹੈ',
  'settings.content.utc': 'UTC ਵਿੱਚ ਬਦਲੋ',
  'settings.content.utc.hint': 'ਸਾਰੇ ਸਮੇਂ UTC ਵਿੱਚ ਬਦਲੋ',
  'settings.content.thread': 'ਥ੍ਰੈੱਡ ਸ਼ਾਮਲ ਕਰਨਾ',
  'settings.content.thread.none': 'ਕੋਈ ਨਹੀਂ',
  'settings.content.thread.active': 'ਸਿਰਫ਼ ਸਰਗਰਮ',
  'settings.content.thread.all': 'ਸਾਰੇ',
  'settings.content.thread.hint':
    'ਥ੍ਰੈੱਡਾਂ ਲਈ ਵਾਧੂ API ਬੇਨਤੀਆਂ ਲੱਗਦੀਆਂ ਹਨ ਅਤੇ ਇਹ ਹੌਲੀ ਹੈ; ਫੋਰਮ ਚੈਨਲਾਂ ਦੇ ਥ੍ਰੈੱਡ ਵੱਖਰੇ ਤੌਰ ’ਤੇ ਲਿਆਂਦੇ ਜਾਂਦੇ ਹਨ',
  // settings.network
  'settings.network.title': 'ਨੈੱਟਵਰਕ ਅਤੇ ਸਮਾਂਤਰਤਾ',
  'settings.network.desc':
    'ਬੇਨਤੀਆਂ ਦੀ ਦਰ ਅਤੇ ਸਮਾਂਤਰਤਾ ਕੰਟਰੋਲ ਕਰਦਾ ਹੈ — ਬਹੁਤ ਜ਼ਿਆਦਾ ਹੋਣ ’ਤੇ Discord ਦੀ ਰੇਟ ਲਿਮਿਟ ਲੱਗ ਸਕਦੀ ਹੈ।',
  'settings.network.rate': 'ਰੇਟ ਲਿਮਿਟ ਨੀਤੀ',
  'settings.network.rate.optimal': 'ਮਿਆਰੀ',
  'settings.network.rate.optimal.hint':
    'Discord ਵੱਲੋਂ ਭੇਜੇ ਹਰ ਰੇਟ-ਲਿਮਿਟ ਹੈਡਰ ਦੀ ਪਾਲਣਾ ਕਰਦਾ ਹੈ (ਸਭ ਤੋਂ ਸੁਰੱਖਿਅਤ, ਡਿਫ਼ਾਲਟ)',
  'settings.network.rate.burst': 'ਢਿੱਲੀ',
  'settings.network.rate.burst.hint':
    'ਸਿਰਫ਼ ਯੂਜ਼ਰ ਟੋਕਨਾਂ ਲਈ ਸਲਾਹਕਾਰੀ ਸੀਮਾਵਾਂ ਮੰਨਦਾ ਹੈ; ਬੋਟ ਟੋਕਨ ਬਿਨਾਂ ਰੋਕ ਚੱਲਦੇ ਹਨ (429 ’ਤੇ ਫਿਰ ਵੀ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼)',
  'settings.network.rate.disabled': 'ਹਮਲਾਵਰ',
  'settings.network.rate.disabled.hint':
    'ਰੇਟ ਲਿਮਿਟ ਨੂੰ ਪੂਰੀ ਤਰ੍ਹਾਂ ਅਣਡਿੱਠਾ ਕਰਦਾ ਹੈ — ਸਭ ਤੋਂ ਤੇਜ਼, ਪਰ 429 ਆ ਸਕਦਾ ਹੈ',
  'settings.network.parallel': 'ਸਮਾਂਤਰ ਚੈਨਲ',
  'settings.network.parallel.hint': 'ਇੱਕੋ ਸਮੇਂ ਕਿੰਨੇ ਚੈਨਲ ਐਕਸਪੋਰਟ ਹੋਣ, 1–16',
  'settings.network.proxy': 'ਪ੍ਰੌਕਸੀ',
  'settings.network.proxy.system': 'ਸਿਸਟਮ',
  'settings.network.proxy.none': 'ਕੋਈ ਨਹੀਂ',
  'settings.network.proxy.custom': 'ਕਸਟਮ',
  'settings.network.proxy.hint.system':
    'ਡੈਸਕਟਾਪ ਦੀਆਂ ਪ੍ਰੌਕਸੀ ਸੈਟਿੰਗਾਂ, ਜਾਂ http_proxy ਅਤੇ https_proxy ਵਾਤਾਵਰਣ ਵੇਰੀਏਬਲ ਵਰਤਦਾ ਹੈ',
  'settings.network.proxy.hint.none': 'ਬਿਨਾਂ ਪ੍ਰੌਕਸੀ ਦੇ ਸਿੱਧਾ ਕਨੈਕਟ ਕਰਦਾ ਹੈ',
  'settings.network.proxy.hint.custom':
    'ਹਰ ਬੇਨਤੀ ਇਸ ਪ੍ਰੌਕਸੀ ਰਾਹੀਂ ਜਾਂਦੀ ਹੈ; HTTPS ਇਸ ਵਿੱਚੋਂ ਸੁਰੰਗ ਵਾਂਗ ਲੰਘਦਾ ਹੈ',
  'settings.network.proxy.address': 'ਪ੍ਰੌਕਸੀ ਦਾ ਪਤਾ',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// ਜਾਂ socks5h:// (ਹੋਸਟ ਨਾਂ ਪ੍ਰੌਕਸੀ ਹੱਲ ਕਰਦਾ ਹੈ), ਫਿਰ ਹੋਸਟ:ਪੋਰਟ',
  'settings.network.proxy.invalid':
    'ਇਹ ਪ੍ਰੌਕਸੀ ਦਾ ਪਤਾ ਨਹੀਂ: http://, https://, socks5:// ਜਾਂ socks5h:// ਨਾਲ ਸ਼ੁਰੂ ਕਰੋ ਅਤੇ ਹੋਸਟ ਦੱਸੋ',
  'settings.network.proxy.username': 'ਵਰਤੋਂਕਾਰ ਨਾਂ',
  'settings.network.proxy.password': 'ਪਾਸਵਰਡ',
  'settings.network.proxy.credentials.hint':
    'ਵਿਕਲਪਿਕ। ਪਾਸਵਰਡ ਸਿਸਟਮ ਦੀ ਕੀਰਿੰਗ ਵਿੱਚ ਰੱਖਿਆ ਜਾਂਦਾ ਹੈ, ਸੈਟਿੰਗਾਂ ਫ਼ਾਈਲ ਵਿੱਚ ਕਦੇ ਨਹੀਂ',
  // settings.advanced
  'settings.advanced.title': 'ਉੱਨਤ',
  'settings.advanced.desc': 'ਜਾਂਚ-ਪੜਤਾਲ ਅਤੇ ਜਾਣਕਾਰੀ।',
  'settings.advanced.summary': 'ਸਰਗਰਮ ਉੱਨਤ ਵਿਕਲਪ',
  'settings.advanced.diagnostics': 'ਨੈੱਟਵਰਕ ਜਾਂਚ-ਪੜਤਾਲ',
  'settings.advanced.check': 'ਕਨੈਕਟੀਵਿਟੀ ਜਾਂਚੋ',
  'settings.advanced.checking': 'ਜਾਂਚ ਹੋ ਰਹੀ ਹੈ…',
  'settings.advanced.logs': 'ਲੌਗ ਡਾਇਰੈਕਟਰੀ ਖੋਲ੍ਹੋ',
  'settings.advanced.copy': 'ਜਾਂਚ-ਪੜਤਾਲ ਕਾਪੀ ਕਰੋ',
  'settings.advanced.copied': 'ਜਾਂਚ-ਪੜਤਾਲ ਕਲਿੱਪਬੋਰਡ ’ਤੇ ਕਾਪੀ ਹੋ ਗਈ',
  'settings.advanced.copyFailed': 'ਕਾਪੀ ਅਸਫਲ ਰਹੀ',
  'settings.advanced.connResult': 'ਕਨੈਕਟੀਵਿਟੀ ਨਤੀਜੇ',
  'settings.advanced.connNote':
    'ਜੇ ਕਿਸੇ Discord ਇੰਦਰਾਜ ’ਤੇ “ਨੈੱਟਵਰਕ ਤੱਕ ਪਹੁੰਚ ਨਹੀਂ” ਦਿਖੇ, ਤਾਂ ਇਹ ਕੰਪਿਊਟਰ Discord ਤੱਕ ਨਹੀਂ ਪਹੁੰਚ ਰਿਹਾ (ਪ੍ਰੌਕਸੀ / ਫਾਇਰਵਾਲ / ਖੇਤਰੀ ਪਾਬੰਦੀ) — ਇਹ ਐਪ ਦੀ ਸਮੱਸਿਆ ਨਹੀਂ ਹੈ।',
  'settings.advanced.viaProxy': '{proxy} ਰਾਹੀਂ',
  // settings.about
  'settings.about.title': 'ਜਾਣਕਾਰੀ',
  'settings.about.desc': 'ਵਰਜਨ ਦੀ ਜਾਣਕਾਰੀ ਅਤੇ ਨਵੀਨਤਮ ਬਿਲਡ ਲੈਣ ਦਾ ਤਰੀਕਾ।',
  'settings.about.version': 'ਮੌਜੂਦਾ ਵਰਜਨ',
  'settings.about.download': 'ਨਵੀਨਤਮ ਵਰਜਨ ਲਓ',
  'settings.about.download.btn': 'ਡਾਊਨਲੋਡ ਪੰਨੇ ’ਤੇ ਜਾਓ',
  'settings.about.download.hint':
    'ਜੇ ਆਟੋ-ਅੱਪਡੇਟ ਉਪਲਬਧ ਨਹੀਂ ਹੈ, ਤਾਂ ਡਾਊਨਲੋਡ ਪੰਨੇ ਤੋਂ ਨਵੀਨਤਮ ਬਿਲਡ ਲਓ',
  'settings.about.downloadFailed': 'ਡਾਊਨਲੋਡ ਪੰਨਾ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕਿਆ',
  'settings.about.update': 'ਅੱਪਡੇਟ',
  'settings.about.update.btn': 'ਅੱਪਡੇਟ ਜਾਂਚੋ',
  'settings.about.update.hint': 'ਸ਼ੁਰੂ ਹੋਣ ’ਤੇ ਆਪਣੇ-ਆਪ ਜਾਂਚਿਆ ਜਾਂਦਾ ਹੈ',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'ਫ਼ਾਈਲ ਚੋਣਕਾਰ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕਿਆ',
  'settings.toast.cannotOpenLog': 'ਲੌਗ ਡਾਇਰੈਕਟਰੀ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕੀ',
  'settings.toast.cannotOpenLogWhy':
    'ਲੌਗ ਫੋਲਡਰ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕਿਆ: {reason}। ਇਸ ਦੀ ਬਜਾਏ ਉਸ ਨੂੰ ਫਾਈਲ ਮੈਨੇਜਰ ਵਿੱਚ ਖੋਲ੍ਹੋ।',
  // help.faq
  'help.faq.title': 'ਅਕਸਰ ਪੁੱਛੇ ਜਾਣ ਵਾਲੇ ਸਵਾਲ',
  'help.faq.desc': 'ਜਵਾਬ ਦੇਖਣ ਲਈ ਕਿਸੇ ਸਵਾਲ ’ਤੇ ਕਲਿੱਕ ਕਰੋ।',
  'help.faq.connect.q': 'ਮੈਂ ਆਪਣਾ Discord ਖਾਤਾ ਕਿਵੇਂ ਕਨੈਕਟ ਕਰਾਂ?',
  'help.faq.connect.a':
    'ਉੱਪਰ ਸੱਜੇ ਕੋਨੇ ਵਿੱਚ ਖਾਤਾ ਚਿੱਪ ’ਤੇ ਕਲਿੱਕ ਕਰੋ ਅਤੇ ਡਾਇਲਾਗ ਵਿੱਚ ਆਪਣਾ ਟੋਕਨ ਪੇਸਟ ਕਰੋ। ਯੂਜ਼ਰ ਟੋਕਨ ਅਤੇ ਬੋਟ ਟੋਕਨ ਵੱਖ-ਵੱਖ ਥਾਵਾਂ ਤੋਂ ਮਿਲਦੇ ਹਨ।\n\n' +
    'ਯੂਜ਼ਰ ਟੋਕਨ:\n' +
    '1. ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ Discord ਵੈੱਬ ਐਪ ਖੋਲ੍ਹੋ ਅਤੇ ਸਾਈਨ ਇਨ ਕਰੋ\n' +
    '2. F12 ਦਬਾਓ → Network ਟੈਬ → ਪੰਨਾ ਮੁੜ ਲੋਡ ਕਰੋ\n' +
    '3. ਕੋਈ ਵੀ /api/v9/ ਬੇਨਤੀ ਲੱਭੋ ਅਤੇ ਉਸਦੇ authorization ਹੈਡਰ ਦਾ ਮੁੱਲ ਕਾਪੀ ਕਰੋ\n\n' +
    'ਬੋਟ ਟੋਕਨ:\n' +
    '1. Discord Developer Portal ਵਿੱਚ ਇੱਕ ਐਪਲੀਕੇਸ਼ਨ ਬਣਾਓ\n' +
    '2. Bot → Reset Token → ਇਸਨੂੰ ਕਾਪੀ ਕਰੋ (ਸਿਰਫ਼ ਇੱਕ ਵਾਰ ਦਿਖਾਇਆ ਜਾਂਦਾ ਹੈ)\n' +
    '3. OAuth2 URL Generator ਨਾਲ ਬੋਟ ਨੂੰ ਆਪਣੇ ਸਰਵਰ ਵਿੱਚ ਸੱਦਾ ਦਿਓ\n\n' +
    'Quillbox ਬ੍ਰਾਊਜ਼ਰ ਐਕਸਟੈਂਸ਼ਨ ਕਦਮ-ਦਰ-ਕਦਮ ਰਾਹ ਦਿਖਾਉਂਦੀ ਹੈ: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'ਕੀ ਮੇਰਾ ਟੋਕਨ ਸੁਰੱਖਿਅਤ ਹੈ?',
  'help.faq.token-safety.a':
    'ਟੋਕਨ ਅਸਲ ਵਿੱਚ ਤੁਹਾਡਾ ਲੌਗਇਨ ਕ੍ਰੈਡੈਂਸ਼ੀਅਲ ਹੈ — ਇਸਨੂੰ ਕਦੇ ਵੀ ਕਿਸੇ ਨਾਲ ਸਾਂਝਾ ਨਾ ਕਰੋ।\n\n' +
    'ਇਹ ਐਪ ਤੁਹਾਡਾ ਟੋਕਨ Discord ਤੋਂ ਇਲਾਵਾ ਕਿਸੇ ਹੋਰ ਸਰਵਰ ਨੂੰ ਨਹੀਂ ਭੇਜਦੀ। ਸੈਟਿੰਗਾਂ → Discord ਖਾਤਾ ਵਿੱਚ "ਟੋਕਨ ਯਾਦ ਰੱਖੋ" ਬੰਦ ਕਰੋ, ਤਾਂ ਜੋ ਕ੍ਰੈਡੈਂਸ਼ੀਅਲ ਸਿਰਫ਼ ਮੌਜੂਦਾ ਸੈਸ਼ਨ ਤੱਕ ਰਹੇ।\n\n' +
    'ਜੇ ਤੁਹਾਨੂੰ ਲੱਗਦਾ ਹੈ ਕਿ ਟੋਕਨ ਲੀਕ ਹੋ ਗਿਆ ਹੈ, ਤਾਂ ਤੁਰੰਤ Discord → ਸੈਟਿੰਗਾਂ → Devices ਵਿੱਚ ਉਸਦਾ ਅਧਿਕਾਰ ਹਟਾਓ।',
  'help.faq.output-path.q': 'ਆਉਟਪੁੱਟ ਪਾਥ ਵਿੱਚ %C ਅਤੇ %G ਦਾ ਕੀ ਅਰਥ ਹੈ?',
  'help.faq.output-path.a':
    'ਇਹ ਪਾਥ ਟੈਂਪਲੇਟ ਵੇਰੀਏਬਲ ਹਨ, ਜੋ ਐਕਸਪੋਰਟ ਸਮੇਂ ਅਸਲ ਮੁੱਲਾਂ ਨਾਲ ਬਦਲੇ ਜਾਂਦੇ ਹਨ:\n\n' +
    '%C ਚੈਨਲ ਦਾ ਨਾਂ     %c ਚੈਨਲ ID      %T ਸ਼੍ਰੇਣੀ ਦਾ ਨਾਂ    %t ਸ਼੍ਰੇਣੀ ID\n' +
    '%G ਸਰਵਰ ਦਾ ਨਾਂ     %g ਸਰਵਰ ID      %P ਸ਼੍ਰੇਣੀ ਦੀ ਥਾਂ    %p ਚੈਨਲ ਦੀ ਥਾਂ\n' +
    '%a ਸ਼ੁਰੂਆਤੀ ਮਿਤੀ    %b ਅੰਤਿਮ ਮਿਤੀ   %d ਅੱਜ             %% ਸ਼ਾਬਦਿਕ %\n\n' +
    'ਕਈ ਚੈਨਲ ਐਕਸਪੋਰਟ ਕਰਦੇ ਸਮੇਂ ਪਾਥ ਇੱਕ ਡਾਇਰੈਕਟਰੀ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ (ਬਿਨਾਂ ਐਕਸਟੈਂਸ਼ਨ — ਫ਼ਾਈਲ ਦਾ ਨਾਂ ਐਪ ਬਣਾਉਂਦੀ ਹੈ) ਜਾਂ ਇਸ ਵਿੱਚ %C ਵਰਗਾ ਹਰ-ਚੈਨਲ ਵੇਰੀਏਬਲ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ — ਨਹੀਂ ਤਾਂ ਸਾਰੇ ਚੈਨਲ ਇੱਕੋ ਫ਼ਾਈਲ ਵਿੱਚ ਲਿਖਣਗੇ ਅਤੇ ਇੱਕ-ਦੂਜੇ ਨੂੰ ਓਵਰਰਾਈਟ ਕਰ ਦੇਣਗੇ।',
  'help.faq.format.q': 'ਕਿਹੜੇ ਐਕਸਪੋਰਟ ਫਾਰਮੈਟ ਸਮਰਥਿਤ ਹਨ?',
  'help.faq.format.a':
    'ਪੰਜ ਫਾਰਮੈਟ, ਬਿਲਕੁਲ Logwright ਵਾਂਗ:\n\n' +
    'Text           ਸਾਦਾ ਟੈਕਸਟ, ਜਲਦੀ ਪੜ੍ਹਨ ਲਈ ਸਭ ਤੋਂ ਵਧੀਆ\n' +
    'HTML (Dark)    ਗੂੜ੍ਹੀ ਥੀਮ ਵਾਲਾ ਵੈੱਬ ਪੰਨਾ, Markdown ਰੈਂਡਰਿੰਗ ਨਾਲ\n' +
    'HTML (Light)   ਹਲਕੀ ਥੀਮ ਵਾਲਾ ਵੈੱਬ ਪੰਨਾ\n' +
    'CSV            ਸਾਰਣੀ, Excel / Numbers ਲਈ ਸੌਖੀ\n' +
    'JSON           ਢਾਂਚਾਗਤ ਡਾਟਾ, ਅਗਲੀ ਪ੍ਰੋਸੈਸਿੰਗ ਲਈ ਆਦਰਸ਼\n\n' +
    'ਐਕਸਪੋਰਟ ਕੀਤਾ HTML ਸਿੱਧਾ ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ ਖੁੱਲ੍ਹਦਾ ਹੈ; ਤਸਵੀਰਾਂ ਅਤੇ ਇਮੋਜੀ ਉਸੇ ਵਿੱਚ ਦਿਖਦੇ ਹਨ ਜਾਂ ਲਿੰਕ ਵਜੋਂ ਹੁੰਦੇ ਹਨ।',
  'help.faq.troubleshoot.q': 'ਜੇ ਐਕਸਪੋਰਟ ਅਸਫਲ ਹੋ ਜਾਵੇ ਤਾਂ ਕੀ ਕਰੀਏ?',
  'help.faq.troubleshoot.a':
    'ਇਨ੍ਹਾਂ ਨੂੰ ਕ੍ਰਮਵਾਰ ਜਾਂਚੋ:\n\n' +
    '1. ਕੀ ਟੋਕਨ ਦੀ ਮਿਆਦ ਖਤਮ ਹੋ ਗਈ ਹੈ — ਨਵਾਂ ਟੋਕਨ ਕਾਪੀ ਕਰੋ\n' +
    '2. ਕੀ ਖਾਤੇ ਨੂੰ ਚੈਨਲ ਪੜ੍ਹਨ ਦੀ ਇਜਾਜ਼ਤ ਹੈ — ਬੋਟ ਟੋਕਨ ਨੂੰ ਸੱਦਾ ਦੇ ਕੇ ਪਹੁੰਚ ਦੇਣੀ ਪੈਂਦੀ ਹੈ\n' +
    '3. ਕੀ ਸਮਾਂ ਸੀਮਾ ਠੀਕ ਹੈ — ਅੰਤਿਮ ਸਮਾਂ ਸ਼ੁਰੂਆਤੀ ਸਮੇਂ ਤੋਂ ਬਾਅਦ ਦਾ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ\n' +
    '4. ਕੀ ਡਿਸਕ ਵਿੱਚ ਕਾਫ਼ੀ ਥਾਂ ਹੈ — ਮੀਡੀਆ ਡਾਊਨਲੋਡ ਲਈ ਬਹੁਤ ਥਾਂ ਚਾਹੀਦੀ ਹੈ\n\n' +
    'ਜੇ ਫਿਰ ਵੀ ਅਸਫਲ ਹੋਵੇ, ਤਾਂ ਸੈਟਿੰਗਾਂ → ਉੱਨਤ ਵਿੱਚ "ਜਾਂਚ-ਪੜਤਾਲ ਕਾਪੀ ਕਰੋ" ਦਬਾਓ ਅਤੇ ਨਤੀਜਾ ਸਾਨੂੰ ਭੇਜੋ।',
  // help.token
  'help.token.title': 'ਆਪਣਾ Discord ਟੋਕਨ ਲਓ',
  'help.token.desc':
    'ਯੂਜ਼ਰ ਟੋਕਨ ਅਤੇ ਬੋਟ ਟੋਕਨ ਲੈਣ ਦੇ ਤਰੀਕੇ ਬਿਲਕੁਲ ਵੱਖਰੇ ਹਨ — ਜਿਸਦੀ ਲੋੜ ਹੈ ਉਹ ਚੁਣੋ। ਟੋਕਨ ਦੇ ਝੰਜਟ ਤੋਂ ਬਚਣਾ ਚਾਹੁੰਦੇ ਹੋ? ਬ੍ਰਾਊਜ਼ਰ ਐਕਸਟੈਂਸ਼ਨ ਟੋਕਨ ਤੋਂ ਬਿਨਾਂ ਐਕਸਪੋਰਟ ਕਰਦੀ ਹੈ।',
  'help.token.user.title': 'ਯੂਜ਼ਰ ਟੋਕਨ',
  'help.token.user.step1': 'ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ Discord ਵੈੱਬ ਐਪ ਖੋਲ੍ਹੋ ਅਤੇ ਸਾਈਨ ਇਨ ਕਰੋ',
  'help.token.user.step2': 'F12 ਦਬਾਓ → Network ਟੈਬ → ਪੰਨਾ ਮੁੜ ਲੋਡ ਕਰੋ',
  'help.token.user.step3':
    'ਕਿਸੇ ਵੀ /api/v9/ ਬੇਨਤੀ ਤੋਂ authorization ਹੈਡਰ ਕਾਪੀ ਕਰੋ, ਫਿਰ ਇਸਨੂੰ ਖਾਤਾ ਡਾਇਲਾਗ ਵਿੱਚ ਪੇਸਟ ਕਰੋ',
  'help.token.bot.title': 'ਬੋਟ ਟੋਕਨ',
  'help.token.bot.step1': 'Discord Developer Portal ਵਿੱਚ ਇੱਕ ਐਪਲੀਕੇਸ਼ਨ ਬਣਾਓ',
  'help.token.bot.step2': 'Bot → Reset Token → ਇਸਨੂੰ ਕਾਪੀ ਕਰੋ (ਸਿਰਫ਼ ਇੱਕ ਵਾਰ ਦਿਖਾਇਆ ਜਾਂਦਾ ਹੈ)',
  'help.token.bot.step3':
    'ਬੋਟ ਨੂੰ ਆਪਣੇ ਸਰਵਰ ਵਿੱਚ ਸੱਦਾ ਦਿਓ, ਫਿਰ ਟੋਕਨ ਨੂੰ ਖਾਤਾ ਡਾਇਲਾਗ ਵਿੱਚ ਪੇਸਟ ਕਰੋ',
  'help.token.btn': 'ਟੋਕਨ ਤੋਂ ਬਿਨਾਂ ਐਕਸਪੋਰਟ ਕਰੋ (ਬ੍ਰਾਊਜ਼ਰ ਐਕਸਟੈਂਸ਼ਨ)',
  'help.token.note':
    'ਬ੍ਰਾਊਜ਼ਰ ਐਕਸਟੈਂਸ਼ਨ ਨੂੰ ਟੋਕਨ ਦੀ ਲੋੜ ਨਹੀਂ: ਇਹ ਉਹ Discord ਟੈਬ ਪੜ੍ਹਦੀ ਹੈ ਜਿਸ ਵਿੱਚ ਤੁਸੀਂ ਪਹਿਲਾਂ ਹੀ ਸਾਈਨ ਇਨ ਹੋ ਅਤੇ ਸਭ ਕੁਝ ਸਥਾਨਕ ਤੌਰ ’ਤੇ ਐਕਸਪੋਰਟ ਕਰਦੀ ਹੈ।',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'ਸ਼ੁਰੂਆਤ ਕਰੋ',
  'help.start.desc': 'ਪਹਿਲੇ ਐਕਸਪੋਰਟ ਤੱਕ ਤਿੰਨ ਕਦਮ।',
  'help.start.step1': 'ਆਪਣਾ ਖਾਤਾ ਕਨੈਕਟ ਕਰੋ',
  'help.start.step1d': 'ਉੱਪਰ ਸੱਜੇ ਪਾਸੇ ਖਾਤਾ ਚਿੱਪ ’ਤੇ ਕਲਿੱਕ ਕਰੋ ਅਤੇ ਆਪਣਾ Discord ਟੋਕਨ ਪੇਸਟ ਕਰੋ',
  'help.start.step2': 'ਚੈਨਲ ਚੁਣੋ',
  'help.start.step2d':
    'ਹੋਮ ’ਤੇ ਚੈਨਲ ਕਾਰਡ ’ਤੇ ਕਲਿੱਕ ਕਰੋ, ਇੱਕ ਸਰਵਰ ਚੁਣੋ, ਫਿਰ ਚੈਨਲਾਂ ’ਤੇ ਨਿਸ਼ਾਨ ਲਗਾਓ; ਸਮਾਂ ਸੀਮਾ ਲਈ ਪ੍ਰੀਸੈੱਟ ਮੌਜੂਦ ਹਨ',
  'help.start.step3': 'ਐਕਸਪੋਰਟ ਕਰੋ',
  'help.start.step3d':
    'ਆਉਟਪੁੱਟ ਟਿਕਾਣਾ ਅਤੇ ਫਾਰਮੈਟ ਦੀ ਪੁਸ਼ਟੀ ਕਰੋ, ਫਿਰ ਐਕਸਪੋਰਟ ਕਰੋ ਦਬਾਓ। ਇਸ ਤੋਂ ਤੁਰੰਤ ਬਾਅਦ ਤੁਸੀਂ ਫ਼ਾਈਲ ਦੇਖ ਸਕਦੇ ਹੋ।',
  'help.start.link1': 'ਕਨੈਕਟ ਕਿਵੇਂ ਕਰੀਏ?',
  'help.start.link2': 'ਪਾਥ ਵੇਰੀਏਬਲ',
  'help.start.link3': 'ਫਾਰਮੈਟਾਂ ਦੀ ਤੁਲਨਾ',
  // help.more
  'help.more.title': 'ਹੋਰ ਮਦਦ ਚਾਹੀਦੀ ਹੈ?',
  'help.more.desc': 'ਕੋਈ ਬੱਗ ਮਿਲਿਆ ਜਾਂ ਕੋਈ ਫੀਚਰ ਚਾਹੀਦਾ ਹੈ? ਸਾਨੂੰ ਦੱਸੋ।',
  'help.more.settings': 'ਸਮੱਸਿਆ ਹੱਲ ਕਰਨ ਲਈ ਸੈਟਿੰਗਾਂ ਖੋਲ੍ਹੋ',
  'help.more.site': 'Quillbox ਵੈੱਬਸਾਈਟ ’ਤੇ ਜਾਓ',
  // footer
  'footer.poweredBy': 'Quillbox — ਪੇਸ਼ੇਵਰ Discord ਟੂਲ ਨਿਰਮਾਤਾ। 👉 ਹੋਰ ਟੂਲ ਲਓ',
  // app
  'app.autoConnect.failed': 'ਆਟੋ-ਕਨੈਕਟ ਅਸਫਲ ਰਿਹਾ: {error}',
  // settings.diag
  'settings.diag.failed': 'ਜਾਂਚ ਅਸਫਲ ਰਹੀ',
  'settings.diag.tokenUnset': '(ਸੈੱਟ ਨਹੀਂ)',
  'settings.diag.rangeUnlimited': 'ਅਸੀਮਤ',
  // update
  'update.available': 'ਵਰਜਨ {version} ਉਪਲਬਧ ਹੈ',
  'update.install': 'ਅੱਪਡੇਟ ਕਰੋ',
  'update.downloading': 'ਅੱਪਡੇਟ ਡਾਊਨਲੋਡ ਹੋ ਰਿਹਾ ਹੈ…',
  'update.none': 'ਤੁਹਾਡੇ ਕੋਲ ਨਵੀਨਤਮ ਵਰਜਨ ਹੈ',
  'update.checking': 'ਅੱਪਡੇਟ ਜਾਂਚੇ ਜਾ ਰਹੇ ਹਨ…',
  'update.failed': 'ਅੱਪਡੇਟ ਅਸਫਲ ਰਿਹਾ',
  'update.checkFailed': 'ਅੱਪਡੇਟਾਂ ਦੀ ਜਾਂਚ ਨਹੀਂ ਹੋ ਸਕੀ: {reason}',
  'update.installedRestartLater': 'ਅੱਪਡੇਟ ਇੰਸਟਾਲ ਹੋ ਗਿਆ — ਐਕਸਪੋਰਟ ਪੂਰਾ ਹੋਣ ’ਤੇ ਐਪ ਮੁੜ ਸ਼ੁਰੂ ਕਰੋ',
  'update.packageManager':
    'ਸਿਸਟਮ ਦੇ ਪੈਕੇਜ ਮੈਨੇਜਰ ਨਾਲ ਇੰਸਟਾਲ ਕੀਤਾ ਗਿਆ — Quillbox ਨੂੰ ਉਸੇ ਰਾਹੀਂ ਅੱਪਡੇਟ ਕਰੋ',
  // engine
  'account.emptyToken': 'ਟੋਕਨ ਦਰਜ ਕਰੋ।',
  'listing.serverUnreachable': 'ਸਰਵਰ {id} ਪੜ੍ਹਿਆ ਨਹੀਂ ਜਾ ਸਕਦਾ: {message}',
  'listing.directMessagesUnreachable': 'ਡਾਇਰੈਕਟ ਮੈਸੇਜ ਪੜ੍ਹੇ ਨਹੀਂ ਜਾ ਸਕਦੇ: {message}',
  'status.invalidToken': 'ਟੋਕਨ ਗਲਤ ਹੈ ਜਾਂ ਉਸਦੀ ਮਿਆਦ ਖਤਮ ਹੋ ਗਈ ਹੈ।',
  'status.noAccess': 'ਇਸ ਸਰੋਤ ਤੱਕ ਪਹੁੰਚ ਨਹੀਂ ਹੈ।',
  'status.notFound': 'ਨਹੀਂ ਮਿਲਿਆ।',
  'status.rateLimited': 'ਬਹੁਤ ਜ਼ਿਆਦਾ ਬੇਨਤੀਆਂ: ਰੇਟ ਲਿਮਿਟ ਲੱਗ ਗਈ ਹੈ।',
  'status.serviceError': 'Discord ਸੇਵਾ ਗਲਤੀ ({status})।',
  'status.requestFailedWithDetail': 'ਬੇਨਤੀ ਅਸਫਲ ਰਹੀ: {detail}',
  'status.requestFailed': 'ਬੇਨਤੀ ਅਸਫਲ ਰਹੀ ({status})।',
  'discovery.channelUnreachable': 'ਚੈਨਲ {id} ਪੜ੍ਹਿਆ ਨਹੀਂ ਜਾ ਸਕਦਾ: {message}',
  'discovery.categoryOutsideServer': 'ਸ਼੍ਰੇਣੀ {id} ਕਿਸੇ ਸਰਵਰ ਵਿੱਚ ਨਹੀਂ ਹੈ, ਇਸ ਲਈ ਇਸਨੂੰ ਫੈਲਾਇਆ ਨਹੀਂ ਜਾ ਸਕਦਾ',
  'discovery.categoryWithoutChannels': 'ਸ਼੍ਰੇਣੀ {name} ਵਿੱਚ ਐਕਸਪੋਰਟ ਕਰਨ ਯੋਗ ਕੋਈ ਚੈਨਲ ਨਹੀਂ ਹੈ',
  'discovery.forumNotExportable':
    'ਫੋਰਮ {name} ਨੂੰ ਸਿੱਧਾ ਐਕਸਪੋਰਟ ਨਹੀਂ ਕੀਤਾ ਜਾ ਸਕਦਾ (ਇਸ ਦੀਆਂ ਪੋਸਟਾਂ ਐਕਸਪੋਰਟ ਕਰਨ ਲਈ ਥ੍ਰੈੱਡ ਸ਼ਾਮਲ ਕਰਨਾ ਚਾਲੂ ਕਰੋ)',
  'discovery.notAnId': '“{text}” ਚੈਨਲ ID ਨਹੀਂ ਹੈ, ਇਸ ਲਈ ਛੱਡ ਦਿੱਤਾ ਗਿਆ',
  'run.nothingToExport': 'ਐਕਸਪੋਰਟ ਕਰਨ ਲਈ ਕੋਈ ਚੈਨਲ ਨਹੀਂ।',
  'run.channelWithoutMessages': '{channel}: ਕੋਈ ਸੁਨੇਹਾ ਨਹੀਂ',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': '{channel} ਐਕਸਪੋਰਟ ਹੋ ਰਿਹਾ ਹੈ',
  'run.retrying': 'ਕਨੈਕਸ਼ਨ ਟੁੱਟ ਗਿਆ, ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ {attempt}/{max}',
  'run.retryingServerError': 'ਸੇਵਾ ਗਲਤੀ, ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ {attempt}/{max}',
  'run.rateLimited': 'ਰੇਟ ਲਿਮਿਟ, {seconds} ਸਕਿੰਟ ਉਡੀਕ',
  'run.engineReturnedNothing': 'ਐਕਸਪੋਰਟ ਅਸਫਲ: ਇੰਜਣ ਨੇ ਕੁਝ ਵੀ ਵਾਪਸ ਨਹੀਂ ਕੀਤਾ',
  'run.outputPathMissing': 'ਪਹਿਲਾਂ ਆਉਟਪੁੱਟ ਪਾਥ ਸੈੱਟ ਕਰੋ।',
  'run.outputPathOverwrites':
    'ਕਈ ਚੈਨਲ ਐਕਸਪੋਰਟ ਕਰਦੇ ਸਮੇਂ ਆਉਟਪੁੱਟ ਪਾਥ ਇੱਕ ਫੋਲਡਰ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ ਜਾਂ ਇਸ ਵਿੱਚ %C ਵਰਗਾ ਚੈਨਲ ਵੇਰੀਏਬਲ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ; ਨਹੀਂ ਤਾਂ ਚੈਨਲ ਇੱਕ-ਦੂਜੇ ਨੂੰ ਓਵਰਰਾਈਟ ਕਰ ਦੇਣਗੇ।',
  'run.mediaDownloadsFailed': {
    one: '{count} ਮੀਡੀਆ ਫ਼ਾਈਲ ਡਾਊਨਲੋਡ ਨਹੀਂ ਹੋ ਸਕੀ; ਉਸਦਾ ਲਿੰਕ ਔਨਲਾਈਨ ਪਤੇ ਵੱਲ ਇਸ਼ਾਰਾ ਕਰਦਾ ਹੈ: {files}',
    other: '{count} ਮੀਡੀਆ ਫ਼ਾਈਲਾਂ ਡਾਊਨਲੋਡ ਨਹੀਂ ਹੋ ਸਕੀਆਂ; ਉਨ੍ਹਾਂ ਦੇ ਲਿੰਕ ਔਨਲਾਈਨ ਪਤੇ ਵੱਲ ਇਸ਼ਾਰਾ ਕਰਦੇ ਹਨ: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} ਮੀਡੀਆ ਫ਼ਾਈਲ ਡਾਊਨਲੋਡ ਨਹੀਂ ਹੋ ਸਕੀ; ਉਸਦਾ ਲਿੰਕ ਔਨਲਾਈਨ ਪਤੇ ਵੱਲ ਇਸ਼ਾਰਾ ਕਰਦਾ ਹੈ: {files} ਅਤੇ {more} ਹੋਰ',
    other: '{count} ਮੀਡੀਆ ਫ਼ਾਈਲਾਂ ਡਾਊਨਲੋਡ ਨਹੀਂ ਹੋ ਸਕੀਆਂ; ਉਨ੍ਹਾਂ ਦੇ ਲਿੰਕ ਔਨਲਾਈਨ ਪਤੇ ਵੱਲ ਇਸ਼ਾਰਾ ਕਰਦੇ ਹਨ: {files} ਅਤੇ {more} ਹੋਰ',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} ਖੋਜ ਅਸਫਲ ਰਹੀ; ਮੈਂਬਰਾਂ ਦੇ ਨਾਂ, ਰੋਲ ਦੇ ਰੰਗ, ਪ੍ਰਤੀਕਿਰਿਆ ਦੇਣ ਵਾਲੇ ਯੂਜ਼ਰ ਜਾਂ ਸੱਦੇ ਗੁੰਮ ਹੋ ਸਕਦੇ ਹਨ',
    other: '{channel}: {count} ਖੋਜਾਂ ਅਸਫਲ ਰਹੀਆਂ; ਮੈਂਬਰਾਂ ਦੇ ਨਾਂ, ਰੋਲ ਦੇ ਰੰਗ, ਪ੍ਰਤੀਕਿਰਿਆ ਦੇਣ ਵਾਲੇ ਯੂਜ਼ਰ ਜਾਂ ਸੱਦੇ ਗੁੰਮ ਹੋ ਸਕਦੇ ਹਨ',
  },
  'run.recordsSkipped': {
    one: '{channel}: ਅਜਿਹਾ {count} ਰਿਕਾਰਡ ਛੱਡ ਦਿੱਤਾ ਗਿਆ ਜੋ ਸੁਨੇਹਾ ਨਹੀਂ ਹੈ (ਜਾਂ ਜਿਸਦੀ id ਨਹੀਂ)',
    other: '{channel}: ਅਜਿਹੇ {count} ਰਿਕਾਰਡ ਛੱਡ ਦਿੱਤੇ ਗਏ ਜੋ ਸੁਨੇਹੇ ਨਹੀਂ ਹਨ (ਜਾਂ ਜਿਨ੍ਹਾਂ ਦੀ id ਨਹੀਂ)',
  },
  'run.outputPathShared':
    '{channel}: ਇਸ ਐਕਸਪੋਰਟ ਦਾ ਇੱਕ ਹੋਰ ਚੈਨਲ ਵੀ ਉਸੇ ਫ਼ਾਈਲ ’ਤੇ ਪਹੁੰਚਦਾ ਹੈ; ਇਹ ਚੈਨਲ {path} ਵਿੱਚ ਲਿਖਿਆ ਜਾ ਰਿਹਾ ਹੈ',
  'run.outputRenamed':
    '{channel}: ਇਸ ਨਾਂ ਦੀ ਫ਼ਾਈਲ ਪਹਿਲਾਂ ਹੀ ਮੌਜੂਦ ਹੈ ਅਤੇ ਉਸਨੂੰ ਰੱਖਿਆ ਗਿਆ ਹੈ; ਇਹ ਐਕਸਪੋਰਟ {path} ਵਿੱਚ ਲਿਖਿਆ ਜਾ ਰਿਹਾ ਹੈ',
  'run.upToDate': '{channel}: ਅੱਪ-ਟੂ-ਡੇਟ, ਕੁਝ ਨਵਾਂ ਨਹੀਂ',
  'run.archiveMismatch':
    'ਇਸ ਫੋਲਡਰ ਦਾ ਆਰਕਾਈਵ {option} {archived} ਨਾਲ ਲਿਖਿਆ ਗਿਆ ਸੀ, ਜਦਕਿ ਇਹ ਐਕਸਪੋਰਟ {asked} ਮੰਗਦਾ ਹੈ; ਉਹੀ ਵਿਕਲਪ ਵਰਤੋ, ਜਾਂ ਨਵਾਂ ਆਰਕਾਈਵ ਸ਼ੁਰੂ ਕਰਨ ਲਈ ਕਿਸੇ ਹੋਰ ਫੋਲਡਰ ਵਿੱਚ ਐਕਸਪੋਰਟ ਕਰੋ',
  'run.archiveBusy':
    'ਕੋਈ ਹੋਰ ਐਕਸਪੋਰਟ {path} ਵਿੱਚ ਆਰਕਾਈਵ ਅੱਪਡੇਟ ਕਰ ਰਿਹਾ ਹੈ; ਉਸਦੇ ਪੂਰਾ ਹੋਣ ’ਤੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ',
  'run.archiveUnreadable': 'ਆਰਕਾਈਵ ਰਿਕਾਰਡ {path} ਪੜ੍ਹਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ: {message}',
  'run.archiveNeedsFolder': 'ਆਰਕਾਈਵ ਅੱਪਡੇਟ ਕਰਨ ਲਈ ਆਉਟਪੁੱਟ ਪਾਥ ਇੱਕ ਫੋਲਡਰ ਜਾਂ ਟੈਂਪਲੇਟ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ',
  'run.archiveForwardOnly':
    'ਆਰਕਾਈਵ ਸਭ ਤੋਂ ਪੁਰਾਣੇ ਸੁਨੇਹੇ ਤੋਂ ਸ਼ੁਰੂ ਹੋ ਕੇ ਅੱਪਡੇਟ ਹੁੰਦਾ ਹੈ: ਉਲਟਾ ਕ੍ਰਮ ਬੰਦ ਕਰੋ',
  'job.timeError': 'ਐਕਸਪੋਰਟ ਦੇ ਸਮੇਂ ਵਿੱਚ ਗਲਤੀ।',
  'job.endBeforeStart': 'ਅੰਤਿਮ ਸਮਾਂ ਸ਼ੁਰੂਆਤੀ ਸਮੇਂ ਤੋਂ ਬਾਅਦ ਦਾ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ।',
  'job.tokenRefused': 'ਪ੍ਰਮਾਣੀਕਰਨ ਟੋਕਨ ਗਲਤ ਹੈ।',
  'job.channelAccessMissing': 'ਇਸ ਚੈਨਲ ਤੱਕ ਪਹੁੰਚ ਨਹੀਂ ਹੈ।',
  'job.channelNotFound': 'ਦਿੱਤੀ ਗਈ ID ਵਾਲਾ ਚੈਨਲ ਨਹੀਂ ਮਿਲਿਆ।',
  'job.channelInfoFailed': 'ਚੈਨਲ ਦੀ ਜਾਣਕਾਰੀ ਪ੍ਰਾਪਤ ਨਹੀਂ ਹੋ ਸਕੀ',
  'job.apiError': 'Discord API ਗਲਤੀ: {status}',
  'job.pagingStalled':
    'ਸੁਨੇਹਿਆਂ ਦੇ ਪੰਨੇ ਅੱਗੇ ਨਹੀਂ ਵਧੇ: ਸੇਵਾ ਨੇ ਕੋਈ ਪੰਨਾ ਦੁਹਰਾਇਆ ਜਾਂ ਪਿੱਛੇ ਚਲੀ ਗਈ।',
  'job.exportFailed': 'ਐਕਸਪੋਰਟ ਅਸਫਲ ਰਿਹਾ',
  'job.exportFailedWithReason': 'ਐਕਸਪੋਰਟ ਅਸਫਲ: {reason}',
  'job.exportCancelled': 'ਐਕਸਪੋਰਟ ਰੱਦ ਕੀਤਾ ਗਿਆ।',
  'job.filterInvalid': 'ਗਲਤ ਫਿਲਟਰ ਐਕਸਪ੍ਰੈਸ਼ਨ: {message}',
  'filter.unparsable': 'ਫਿਲਟਰ ਐਕਸਪ੍ਰੈਸ਼ਨ ਇੱਥੋਂ ਅੱਗੇ ਪੜ੍ਹਿਆ ਨਹੀਂ ਜਾ ਸਕਦਾ: {message}',
  'file.createFolderFailed': 'ਫੋਲਡਰ ਨਹੀਂ ਬਣ ਸਕਿਆ ({path}): {message}',
  'file.writeFailed': 'ਫ਼ਾਈਲ ਨਹੀਂ ਲਿਖੀ ਜਾ ਸਕੀ ({path}): {message}',
  'file.downloadFailedStatus': 'ਡਾਊਨਲੋਡ ਅਸਫਲ: HTTP {status}',
  'request.refusedHost': 'ਬੇਨਤੀ ਰੱਦ, ਇਸ ਹੋਸਟ ਦੀ ਇਜਾਜ਼ਤ ਨਹੀਂ: {url}',
  'request.badMethod': 'ਗਲਤ HTTP ਵਿਧੀ',
  'request.sendFailed': 'ਨੈੱਟਵਰਕ ਬੇਨਤੀ ਅਸਫਲ ਰਹੀ: {message}',
  'request.bodyReadFailed': 'ਜਵਾਬ ਪੜ੍ਹਨਾ ਅਸਫਲ ਰਿਹਾ: {message}',
  'request.bodyUndecodable': 'ਬੇਨਤੀ ਦੀ ਬਾਡੀ ਡੀਕੋਡ ਨਹੀਂ ਹੋ ਸਕੀ: {message}',
  'request.clientFailed': 'HTTP ਕਲਾਇੰਟ ਸੈੱਟ ਅੱਪ ਨਹੀਂ ਹੋ ਸਕਿਆ: {message}',
  'request.proxyUnreachable': 'ਪ੍ਰੌਕਸੀ {proxy} ਤੱਕ ਨਹੀਂ ਪਹੁੰਚਿਆ ਜਾ ਸਕਿਆ: {message}',
  'request.proxyRefused': 'ਪ੍ਰੌਕਸੀ {proxy} ਨੇ ਬੇਨਤੀ ਰੱਦ ਕਰ ਦਿੱਤੀ: {message}',
  'request.proxyCredentials': 'ਪ੍ਰੌਕਸੀ {proxy} ਹੋਰ ਪ੍ਰਮਾਣ-ਪੱਤਰ ਮੰਗ ਰਿਹਾ ਹੈ: {message}',
  'diag.reachable': 'ਪਹੁੰਚਯੋਗ (HTTP {status})',
  'diag.timedOut': 'ਸਮਾਂ ਸੀਮਾ ਖਤਮ (ਨੈੱਟਵਰਕ ਤੱਕ ਪਹੁੰਚ ਨਹੀਂ)',
  'diag.refused': 'ਕਨੈਕਸ਼ਨ ਰੱਦ (ਨੈੱਟਵਰਕ ਤੱਕ ਪਹੁੰਚ ਨਹੀਂ)',
  'file.writeRefusedNul': 'ਫ਼ਾਈਲ ਨਹੀਂ ਲਿਖੀ ਜਾ ਸਕੀ: ਮਾਰਗ ਵਿੱਚ NUL ਅੱਖਰ ਹੈ',
  'file.pathRefusedNul': 'ਗਲਤ ਮਾਰਗ: ਇਸ ਵਿੱਚ NUL ਅੱਖਰ ਹੈ',
  'file.listRefusedNul': 'ਫੋਲਡਰ ਨਹੀਂ ਪੜ੍ਹਿਆ ਜਾ ਸਕਿਆ: ਮਾਰਗ ਵਿੱਚ NUL ਅੱਖਰ ਹੈ',
  'file.pathNotAbsolute': 'ਪੂਰਾ ਮਾਰਗ ਨਹੀਂ ਹੈ: {path}',
  'file.listFailed': 'ਫੋਲਡਰ ਨਹੀਂ ਪੜ੍ਹਿਆ ਜਾ ਸਕਿਆ ({path}): {message}',
  'file.downloadFailed': 'ਡਾਊਨਲੋਡ ਅਸਫਲ ({url}): {message}',
  'file.downloadReadFailed': 'ਡਾਊਨਲੋਡ ਕੀਤੀ ਸਮੱਗਰੀ ਨਹੀਂ ਪੜ੍ਹੀ ਜਾ ਸਕੀ ({url}): {message}',
  'file.downloadFailedHttp': 'ਡਾਊਨਲੋਡ ਅਸਫਲ ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'ਫੋਲਡਰ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕਿਆ: {message}',
  'file.pickerTitle': 'ਸੰਭਾਲਣ ਦੀ ਥਾਂ ਚੁਣੋ',
  'file.pickerFailed': 'ਫ਼ਾਈਲ ਚੋਣਕਾਰ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕਿਆ: {message}',
  'settingsFile.readFailed': 'ਸੈਟਿੰਗਾਂ ਨਹੀਂ ਪੜ੍ਹੀਆਂ ਜਾ ਸਕੀਆਂ: {message}',
  'settingsFile.parseFailed': 'ਸੈਟਿੰਗਾਂ ਨੂੰ ਪਾਰਸ ਨਹੀਂ ਕੀਤਾ ਜਾ ਸਕਿਆ: {message}',
  'settingsFile.writeFailed': 'ਸੈਟਿੰਗਾਂ ਨਹੀਂ ਲਿਖੀਆਂ ਜਾ ਸਕੀਆਂ: {message}',
  'settingsFile.createFolderFailed': 'ਸੈਟਿੰਗਾਂ ਦਾ ਫੋਲਡਰ ਨਹੀਂ ਬਣ ਸਕਿਆ: {message}',
  'command.notFound': 'ਕਮਾਂਡ {name} ਨਹੀਂ ਮਿਲੀ',
  'command.argsNotMap': 'ਕਮਾਂਡ `{name}` ਲਈ ਗਲਤ ਆਰਗੂਮੈਂਟ: ਗਲਤ ਕਿਸਮ: {kind}, ਆਬਜੈਕਟ ਦੀ ਉਮੀਦ ਸੀ',
  'command.argMissing':
    'ਕਮਾਂਡ `{name}` ਲਈ ਗਲਤ ਆਰਗੂਮੈਂਟ `{key}`: ਕਮਾਂਡ {name} ਵਿੱਚ ਲੋੜੀਂਦੀ ਕੁੰਜੀ {key} ਨਹੀਂ ਹੈ',
  'command.argWrongType':
    'ਕਮਾਂਡ `{name}` ਲਈ ਗਲਤ ਆਰਗੂਮੈਂਟ `{key}`: ਗਲਤ ਕਿਸਮ: {kind}, {expected} ਦੀ ਉਮੀਦ ਸੀ',
  'command.argInvalid': 'ਕਮਾਂਡ `{name}` ਲਈ ਗਲਤ ਆਰਗੂਮੈਂਟ `{key}`: {problem}',
  'command.failed': 'ਕਮਾਂਡ {name} ਅਸਫਲ ਰਹੀ',
  'command.invalidCall': 'ਗਲਤ ਕਾਲ: {message}',
  'command.callNotText': 'ਗਲਤ ਕਾਲ: ਸੁਨੇਹਾ ਕਿਸੇ ਕਾਲ ਦਾ JSON ਟੈਕਸਟ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ',
  'command.noName': 'ਗਲਤ ਕਾਲ: ਕਮਾਂਡ ਦਾ ਨਾਮ ਨਹੀਂ ਹੈ',
  'window.closing': 'ਵਿੰਡੋ ਬੰਦ ਹੋ ਰਹੀ ਹੈ',
  'window.noPanel': 'ਪੈਨਲ ਦਿਖਾਉਣ ਲਈ ਕੋਈ ਵਿੰਡੋ ਨਹੀਂ',
  'serve.cannotListen': '127.0.0.1:{port} ’ਤੇ ਸੁਣਿਆ ਨਹੀਂ ਜਾ ਸਕਦਾ: {reason}',
  'engine.noExport': 'ਇਸ ਪੰਨੇ ਦਾ ਕੋਈ ਐਕਸਪੋਰਟ {id} ਨਹੀਂ',
  'engine.noAccount': 'ਇਸ ਪੰਨੇ ’ਤੇ ਕੋਈ ਖਾਤਾ ਜੁੜਿਆ ਨਹੀਂ ਹੈ',
  'engine.unknownTokenType': 'ਅਣਜਾਣ ਟੋਕਨ ਕਿਸਮ "{type}"',
  'engine.invalidRequest': 'ਗਲਤ ਐਕਸਪੋਰਟ ਬੇਨਤੀ: {reason}',
  'updater.checkFailed': 'ਅੱਪਡੇਟ ਦੀ ਜਾਂਚ ਅਸਫਲ: {message}',
  'updater.failed': 'ਅੱਪਡੇਟ ਅਸਫਲ: {message}',
  'updater.notFound': 'ਅੱਪਡੇਟ {version} ਨਹੀਂ ਮਿਲਿਆ',
  'updater.relaunchFailed': 'ਮੁੜ ਸ਼ੁਰੂ ਕਰਨਾ ਅਸਫਲ',
  'updater.notWebAddress': 'ਇਹ ਵੈੱਬ ਪਤਾ ਨਹੀਂ ਹੈ: {url}',
  'description': '{description}',
};

export default pa;
