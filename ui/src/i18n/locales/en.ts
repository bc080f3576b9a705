// English: the reference table and the fallback of every other one. Its keys are the catalogue's
// key set: every other table holds exactly these keys, with the same placeholders ({count}, …)
// and, in the five markup keys, the same kinds of tags (see ../index.ts).
export const en = {
  // common
  'common.cancel': 'Cancel',
  'common.close': 'Close',
  'common.browse': 'Browse…',
  'common.edit': 'Edit →',
  'common.browseFailed': 'Cannot open the file picker',
  'common.exportFailed': 'Export failed',
  'common.pickOutputFile': 'Choose output file',
  'common.pickAssetsDir': 'Choose assets folder',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'Choose output folder',
  'common.browseFailedWhy': 'Cannot open the file picker: {reason}. Type the path into the field instead.',
  // nav
  'nav.home': 'Home',
  'nav.help': 'Help',
  'nav.settings': 'Settings',
  'nav.main': 'Main navigation',
  // header
  'header.account': 'Account: {value}',
  'header.account.title': 'Manage account',
  'header.account.connected': 'Not connected',
  'header.account.name': 'account',
  'header.help': 'Help',
  // home.empty
  'home.empty.title': 'Not connected to Discord',
  'home.empty.action': 'Connect account',
  'home.empty.desc': 'Click the account chip in the top right, paste your Token to connect and start exporting.',
  // home.channel
  'home.channel.none': 'No channel selected',
  'home.channel.manual': {
    one: '{count} channel specified manually',
    other: '{count} channels specified manually',
  },
  'home.channel.manualIds': {
    one: '{count} channel ID specified manually',
    other: '{count} channel IDs specified manually',
  },
  'home.channel.pick': 'Click to choose the channels to export',
  'home.channel.extra': ' + {count} manual',
  'home.channel.multi': {
    one: '{count} channel selected{extra} · exporting in parallel',
    other: '{count} channels selected{extra} · exporting in parallel',
  },
  // home.range
  'home.range.label': '⏱ Time range',
  'home.range.presets': 'Time range presets',
  'home.range.1d': 'Last 24 hours',
  'home.range.7d': 'Last 7 days',
  'home.range.30d': 'Last 30 days',
  'home.range.month': 'This month',
  'home.range.year': 'This year',
  'home.range.all': 'Whole history',
  'home.range.custom': 'Custom',
  'home.range.start': 'From',
  'home.range.end': 'To',
  'home.range.startDate': 'Start date',
  'home.range.startTime': 'Start time',
  'home.range.endDate': 'End date',
  'home.range.endTime': 'End time',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Output location',
  'home.output.vars': 'Template variables',
  'home.output.vars.title': 'Show path template variables',
  'home.output.path': 'Output path',
  'home.output.remember': 'Remember',
  'home.output.modeDir': 'Directory mode: each channel is saved as its own file, named automatically.',
  'home.output.modeFile': 'File mode: the path is used as-is; %C / %G are replaced per channel.',
  'home.output.update': 'Update the archive in this folder',
  'home.output.updateHint':
    'Exports only the messages after the last one already in this folder, into new files beside the earlier ones. Messages edited or deleted since they were archived stay as they were.',
  'home.output.vars.hint': 'Click a variable to insert it at the cursor',
  'home.output.vars.collapse': 'Collapse',
  'home.output.vars.ruleTitle': 'Rule',
  'home.output.vars.rule':
    'When exporting multiple channels, the path may be a <strong>directory</strong> (no extension — the app generates the file name), or it may contain variables like <strong>%C</strong> (one file per channel). A fixed file name without variables will cause channels to overwrite each other.',
  'home.output.var.channelName': 'Channel name',
  'home.output.var.channelId': 'Channel ID',
  'home.output.var.categoryName': 'Category name',
  'home.output.var.categoryId': 'Category ID',
  'home.output.var.guildName': 'Server name',
  'home.output.var.guildId': 'Server ID',
  'home.output.var.categoryPos': 'Category position',
  'home.output.var.channelPos': 'Channel position',
  'home.output.var.date': 'Date',
  'home.output.var.startDate': 'Start date',
  'home.output.var.endDate': 'End date',
  'home.output.var.literal': 'Literal %',
  // home.format
  'home.format.label': '📄 Format',
  'home.format.group': 'Export format',
  // home.export
  'home.export.button': 'Export',
  'home.export.running': 'Exporting…',
  'home.export.needAccount': 'Connect your Discord account first',
  'home.export.needChannel': 'Choose the channels to export first',
  'home.export.done': {
    one: '✓ Export complete · {count} message written',
    other: '✓ Export complete · {count} messages written',
  },
  'home.export.cancelledDone': {
    one: '⏹ Export cancelled · {count} message written',
    other: '⏹ Export cancelled · {count} messages written',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count} new message added',
    other: '{channel}: {count} new messages added',
  },
  'home.export.channelUpToDate': '{channel}: up to date',
  'home.export.locate': 'Reveal',
  'home.export.openFolder': 'Open containing folder',
  'home.export.failed': {
    one: '{count} channel failed to export',
    other: '{count} channels failed to export',
  },
  'home.export.warnings': {
    one: '{count} warning',
    other: '{count} warnings',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Exporting',
  'home.export.cancel': 'Cancel export',
  'home.export.cancelling': 'Cancelling…',
  'home.export.wait.rateLimit': "waiting for the service's rate limit · {seconds} s",
  'home.export.wait.serverError': 'service error, retrying {attempt}/{max} · {seconds} s',
  'home.export.wait.lostConnection': 'connection lost, retrying {attempt}/{max} · {seconds} s',
  'home.export.running.channels': 'Channels being exported',
  'home.export.notWritten': 'Not written: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Connect your Discord account first',
  'home.toast.badRange': 'Invalid time range format',
  'home.toast.cannotOpenFolder': 'Could not open the folder',
  'home.toast.cannotLocate': 'Could not reveal the file',
  'home.toast.cannotLocateWhy': 'Could not reveal the file: {reason}. Open it yourself from the path shown.',
  'home.toast.cannotOpenFolderWhy': 'Could not open the folder: {reason}. Open it yourself from the path shown.',
  'home.toast.pathFixed': 'A fixed file name with no variables — channels will overwrite each other',
  'home.toast.range.startDate': 'Start date must be in YYYY/MM/DD format',
  'home.toast.range.endDate': 'End date must be in YYYY/MM/DD format',
  'home.toast.range.startTime': 'Start time must be in HH:mm:ss format',
  'home.toast.range.endTime': 'End time must be in HH:mm:ss format',
  'home.toast.range.missingEnd': 'Please fill in the end time',
  'home.toast.range.startAfterEnd': 'The start time cannot be later than the end time',
  'home.toast.channelsFailed': {
    one: '{count} channel failed to export',
    other: '{count} channels failed to export',
  },
  'home.toast.done': {
    one: 'Export complete: {count} file',
    other: 'Export complete: {count} files',
  },
  'home.toast.cancelled': 'Export cancelled: files of finished channels are kept',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Partition every {count} message',
    other: 'Partition every {count} messages',
  },
  'home.adv.partitionSize': 'Partition {value}',
  'home.adv.filter': 'Filter rules',
  'home.adv.reverse': 'Reverse order',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Download media',
  'home.adv.reuse': 'Reuse media',
  'home.adv.locale': 'Locale {value}',
  'home.adv.utc': 'UTC normalization',
  'home.adv.thread': 'Threads {value}',
  'home.adv.assetsDir': 'Custom assets directory',
  'home.adv.none': 'None',
  // account
  'account.title': 'Discord account',
  'account.tab.user': 'User Token',
  'account.tab.bot': 'Bot Token',
  'account.token.placeholder': 'Paste Token',
  'account.token.hint.user': 'A user token can read every server you have joined (subject to Discord’s TOS).',
  'account.token.hint.bot':
    'A bot token can only read the servers it has been authorized for, configured by the server admin.',
  'account.token.help.title': 'Don’t know how to get a Token?',
  'account.token.user.steps':
    '<b>User Token</b>\n' +
    '1. Open the <a href="https://discord.com/app">Discord web app</a> in your browser and sign in\n' +
    '2. Press <b>F12</b>, switch to the <b>Network</b> tab and reload the page\n' +
    '3. Click any request to <code>/api/v9/…</code>, open <b>Request Headers</b> and copy the <code>authorization</code> value',
  'account.token.bot.steps':
    '<b>Bot Token</b>\n' +
    '1. Open the <a href="https://discord.com/developers/applications">Discord Developer Portal</a> and create or pick an application\n' +
    '2. Go to <b>Bot</b> → <b>Reset Token</b> and copy the token (it is shown only once)\n' +
    '3. Turn on <b>Message Content Intent</b>, then invite the bot with the <b>OAuth2 URL Generator</b> (scope <code>bot</code>; permissions View Channels and Read Message History)',
  'account.token.help.desc':
    'The Quillbox browser extension needs no token at all: it exports straight from the Discord tab you are signed in to, entirely on your computer.',
  'account.token.help.btn': 'Export without a token (browser extension)',
  'account.error.empty': 'Please enter a Token',
  'account.error.invalid': 'Invalid token',
  'account.ok.connected': 'Connected: {name}',
  'account.ok.disconnected': 'Disconnected',
  'account.connected.current': 'Current account:',
  'account.connected.loaded': '{guilds} · {channels} loaded',
  'account.connected.serverCount': {
    one: '{count} server',
    other: '{count} servers',
  },
  'account.connected.channelCount': {
    one: '{count} channel',
    other: '{count} channels',
  },
  'account.connected.disconnect': 'Disconnect',
  'account.connect': 'Connect',
  'account.connecting': 'Connecting…',
  'account.close': 'Close',
  // snackbar
  'snackbar.region': 'Notifications',
  // drawer
  'drawer.aria': 'Choose channels to export',
  'drawer.step1.title': 'Choose a server',
  'drawer.step1.selected': {
    one: '{count} channel selected',
    other: '{count} channels selected',
  },
  'drawer.step1.search': 'Search servers…',
  'drawer.step1.noMatch': 'No matching servers',
  'drawer.step1.empty': 'No servers available',
  'drawer.step1.channelCount': {
    one: '{count} channel',
    other: '{count} channels',
  },
  'drawer.step1.tip': 'Pick a server first, then choose channels in it.',
  'drawer.step1.done': 'Done ({count})',
  'drawer.step2.back': 'Back to server list',
  'drawer.step2.title': 'Channels',
  'drawer.step2.selected': {
    one: '{count} selected',
    other: '{count} selected',
  },
  'drawer.step2.search': 'Search channels…',
  'drawer.step2.noMatch': 'No matching channels',
  'drawer.step2.empty': 'No channels to show in this server',
  'drawer.step2.forum': '(forum, not exportable)',
  'drawer.step2.tip': {
    one: '{name} · {count} selected in this server',
    other: '{name} · {count} selected in this server',
  },
  'drawer.step2.total': {
    one: '{count} channel selected in total',
    other: '{count} channels selected in total',
  },
  'drawer.selectAll': 'Select all',
  'drawer.deselectAll': 'Deselect all',
  'drawer.selectAllOf': 'Select all in {name}',
  'drawer.dm': 'Direct Messages',
  // date
  'date.picker': 'Pick a date',
  'date.prevMonth': 'Previous month',
  'date.nextMonth': 'Next month',
  'date.hint': 'Pick a date',
  'date.hintRange': 'Pick another date as the end',
  'date.hintTime': 'Pick a date and time',
  'date.today': 'Today',
  'date.now': 'Now',
  'date.hour': 'h',
  'date.minute': 'm',
  'date.second': 's',
  'date.aria': 'Date picker',
  'date.timePicker': 'Choose the time to edit',
  'date.label.time': 'Time',
  'date.label.hour': 'Hour',
  'date.label.minute': 'Minute',
  'date.label.second': 'Second',
  'date.label.start': 'Start',
  'date.label.end': 'End',
  'date.label.startTime': 'Start time',
  'date.label.endTime': 'End time',
  'date.week.0': 'Mon',
  'date.week.1': 'Tue',
  'date.week.2': 'Wed',
  'date.week.3': 'Thu',
  'date.week.4': 'Fri',
  'date.week.5': 'Sat',
  'date.week.6': 'Sun',
  // settings.account
  'settings.account.title': 'Discord account',
  'settings.account.desc':
    'The token is used to read channels and messages. Whether it is stored on this machine is your choice.',
  'settings.account.status': 'Connection status',
  'settings.account.connected': '● Connected · {name}',
  'settings.account.disconnected': '○ Not connected',
  'settings.account.tokenType': 'Token type',
  'settings.account.tokenType.hint.user': 'Can read every server you have joined',
  'settings.account.tokenType.hint.bot': 'Can only read authorized servers',
  'settings.account.remember': 'Remember token',
  'settings.account.remember.hint': 'When off, it is kept only for this run',
  'settings.account.actions': 'Actions',
  'settings.account.change': 'Change account',
  'settings.account.clear': 'Clear credentials',
  'settings.account.cleared': 'Local credentials cleared',
  // settings.export
  'settings.export.title': 'Export settings',
  'settings.export.desc':
    'These map to Logwright’s CLI switches. Home lets you switch channel, time and format quickly; the rest lives here.',
  // settings.scope
  'settings.scope.title': 'Scope',
  'settings.scope.desc': 'Choose the channels and threads to export',
  'settings.scope.label': 'Export scope',
  'settings.scope.hint':
    'Click the channel card on Home, pick a server, then choose channels in it. The count is shown here.',
  'settings.scope.selected': 'Selected channels',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Choose →',
  'settings.scope.manual': 'Manual IDs',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Leave empty to use the channels checked above. A <b>category ID</b> expands to every channel in that category; separate multiple IDs with commas.',
  'settings.scope.manual.notIds': {
    one: '{text} is not a channel ID',
    other: '{text} are not channel IDs',
  },
  // settings.output
  'settings.output.title': 'Output',
  'settings.output.desc': 'Output path · partitioning · format',
  'settings.output.path': 'Default output path',
  'settings.output.path.hint':
    'Path to the output file or directory. If a directory is given, file names are generated automatically. Template tokens:',
  'settings.output.partition': 'Partition',
  'settings.output.partition.none': 'None',
  'settings.output.partition.count': 'By message count',
  'settings.output.partition.size': 'By file size',
  'settings.output.partition.hint': 'For size use units like 10mb / 500kb; for count use a plain number.',
  'settings.output.format': 'Default format',
  'settings.output.format.hint': 'Changing the format on Home overrides this default; the next launch returns to it.',
  // settings.filter
  'settings.filter.title': 'Filter',
  'settings.filter.desc': 'Message filtering and order',
  'settings.filter.label': 'Message filter',
  'settings.filter.placeholder': 'Empty = no filtering',
  'settings.filter.hint':
    'Uses the syntax of Logwright’s message filter: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> and <code>has:</code>, where <code>has:</code> takes link, embed, file, video, image, sound, pin or invite.',
  'settings.filter.cheat': 'Cheat sheet',
  'settings.filter.cheat1': 'Only people posting images',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Exclude bots',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Has attachment or link',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Grouping',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Quoted phrase',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'Reverse order',
  'settings.filter.reverse.hint': 'Output newest first',
  'settings.filter.markdown': 'Format as Markdown',
  // settings.media
  'settings.media.title': 'Media',
  'settings.media.desc': 'Attachment download and reuse',
  'settings.media.download': 'Download media',
  'settings.media.download.hint': 'Images and attachments in chats are downloaded locally',
  'settings.media.reuse': 'Reuse media',
  'settings.media.dir': 'Assets directory',
  'settings.media.dir.placeholder': 'Empty = derived from the output path',
  'settings.media.reuse.hint.on': 'Files already downloaded are not requested again',
  'settings.media.reuse.hint.off': 'Enable "Download media" first',
  'settings.media.reuse.needDownload': 'Enable "Download media" first',
  // settings.ui
  'settings.ui.title': 'Interface & appearance',
  'settings.ui.desc': 'Display-only settings; they do not affect exported content.',
  'settings.ui.theme': 'Theme',
  'settings.ui.theme.light': 'Light',
  'settings.ui.theme.dark': 'Dark',
  'settings.ui.theme.system': 'Follow system',
  'settings.ui.language': 'Interface language',
  'settings.ui.language.system': 'Follow system',
  'settings.ui.language.hint':
    'Follows your system language whenever it changes; English is used if it cannot be determined.',
  // settings.content
  'settings.content.title': 'Content & time zone',
  'settings.content.desc':
    'Affects how time and content are rendered in exported files, independently of the interface language.',
  'settings.content.locale': 'Locale',
  'settings.content.locale.system': 'Follow system',
  'settings.content.locale.hint': 'Affects date / number formatting in exported files',
  'settings.content.utc': 'UTC normalization',
  'settings.content.utc.hint': 'Convert all times to UTC',
  'settings.content.thread': 'Thread inclusion',
  'settings.content.thread.none': 'None',
  'settings.content.thread.active': 'Active only',
  'settings.content.thread.all': 'All',
  'settings.content.thread.hint':
    'Threads need extra API requests and are slower; threads under Forum channels are fetched separately',
  // settings.network
  'settings.network.title': 'Network & concurrency',
  'settings.network.desc': 'Controls request rate and parallelism — too high may trigger Discord rate limits.',
  'settings.network.rate': 'Rate limit strategy',
  'settings.network.rate.optimal': 'Standard',
  'settings.network.rate.optimal.hint': 'Honors every rate-limit header Discord returns (safest, default)',
  'settings.network.rate.burst': 'Relaxed',
  'settings.network.rate.burst.hint':
    'Only honors advisory limits for user tokens; bot tokens run unrestricted (429 still retried)',
  'settings.network.rate.disabled': 'Aggressive',
  'settings.network.rate.disabled.hint': 'Ignores rate limits entirely — fastest, but may trigger 429',
  'settings.network.parallel': 'Parallel channels',
  'settings.network.parallel.hint': 'How many channels export at once, 1–16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'System',
  'settings.network.proxy.none': 'None',
  'settings.network.proxy.custom': 'Custom',
  'settings.network.proxy.hint.system':
    "Uses the desktop's proxy settings, or the http_proxy and https_proxy environment variables",
  'settings.network.proxy.hint.none': 'Connects directly, without any proxy',
  'settings.network.proxy.hint.custom': 'Every request goes through this proxy; HTTPS passes through it as a tunnel',
  'settings.network.proxy.address': 'Proxy address',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// or socks5h:// (the proxy resolves host names), then host:port',
  'settings.network.proxy.invalid':
    'Not a proxy address: start with http://, https://, socks5:// or socks5h:// and name a host',
  'settings.network.proxy.username': 'User name',
  'settings.network.proxy.password': 'Password',
  'settings.network.proxy.credentials.hint':
    'Optional. The password is kept in the system keyring, never in the settings file',
  // settings.advanced
  'settings.advanced.title': 'Advanced',
  'settings.advanced.desc': 'Diagnostics and about.',
  'settings.advanced.summary': 'Active advanced options',
  'settings.advanced.diagnostics': 'Network diagnostics',
  'settings.advanced.check': 'Check connectivity',
  'settings.advanced.checking': 'Checking…',
  'settings.advanced.logs': 'Open log directory',
  'settings.advanced.copy': 'Copy diagnostics',
  'settings.advanced.copied': 'Diagnostics copied to clipboard',
  'settings.advanced.copyFailed': 'Copy failed',
  'settings.advanced.connResult': 'Connectivity results',
  'settings.advanced.connNote':
    'If a Discord entry shows “network unreachable”, this machine cannot reach Discord (proxy / firewall / regional block) — it is not a problem with the app.',
  'settings.advanced.viaProxy': 'via {proxy}',
  // settings.about
  'settings.about.title': 'About',
  'settings.about.desc': 'Version info and how to get the latest build.',
  'settings.about.version': 'Current version',
  'settings.about.download': 'Get the latest version',
  'settings.about.download.btn': 'Go to download page',
  'settings.about.download.hint': 'If auto-update is unavailable, grab the latest build from the download page',
  'settings.about.downloadFailed': 'Cannot open the download page',
  'settings.about.update': 'Updates',
  'settings.about.update.btn': 'Check for updates',
  'settings.about.update.hint': 'Checked automatically on startup',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Could not open the file picker',
  'settings.toast.cannotOpenLog': 'Could not open the log directory',
  'settings.toast.cannotOpenLogWhy':
    'Could not open the log folder: {reason}. Open that folder in your file manager instead.',
  // help.faq
  'help.faq.title': 'FAQ',
  'help.faq.desc': 'Click a question to expand the answer.',
  'help.faq.connect.q': 'How do I connect my Discord account?',
  'help.faq.connect.a':
    'Click the account chip in the top-right corner and paste your token into the dialog. User tokens and bot tokens come from different places.\n\n' +
    'User Token:\n' +
    '1. Open the Discord web app in your browser and sign in\n' +
    '2. Press F12 → Network tab → reload the page\n' +
    '3. Find any /api/v9/ request and copy the value of its authorization header\n\n' +
    'Bot Token:\n' +
    '1. Create an application in the Discord Developer Portal\n' +
    '2. Bot → Reset Token → copy it (shown only once)\n' +
    '3. Invite the bot to your server with the OAuth2 URL Generator\n\n' +
    'The Quillbox browser extension walks you through it: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Is my token safe?',
  'help.faq.token-safety.a':
    'A token is essentially your login credential — never share it with anyone.\n\n' +
    'This app never sends your token to any server other than Discord. You can turn off "Remember Token" in Settings → Discord Account so the credential only lives for the current run.\n\n' +
    'If you think your token leaked, remove the authorization right away in Discord → Settings → Devices.',
  'help.faq.output-path.q': 'What do %C and %G mean in the output path?',
  'help.faq.output-path.a':
    'These are path template variables, replaced with real values at export time:\n\n' +
    '%C channel name   %c channel ID   %T category name   %t category ID\n' +
    '%G server name    %g server ID    %P category pos    %p channel pos\n' +
    '%a start date     %b end date     %d today           %% literal %\n\n' +
    'When exporting multiple channels, the path must be a directory (no extension — the app generates the file name) or contain a per-channel variable like %C — otherwise every channel writes to the same file and overwrites each other.',
  'help.faq.format.q': 'Which export formats are supported?',
  'help.faq.format.a':
    'Five formats, exactly matching Logwright:\n\n' +
    'Text           plain text, best for quick reading\n' +
    'HTML (Dark)    dark-themed web page with Markdown rendering\n' +
    'HTML (Light)   light-themed web page\n' +
    'CSV            a table, handy for Excel / Numbers\n' +
    'JSON           structured data, ideal for further processing\n\n' +
    'The exported HTML opens directly in a browser, with images and emoji rendered inline or linked.',
  'help.faq.troubleshoot.q': 'What if an export fails?',
  'help.faq.troubleshoot.a':
    'Work through these in order:\n\n' +
    '1. Is the token expired — copy a fresh one\n' +
    '2. Does the account have permission to read the channel — a bot token needs to be invited and granted access\n' +
    '3. Is the time range sane — the end time must be later than the start time\n' +
    '4. Is there enough disk space — media download takes a lot of room\n\n' +
    'If it still fails, hit "Copy diagnostics" in Settings → Advanced and send us the output.',
  // help.token
  'help.token.title': 'Get your Discord token',
  'help.token.desc':
    'User tokens and bot tokens are obtained in completely different ways — pick the one you need. Don’t want to deal with tokens at all? The browser extension exports without one.',
  'help.token.user.title': 'User Token',
  'help.token.user.step1': 'Open the Discord web app in your browser and sign in',
  'help.token.user.step2': 'Press F12 → Network tab → reload the page',
  'help.token.user.step3':
    'Copy the authorization header from any /api/v9/ request, then paste it into the account dialog',
  'help.token.bot.title': 'Bot Token',
  'help.token.bot.step1': 'Create an application in the Discord Developer Portal',
  'help.token.bot.step2': 'Bot → Reset Token → copy it (shown only once)',
  'help.token.bot.step3': 'Invite the bot to your server, then paste the token into the account dialog',
  'help.token.btn': 'Export without a token (browser extension)',
  'help.token.note':
    'The browser extension needs no token: it reads the Discord tab you are already signed in to and exports everything locally.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Getting started',
  'help.start.desc': 'Three steps to your first export.',
  'help.start.step1': 'Connect your account',
  'help.start.step1d': 'Click the account chip in the top right and paste your Discord token',
  'help.start.step2': 'Choose channels',
  'help.start.step2d': 'Click the channel card on Home, pick a server, then check the channels; time range has presets',
  'help.start.step3': 'Export',
  'help.start.step3d': 'Confirm the output location and format, then hit Export. You can reveal the file right after.',
  'help.start.link1': 'How to connect?',
  'help.start.link2': 'Path variables',
  'help.start.link3': 'Format comparison',
  // help.more
  'help.more.title': 'Need more help?',
  'help.more.desc': 'Found a bug or want a feature? Let us know.',
  'help.more.settings': 'Open settings to troubleshoot',
  'help.more.site': 'Visit the Quillbox website',
  // footer
  'footer.poweredBy': 'Quillbox — Professional Discord Tool Creators. 👉 Get More Tools',
  // app
  'app.autoConnect.failed': 'Auto-connect failed: {error}',
  // settings.diag
  'settings.diag.failed': 'Check failed',
  'settings.diag.tokenUnset': '(not set)',
  'settings.diag.rangeUnlimited': 'unlimited',
  // update
  'update.available': 'Version {version} is available',
  'update.install': 'Update',
  'update.downloading': 'Downloading update…',
  'update.none': "You're on the latest version",
  'update.checking': 'Checking for updates…',
  'update.failed': 'Update failed',
  'update.checkFailed': 'Could not check for updates: {reason}',
  'update.installedRestartLater': 'Update installed — restart the app when your export finishes',
  'update.packageManager': "Installed by your system's package manager — update Quillbox through it",
  // The engine's texts (engine/user_texts.cpp), by the engine's keys: progress lines,
  // warnings and errors that reach the interface.
  'account.emptyToken': 'Enter a token.',
  'listing.serverUnreachable': 'Server {id} cannot be read: {message}',
  'listing.directMessagesUnreachable': 'The direct conversations cannot be read: {message}',
  'status.invalidToken': 'The token is invalid or has expired.',
  'status.noAccess': 'No access to this resource.',
  'status.notFound': 'Not found.',
  'status.rateLimited': 'Too many requests: rate limited.',
  'status.serviceError': 'Discord service error ({status}).',
  'status.requestFailedWithDetail': 'Request failed: {detail}',
  'status.requestFailed': 'Request failed ({status}).',
  'discovery.channelUnreachable': 'Channel {id} cannot be read: {message}',
  'discovery.categoryOutsideServer': 'Category {id} is not in a server and cannot be expanded',
  'discovery.categoryWithoutChannels': 'Category {name} has no channel that can be exported',
  'discovery.forumNotExportable':
    'Forum {name} cannot be exported itself (turn on thread inclusion to export its posts)',
  'discovery.notAnId': '“{text}” is not a channel ID and was left out',
  'run.nothingToExport': 'No channel to export.',
  'run.channelWithoutMessages': '{channel}: no messages',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Exporting {channel}',
  'run.retrying': 'connection lost, retrying {attempt}/{max}',
  'run.retryingServerError': 'service error, retrying {attempt}/{max}',
  'run.rateLimited': 'rate limited, waiting {seconds} s',
  'run.engineReturnedNothing': 'Export failed: the engine returned nothing',
  'run.outputPathMissing': 'Set an output path first.',
  'run.outputPathOverwrites':
    'When several channels are exported, the output path must be a folder or contain a channel placeholder such as %C; otherwise the channels overwrite one another.',
  'run.mediaDownloadsFailed': {
    one: '{count} media file could not be downloaded; its link points online: {files}',
    other: '{count} media files could not be downloaded; their links point online: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} media file could not be downloaded; its link points online: {files} and {more} more',
    other: '{count} media files could not be downloaded; their links point online: {files} and {more} more',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} lookup failed; member names, role colours, reaction users or invites may be missing',
    other: '{channel}: {count} lookups failed; member names, role colours, reaction users or invites may be missing',
  },
  'run.recordsSkipped': {
    one: '{channel}: {count} record that is no message (or has no id) was left out',
    other: '{channel}: {count} records that are no message (or have no id) were left out',
  },
  'run.outputPathShared':
    '{channel}: another channel of this export resolves to the same file; this one is written to {path}',
  'run.outputRenamed': '{channel}: a file of that name already exists and is kept; this export is written to {path}',
  'run.upToDate': '{channel}: up to date, nothing new',
  'run.archiveMismatch':
    'the archive in this folder was written with {option} {archived}, this export asks for {asked}; use the same options, or export into another folder to start a new archive',
  'run.archiveBusy': 'Another export is updating the archive in {path}; try again once it has finished',
  'run.archiveUnreadable': 'The archive record {path} cannot be read: {message}',
  'run.archiveNeedsFolder': 'Updating an archive needs a folder or a template as the output path',
  'run.archiveForwardOnly': 'An archive is updated oldest message first: turn off the reverse order',
  'job.timeError': 'The export time error.',
  'job.endBeforeStart': 'The end time must be greater than the start time.',
  'job.tokenRefused': 'Authentication token is invalid.',
  'job.channelAccessMissing': 'Missing access to this channel.',
  'job.channelNotFound': 'A channel with the provided ID was not found.',
  'job.channelInfoFailed': 'Failed to fetch channel info',
  'job.apiError': 'Discord API error: {status}',
  'job.pagingStalled': 'The message pages did not advance: the service repeated a page or went back.',
  'job.exportFailed': 'Export failed',
  'job.exportFailedWithReason': 'Export failed: {reason}',
  'job.exportCancelled': 'Export cancelled.',
  'job.filterInvalid': 'Invalid filter expression: {message}',
  'filter.unparsable': 'The filter expression cannot be read from here on: {message}',
  'file.createFolderFailed': 'Cannot create the folder ({path}): {message}',
  'file.writeFailed': 'Cannot write the file ({path}): {message}',
  'file.downloadFailedStatus': 'Download failed: HTTP {status}',
  'request.refusedHost': 'Request refused, the host is not allowed: {url}',
  'request.badMethod': 'Invalid HTTP method',
  'request.sendFailed': 'Network request failed: {message}',
  'request.bodyReadFailed': 'Reading the response failed: {message}',
  'request.bodyUndecodable': 'The request body cannot be decoded: {message}',
  'request.clientFailed': 'Cannot set up the HTTP client: {message}',
  'request.proxyUnreachable': 'Cannot reach the proxy {proxy}: {message}',
  'request.proxyRefused': 'The proxy {proxy} refused the request: {message}',
  'request.proxyCredentials': 'The proxy {proxy} wants other credentials: {message}',
  'diag.reachable': 'reachable (HTTP {status})',
  'diag.timedOut': 'timed out (network unreachable)',
  'diag.refused': 'connection refused (network unreachable)',
  'file.writeRefusedNul': 'Cannot write the file: the path holds a NUL character',
  'file.pathRefusedNul': 'Invalid path: it holds a NUL character',
  'file.listRefusedNul': 'Cannot read the folder: the path holds a NUL character',
  'file.pathNotAbsolute': 'Not an absolute path: {path}',
  'file.listFailed': 'Cannot read the folder ({path}): {message}',
  'file.downloadFailed': 'Download failed ({url}): {message}',
  'file.downloadReadFailed': 'Cannot read the download ({url}): {message}',
  'file.downloadFailedHttp': 'Download failed ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Cannot open the folder: {message}',
  'file.pickerTitle': 'Choose where to save',
  'file.pickerFailed': 'Cannot open the file picker: {message}',
  'settingsFile.readFailed': 'Cannot read the settings: {message}',
  'settingsFile.parseFailed': 'Cannot parse the settings: {message}',
  'settingsFile.writeFailed': 'Cannot write the settings: {message}',
  'settingsFile.createFolderFailed': 'Cannot create the settings folder: {message}',
  'command.notFound': 'command {name} not found',
  'command.argsNotMap': 'invalid args for command `{name}`: invalid type: {kind}, expected a map',
  'command.argMissing': 'invalid args `{key}` for command `{name}`: command {name} missing required key {key}',
  'command.argWrongType': 'invalid args `{key}` for command `{name}`: invalid type: {kind}, expected {expected}',
  'command.argInvalid': 'invalid args `{key}` for command `{name}`: {problem}',
  'command.failed': 'command {name} failed',
  'command.invalidCall': 'invalid call: {message}',
  'command.callNotText': 'invalid call: the message must be the JSON text of a call',
  'command.noName': 'invalid call: no command name',
  'window.closing': 'the window is closing',
  'window.noPanel': 'no window to show the panel in',
  'serve.cannotListen': 'cannot listen on 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'no export {id} of this page',
  'engine.noAccount': 'no account connected on this page',
  'engine.unknownTokenType': 'unknown token type "{type}"',
  'engine.invalidRequest': 'invalid export request: {reason}',
  'updater.checkFailed': 'update check failed: {message}',
  'updater.failed': 'update failed: {message}',
  'updater.notFound': 'no update {version} was found',
  'updater.relaunchFailed': 'relaunch failed',
  'updater.notWebAddress': 'not a web address: {url}',
  description: '{description}',
} as const;

/** A key of the text catalogue. */
export type MessageKey = keyof typeof en;

/**
 * A text with a form per plural category of its language ("one", "few", "many", "other"…),
 * chosen by the count it shows; every language has "other".
 */
export type PluralText = { readonly [C in Intl.LDMLPluralRule]?: string } & { readonly other: string };

/** One entry of a table: a text, or a text with plural forms. */
export type CatalogueText = string | PluralText;

/**
 * A language table: every key of the catalogue with its text in that language; a key whose
 * English text has plural forms has plural forms in every table.
 */
export type Messages = {
  readonly [K in MessageKey]: (typeof en)[K] extends string ? string : PluralText;
};

export default en;
