// Japanese.
import type { Messages } from './en';

const ja: Messages = {
  // common
  'common.cancel': 'キャンセル',
  'common.close': '閉じる',
  'common.browse': '参照…',
  'common.edit': '編集 →',
  'common.browseFailed': 'ファイル選択ダイアログを開けません',
  'common.exportFailed': 'エクスポートに失敗しました',
  'common.pickOutputFile': '出力ファイルを選択',
  'common.pickAssetsDir': 'メディアフォルダーを選択',
  'common.quoted': '「{text}」',
  'common.pickOutputFolder': '出力フォルダーを選択',
  'common.browseFailedWhy': 'ファイル選択画面を開けません：{reason}。代わりに欄へパスを入力してください。',
  // nav
  'nav.home': 'ホーム',
  'nav.help': 'ヘルプ',
  'nav.settings': '設定',
  'nav.main': 'メインナビゲーション',
  // header
  'header.account': 'アカウント: {value}',
  'header.account.title': 'アカウントを管理',
  'header.account.connected': '未接続',
  'header.account.name': 'アカウント',
  'header.help': 'ヘルプ',
  // home.empty
  'home.empty.title': 'Discord に接続されていません',
  'home.empty.action': 'アカウントを接続',
  'home.empty.desc': '右上のアカウントボタンをクリックし、Token を貼り付けて接続すると、エクスポートを開始できます。',
  // home.channel
  'home.channel.none': 'チャンネルが選択されていません',
  'home.channel.manual': {
    other: '{count} 件のチャンネルを手動で指定',
  },
  'home.channel.manualIds': {
    other: '{count} 件のチャンネル ID を手動で指定',
  },
  'home.channel.pick': 'クリックしてエクスポートするチャンネルを選択',
  'home.channel.extra': ' + 手動 {count} 件',
  'home.channel.multi': {
    other: '{count} 件のチャンネルを選択中{extra} · 並列でエクスポート',
  },
  // home.range
  'home.range.label': '⏱ 期間',
  'home.range.presets': '期間のプリセット',
  'home.range.1d': '過去 24 時間',
  'home.range.7d': '過去 7 日間',
  'home.range.30d': '過去 30 日間',
  'home.range.month': '今月',
  'home.range.year': '今年',
  'home.range.all': '全履歴',
  'home.range.custom': 'カスタム',
  'home.range.start': '開始',
  'home.range.end': '終了',
  'home.range.startDate': '開始日',
  'home.range.startTime': '開始時刻',
  'home.range.endDate': '終了日',
  'home.range.endTime': '終了時刻',
  'home.range.to': '〜',
  // home.output
  'home.output.label': '📁 出力先',
  'home.output.vars': 'テンプレート変数',
  'home.output.vars.title': 'パスのテンプレート変数を表示',
  'home.output.path': '出力パス',
  'home.output.remember': '記憶する',
  'home.output.modeDir':
    'ディレクトリモード: チャンネルごとに個別のファイルとして保存され、ファイル名は自動で付けられます。',
  'home.output.modeFile': 'ファイルモード: パスをそのまま使用します。%C / %G はチャンネルごとに置き換えられます。',
  'home.output.update': 'このフォルダーのアーカイブを更新',
  'home.output.updateHint':
    'このフォルダーにある最後のメッセージより後のメッセージだけを、既存のファイルの隣に新しいファイルとしてエクスポートします。アーカイブ後に編集・削除されたメッセージは、アーカイブ時のまま残ります。',
  'home.output.vars.hint': '変数をクリックするとカーソル位置に挿入されます',
  'home.output.vars.collapse': '折りたたむ',
  'home.output.vars.ruleTitle': 'ルール',
  'home.output.vars.rule':
    '複数のチャンネルをエクスポートする場合、パスには<strong>ディレクトリ</strong>（拡張子なし — ファイル名はアプリが生成）を指定するか、<strong>%C</strong> などの変数（チャンネルごとに 1 ファイル）を含めてください。変数を含まない固定のファイル名では、チャンネル同士が上書きし合います。',
  'home.output.var.channelName': 'チャンネル名',
  'home.output.var.channelId': 'チャンネル ID',
  'home.output.var.categoryName': 'カテゴリー名',
  'home.output.var.categoryId': 'カテゴリー ID',
  'home.output.var.guildName': 'サーバー名',
  'home.output.var.guildId': 'サーバー ID',
  'home.output.var.categoryPos': 'カテゴリーの位置',
  'home.output.var.channelPos': 'チャンネルの位置',
  'home.output.var.date': '日付',
  'home.output.var.startDate': '開始日',
  'home.output.var.endDate': '終了日',
  'home.output.var.literal': '% 記号そのもの',
  // home.format
  'home.format.label': '📄 形式',
  'home.format.group': 'エクスポート形式',
  // home.export
  'home.export.button': 'エクスポート',
  'home.export.running': 'エクスポート中…',
  'home.export.needAccount': '先に Discord アカウントを接続してください',
  'home.export.needChannel': '先にエクスポートするチャンネルを選択してください',
  'home.export.done': {
    other: '✓ エクスポート完了 · {count} 件のメッセージを書き出しました',
  },
  'home.export.cancelledDone': {
    other: '⏹ エクスポート中止 · {count} 件のメッセージを書き出しました',
  },
  'home.export.channelAdded': {
    other: '{channel}: {count} 件の新しいメッセージを追加しました',
  },
  'home.export.channelUpToDate': '{channel}: 最新の状態です',
  'home.export.locate': 'ファイルを表示',
  'home.export.openFolder': '保存先フォルダーを開く',
  'home.export.failed': {
    other: '{count} 件のチャンネルのエクスポートに失敗しました',
  },
  'home.export.warnings': {
    other: '{count} 件の警告',
  },
  'home.export.problemSeparator': '：',
  'home.export.progress': 'エクスポート中',
  'home.export.cancel': 'エクスポートを中止',
  'home.export.cancelling': '中止しています…',
  'home.export.wait.rateLimit': 'サービスのレート制限を待機中 · {seconds} 秒',
  'home.export.wait.serverError': 'サービスエラー、再試行 {attempt}/{max} · {seconds} 秒',
  'home.export.wait.lostConnection': '接続が切れました、再試行 {attempt}/{max} · {seconds} 秒',
  'home.export.running.channels': 'エクスポート中のチャンネル',
  'home.export.notWritten': '未書き込み：{channels}',
  // home.toast
  'home.toast.connectFirst': '先に Discord アカウントを接続してください',
  'home.toast.badRange': '期間の形式が正しくありません',
  'home.toast.cannotOpenFolder': 'フォルダーを開けませんでした',
  'home.toast.cannotLocate': 'ファイルを表示できませんでした',
  'home.toast.cannotLocateWhy': 'ファイルを表示できません：{reason}。表示されたパスから開いてください。',
  'home.toast.cannotOpenFolderWhy': 'フォルダーを開けません：{reason}。表示されたパスから開いてください。',
  'home.toast.pathFixed': '変数を含まない固定のファイル名です — チャンネル同士が上書きし合います',
  'home.toast.range.startDate': '開始日は YYYY/MM/DD 形式で入力してください',
  'home.toast.range.endDate': '終了日は YYYY/MM/DD 形式で入力してください',
  'home.toast.range.startTime': '開始時刻は HH:mm:ss 形式で入力してください',
  'home.toast.range.endTime': '終了時刻は HH:mm:ss 形式で入力してください',
  'home.toast.range.missingEnd': '終了時刻を入力してください',
  'home.toast.range.startAfterEnd': '開始時刻を終了時刻より後にすることはできません',
  'home.toast.channelsFailed': {
    other: '{count} 件のチャンネルのエクスポートに失敗しました',
  },
  'home.toast.done': {
    other: 'エクスポート完了：{count} 件のファイル',
  },
  'home.toast.cancelled': 'エクスポートを中止しました：完了したチャンネルのファイルは残ります',
  // home.adv
  'home.adv.partitionCount': {
    other: '{count} 件ごとに分割',
  },
  'home.adv.partitionSize': '{value} ごとに分割',
  'home.adv.filter': 'フィルタールール',
  'home.adv.reverse': '逆順',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'メディアをダウンロード',
  'home.adv.reuse': 'メディアを再利用',
  'home.adv.locale': 'ロケール {value}',
  'home.adv.utc': 'UTC に統一',
  'home.adv.thread': 'スレッド {value}',
  'home.adv.assetsDir': 'カスタムメディアディレクトリ',
  'home.adv.none': 'なし',
  // account
  'account.title': 'Discord アカウント',
  'account.tab.user': 'ユーザー Token',
  'account.tab.bot': 'Bot Token',
  'account.token.placeholder': 'Token を貼り付け',
  'account.token.hint.user':
    'ユーザー Token では、参加しているすべてのサーバーを読み取れます（Discord の利用規約に従ってください）。',
  'account.token.hint.bot': 'Bot Token で読み取れるのは、サーバー管理者が Bot に許可したサーバーのみです。',
  'account.token.help.title': 'Token の取得方法がわからない場合',
  'account.token.user.steps':
    '<b>ユーザー Token</b>\n' +
    '1. ブラウザーで <a href="https://discord.com/app">Discord ウェブアプリ</a>を開いてログインします\n' +
    '2. <b>F12</b> キーを押して <b>Network</b>（ネットワーク）タブに切り替え、ページを再読み込みします\n' +
    '3. <code>/api/v9/…</code> へのリクエストをどれか 1 つクリックし、<b>Request Headers</b>（リクエストヘッダー）を開いて <code>authorization</code> の値をコピーします',
  'account.token.bot.steps':
    '<b>Bot Token</b>\n' +
    '1. <a href="https://discord.com/developers/applications">Discord Developer Portal</a> を開き、アプリケーションを作成または選択します\n' +
    '2. <b>Bot</b> → <b>Reset Token</b> を開き、Token をコピーします（表示されるのは 1 回だけです）\n' +
    '3. <b>Message Content Intent</b> を有効にし、<b>OAuth2 URL Generator</b> で Bot を招待します（スコープは <code>bot</code>、権限は View Channels と Read Message History）',
  'account.token.help.desc':
    'Quillbox のブラウザー拡張機能なら Token は一切不要です。ログイン中の Discord タブから直接エクスポートし、処理はすべてお使いのコンピューター上で完結します。',
  'account.token.help.btn': 'Token なしでエクスポート（ブラウザー拡張機能）',
  'account.error.empty': 'Token を入力してください',
  'account.error.invalid': 'Token が無効です',
  'account.ok.connected': '接続しました: {name}',
  'account.ok.disconnected': '切断しました',
  'account.connected.current': '現在のアカウント:',
  'account.connected.loaded': '{guilds} · {channels}を読み込みました',
  'account.connected.serverCount': {
    other: '{count} 件のサーバー',
  },
  'account.connected.channelCount': {
    other: '{count} 件のチャンネル',
  },
  'account.connected.disconnect': '切断',
  'account.connect': '接続',
  'account.connecting': '接続中…',
  'account.close': '閉じる',
  // drawer
  'drawer.aria': 'エクスポートするチャンネルを選択',
  'snackbar.region': '通知',
  'drawer.step1.title': 'サーバーを選択',
  'drawer.step1.selected': {
    other: '{count} 件のチャンネルを選択中',
  },
  'drawer.step1.search': 'サーバーを検索…',
  'drawer.step1.noMatch': '一致するサーバーはありません',
  'drawer.step1.empty': '利用できるサーバーがありません',
  'drawer.step1.channelCount': {
    other: '{count} 件のチャンネル',
  },
  'drawer.step1.tip': 'まずサーバーを選び、その中のチャンネルを選択してください。',
  'drawer.step1.done': '完了（{count}）',
  'drawer.step2.back': 'サーバー一覧に戻る',
  'drawer.step2.title': 'チャンネル',
  'drawer.step2.selected': {
    other: '{count} 件を選択中',
  },
  'drawer.step2.search': 'チャンネルを検索…',
  'drawer.step2.noMatch': '一致するチャンネルはありません',
  'drawer.step2.empty': 'このサーバーに表示できるチャンネルはありません',
  'drawer.step2.forum': '（フォーラム、エクスポート不可）',
  'drawer.step2.tip': {
    other: '{name} · このサーバーで {count} 件を選択中',
  },
  'drawer.step2.total': {
    other: '合計 {count} 件のチャンネルを選択中',
  },
  'drawer.selectAll': 'すべて選択',
  'drawer.deselectAll': 'すべて選択解除',
  'drawer.selectAllOf': '{name} のチャンネルをすべて選択',
  'drawer.dm': 'ダイレクトメッセージ',
  // date
  'date.picker': '日付を選択',
  'date.prevMonth': '前の月',
  'date.nextMonth': '次の月',
  'date.hint': '日付を選択してください',
  'date.hintRange': '終了日としてもう 1 つ日付を選択してください',
  'date.hintTime': '日付と時刻を選択してください',
  'date.today': '今日',
  'date.now': '現在',
  'date.hour': '時',
  'date.minute': '分',
  'date.second': '秒',
  'date.aria': '日付ピッカー',
  'date.timePicker': '編集する時刻を選択',
  'date.label.time': '時刻',
  'date.label.hour': '時',
  'date.label.minute': '分',
  'date.label.second': '秒',
  'date.label.start': '開始',
  'date.label.end': '終了',
  'date.label.startTime': '開始時刻',
  'date.label.endTime': '終了時刻',
  'date.week.0': '月',
  'date.week.1': '火',
  'date.week.2': '水',
  'date.week.3': '木',
  'date.week.4': '金',
  'date.week.5': '土',
  'date.week.6': '日',
  // settings.account
  'settings.account.title': 'Discord アカウント',
  'settings.account.desc':
    'Token はチャンネルとメッセージの読み取りに使われます。このコンピューターに保存するかどうかは選択できます。',
  'settings.account.status': '接続状態',
  'settings.account.connected': '● 接続済み · {name}',
  'settings.account.disconnected': '○ 未接続',
  'settings.account.tokenType': 'Token の種類',
  'settings.account.tokenType.hint.user': '参加しているすべてのサーバーを読み取れます',
  'settings.account.tokenType.hint.bot': '許可されたサーバーのみ読み取れます',
  'settings.account.remember': 'Token を記憶する',
  'settings.account.remember.hint': 'オフの場合、今回の起動中だけ保持されます',
  'settings.account.actions': '操作',
  'settings.account.change': 'アカウントを変更',
  'settings.account.clear': '認証情報を消去',
  'settings.account.cleared': 'ローカルの認証情報を消去しました',
  // settings.export
  'settings.export.title': 'エクスポート設定',
  'settings.export.desc':
    'これらは Logwright の CLI オプションに対応しています。ホームではチャンネル・期間・形式をすばやく切り替えられ、それ以外の設定はここにあります。',
  // settings.scope
  'settings.scope.title': '範囲',
  'settings.scope.desc': 'エクスポートするチャンネルとスレッドを選択',
  'settings.scope.label': 'エクスポート範囲',
  'settings.scope.hint':
    'ホームのチャンネルカードをクリックしてサーバーを選び、その中のチャンネルを選択します。選択数はここに表示されます。',
  'settings.scope.selected': '選択中のチャンネル',
  'settings.scope.count': '{count}',
  'settings.scope.go': '選択 →',
  'settings.scope.manual': '手動指定 ID',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    '空欄の場合は上で選択したチャンネルを使用します。<b>カテゴリー ID</b> はそのカテゴリー内のすべてのチャンネルに展開されます。複数の ID はカンマで区切ってください。',
  'settings.scope.manual.notIds': {
    other: '{text}はチャンネル ID ではありません',
  },
  // settings.output
  'settings.output.title': '出力',
  'settings.output.desc': '出力パス · 分割 · 形式',
  'settings.output.path': '既定の出力パス',
  'settings.output.path.hint':
    '出力ファイルまたはディレクトリのパスです。ディレクトリを指定した場合、ファイル名は自動で生成されます。テンプレート変数:',
  'settings.output.partition': '分割',
  'settings.output.partition.none': 'なし',
  'settings.output.partition.count': 'メッセージ数で分割',
  'settings.output.partition.size': 'ファイルサイズで分割',
  'settings.output.partition.hint': 'サイズは 10mb / 500kb のように単位付きで、件数は数字のみで指定します。',
  'settings.output.format': '既定の形式',
  'settings.output.format.hint':
    'ホームで形式を変更するとこの既定値より優先されます。次回起動時にはこの形式に戻ります。',
  // settings.filter
  'settings.filter.title': 'フィルター',
  'settings.filter.desc': 'メッセージの絞り込みと並び順',
  'settings.filter.label': 'メッセージフィルター',
  'settings.filter.placeholder': '空欄 = 絞り込みなし',
  'settings.filter.hint':
    'Logwright のメッセージフィルターの構文を使用します: <code>from:</code>、<code>mentions:</code>、<code>reaction:</code>、<code>has:</code>。<code>has:</code> には link、embed、file、video、image、sound、pin、invite を指定できます。',
  'settings.filter.cheat': '早見表',
  'settings.filter.cheat1': '特定の人が投稿した画像のみ',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Bot を除外',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': '添付ファイルまたはリンクあり',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'グループ化',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'フレーズ完全一致',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': '逆順',
  'settings.filter.reverse.hint': '新しいメッセージから出力',
  'settings.filter.markdown': 'Markdown として整形',
  // settings.media
  'settings.media.title': 'メディア',
  'settings.media.desc': '添付ファイルのダウンロードと再利用',
  'settings.media.download': 'メディアをダウンロード',
  'settings.media.download.hint': 'チャット内の画像や添付ファイルをローカルにダウンロードします',
  'settings.media.reuse': 'メディアを再利用',
  'settings.media.dir': 'メディアディレクトリ',
  'settings.media.dir.placeholder': '空欄 = 出力パスから決定',
  'settings.media.reuse.hint.on': 'ダウンロード済みのファイルは再取得しません',
  'settings.media.reuse.hint.off': '先に「メディアをダウンロード」を有効にしてください',
  'settings.media.reuse.needDownload': '先に「メディアをダウンロード」を有効にしてください',
  // settings.ui
  'settings.ui.title': 'インターフェースと外観',
  'settings.ui.desc': '表示のみの設定です。エクスポートされる内容には影響しません。',
  'settings.ui.theme': 'テーマ',
  'settings.ui.theme.light': 'ライト',
  'settings.ui.theme.dark': 'ダーク',
  'settings.ui.theme.system': 'システムに従う',
  'settings.ui.language': '表示言語',
  'settings.ui.language.system': 'システムに従う',
  'settings.ui.language.hint': 'システムの言語が変わると自動で追従します。判別できない場合は英語を使用します。',
  // settings.content
  'settings.content.title': 'コンテンツとタイムゾーン',
  'settings.content.desc': 'エクスポートされるファイル内の時刻と内容の表示に影響します。表示言語とは独立しています。',
  'settings.content.locale': 'ロケール',
  'settings.content.locale.system': 'システムに従う',
  'settings.content.locale.hint': 'エクスポートされるファイルの日付 / 数値の書式に影響します',
  'settings.content.utc': 'UTC に統一',
  'settings.content.utc.hint': 'すべての時刻を UTC に変換します',
  'settings.content.thread': 'スレッドを含める',
  'settings.content.thread.none': 'なし',
  'settings.content.thread.active': 'アクティブのみ',
  'settings.content.thread.all': 'すべて',
  'settings.content.thread.hint':
    'スレッドには追加の API リクエストが必要なため時間がかかります。フォーラムチャンネル内のスレッドは別途取得されます',
  // settings.network
  'settings.network.title': 'ネットワークと並列処理',
  'settings.network.desc':
    'リクエスト頻度と並列数を制御します — 高すぎると Discord のレート制限にかかる場合があります。',
  'settings.network.rate': 'レート制限の方針',
  'settings.network.rate.optimal': '標準',
  'settings.network.rate.optimal.hint': 'Discord が返すすべてのレート制限ヘッダーに従います（最も安全、既定）',
  'settings.network.rate.burst': '緩和',
  'settings.network.rate.burst.hint':
    'ユーザー Token では推奨制限のみに従い、Bot Token では制限なしで実行します（429 は再試行されます）',
  'settings.network.rate.disabled': '積極的',
  'settings.network.rate.disabled.hint': 'レート制限を完全に無視します — 最速ですが、429 が発生する場合があります',
  'settings.network.parallel': '並列チャンネル数',
  'settings.network.parallel.hint': '同時にエクスポートするチャンネル数（1–16）',
  'settings.network.proxy': 'プロキシ',
  'settings.network.proxy.system': 'システム',
  'settings.network.proxy.none': 'なし',
  'settings.network.proxy.custom': 'カスタム',
  'settings.network.proxy.hint.system':
    'デスクトップのプロキシ設定、または環境変数 http_proxy と https_proxy を使います',
  'settings.network.proxy.hint.none': 'プロキシを使わずに直接接続します',
  'settings.network.proxy.hint.custom': 'すべての要求がこのプロキシを経由し、HTTPS はトンネルとして通過します',
  'settings.network.proxy.address': 'プロキシのアドレス',
  'settings.network.proxy.address.hint':
    'http://、https://、socks5:// または socks5h://（ホスト名をプロキシが解決）に続けて ホスト:ポート',
  'settings.network.proxy.invalid':
    'プロキシのアドレスではありません: http://、https://、socks5:// または socks5h:// で始め、ホストを指定してください',
  'settings.network.proxy.username': 'ユーザー名',
  'settings.network.proxy.password': 'パスワード',
  'settings.network.proxy.credentials.hint': '任意。パスワードは設定ファイルではなくシステムのキーリングに保存されます',
  // settings.advanced
  'settings.advanced.title': '詳細設定',
  'settings.advanced.desc': '診断とバージョン情報。',
  'settings.advanced.summary': '有効な詳細オプション',
  'settings.advanced.diagnostics': 'ネットワーク診断',
  'settings.advanced.check': '接続を確認',
  'settings.advanced.checking': '確認中…',
  'settings.advanced.logs': 'ログフォルダーを開く',
  'settings.advanced.copy': '診断情報をコピー',
  'settings.advanced.copied': '診断情報をクリップボードにコピーしました',
  'settings.advanced.copyFailed': 'コピーに失敗しました',
  'settings.advanced.connResult': '接続確認の結果',
  'settings.advanced.connNote':
    'Discord の項目に「network unreachable」（ネットワークに到達できません）と表示される場合、このコンピューターから Discord に接続できていません（プロキシ / ファイアウォール / 地域による制限）。アプリの問題ではありません。',
  'settings.advanced.viaProxy': '経由: {proxy}',
  // settings.about
  'settings.about.title': 'このアプリについて',
  'settings.about.desc': 'バージョン情報と最新版の入手方法。',
  'settings.about.version': '現在のバージョン',
  'settings.about.download': '最新版を入手',
  'settings.about.download.btn': 'ダウンロードページへ',
  'settings.about.download.hint': '自動更新が利用できない場合は、ダウンロードページから最新版を入手してください',
  'settings.about.downloadFailed': 'ダウンロードページを開けません',
  'settings.about.update': 'アップデート',
  'settings.about.update.btn': 'アップデートを確認',
  'settings.about.update.hint': '起動時に自動で確認します',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'ファイル選択ダイアログを開けませんでした',
  'settings.toast.cannotOpenLog': 'ログフォルダーを開けませんでした',
  'settings.toast.cannotOpenLogWhy':
    'ログフォルダーを開けません：{reason}。ファイルマネージャーでそのフォルダーを開いてください。',
  // help.faq
  'help.faq.title': 'よくある質問',
  'help.faq.desc': '質問をクリックすると回答が表示されます。',
  'help.faq.connect.q': 'Discord アカウントを接続するには？',
  'help.faq.connect.a':
    '右上のアカウントボタンをクリックし、表示されたダイアログに Token を貼り付けます。ユーザー Token と Bot Token は入手先が異なります。\n\n' +
    'ユーザー Token:\n' +
    '1. ブラウザーで Discord ウェブアプリを開いてログインします\n' +
    '2. F12 キー → Network（ネットワーク）タブ → ページを再読み込み\n' +
    '3. /api/v9/ へのリクエストを 1 つ見つけ、その authorization ヘッダーの値をコピーします\n\n' +
    'Bot Token:\n' +
    '1. Discord Developer Portal でアプリケーションを作成します\n' +
    '2. Bot → Reset Token → コピー（表示されるのは 1 回だけです）\n' +
    '3. OAuth2 URL Generator で Bot をサーバーに招待します\n\n' +
    'Quillbox のブラウザー拡張機能が手順を案内します: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Token は安全ですか？',
  'help.faq.token-safety.a':
    'Token は実質的にログイン情報そのものです — 絶対に他人と共有しないでください。\n\n' +
    'このアプリが Token を Discord 以外のサーバーに送信することはありません。「設定 → Discord アカウント」で「Token を記憶する」をオフにすれば、認証情報は今回の起動中だけ保持されます。\n\n' +
    'Token が漏れたと思われる場合は、すぐに Discord → 設定 → デバイス からそのログインを削除してください。',
  'help.faq.output-path.q': '出力パスの %C や %G はどういう意味ですか？',
  'help.faq.output-path.a':
    'これはパスのテンプレート変数で、エクスポート時に実際の値に置き換えられます:\n\n' +
    '%C チャンネル名   %c チャンネル ID   %T カテゴリー名       %t カテゴリー ID\n' +
    '%G サーバー名     %g サーバー ID     %P カテゴリーの位置   %p チャンネルの位置\n' +
    '%a 開始日         %b 終了日          %d 今日               %% % 記号そのもの\n\n' +
    '複数のチャンネルをエクスポートする場合、パスはディレクトリ（拡張子なし — ファイル名はアプリが生成）にするか、%C のようなチャンネルごとの変数を含める必要があります。そうしないと、すべてのチャンネルが同じファイルに書き込まれ、互いに上書きされます。',
  'help.faq.format.q': '対応しているエクスポート形式は？',
  'help.faq.format.a':
    'Logwright とまったく同じ 5 つの形式です:\n\n' +
    'Text           プレーンテキスト。さっと読むのに最適\n' +
    'HTML (Dark)    ダークテーマのウェブページ。Markdown を表示\n' +
    'HTML (Light)   ライトテーマのウェブページ\n' +
    'CSV            表形式。Excel / Numbers で扱いやすい\n' +
    'JSON           構造化データ。さらなる加工に最適\n\n' +
    'エクスポートした HTML はそのままブラウザーで開け、画像や絵文字は埋め込みまたはリンクで表示されます。',
  'help.faq.troubleshoot.q': 'エクスポートに失敗した場合は？',
  'help.faq.troubleshoot.a':
    '次の項目を順に確認してください:\n\n' +
    '1. Token の有効期限が切れていないか — 新しいものをコピーし直してください\n' +
    '2. アカウントにチャンネルの閲覧権限があるか — Bot Token の場合は招待とアクセス許可が必要です\n' +
    '3. 期間が正しいか — 終了時刻は開始時刻より後である必要があります\n' +
    '4. ディスクの空き容量は十分か — メディアのダウンロードには多くの容量が必要です\n\n' +
    'それでも失敗する場合は、「設定 → 詳細設定」で「診断情報をコピー」を押し、その内容をお送りください。',
  // help.token
  'help.token.title': 'Discord Token を取得する',
  'help.token.desc':
    'ユーザー Token と Bot Token は取得方法がまったく異なります — 必要なほうを選んでください。Token を扱いたくない場合は、ブラウザー拡張機能なら Token なしでエクスポートできます。',
  'help.token.user.title': 'ユーザー Token',
  'help.token.user.step1': 'ブラウザーで Discord ウェブアプリを開いてログインします',
  'help.token.user.step2': 'F12 キー → Network（ネットワーク）タブ → ページを再読み込み',
  'help.token.user.step3':
    '/api/v9/ へのいずれかのリクエストから authorization ヘッダーをコピーし、アカウントダイアログに貼り付けます',
  'help.token.bot.title': 'Bot Token',
  'help.token.bot.step1': 'Discord Developer Portal でアプリケーションを作成します',
  'help.token.bot.step2': 'Bot → Reset Token → コピー（表示されるのは 1 回だけです）',
  'help.token.bot.step3': 'Bot をサーバーに招待し、Token をアカウントダイアログに貼り付けます',
  'help.token.btn': 'Token なしでエクスポート（ブラウザー拡張機能）',
  'help.token.note':
    'ブラウザー拡張機能は Token 不要です。ログイン済みの Discord タブを読み取り、すべてローカルでエクスポートします。',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'はじめに',
  'help.start.desc': '3 つのステップで最初のエクスポートができます。',
  'help.start.step1': 'アカウントを接続',
  'help.start.step1d': '右上のアカウントボタンをクリックし、Discord Token を貼り付けます',
  'help.start.step2': 'チャンネルを選択',
  'help.start.step2d':
    'ホームのチャンネルカードをクリックし、サーバーを選んでチャンネルにチェックを入れます。期間にはプリセットがあります',
  'help.start.step3': 'エクスポート',
  'help.start.step3d': '出力先と形式を確認して「エクスポート」を押します。完了後すぐにファイルを表示できます。',
  'help.start.link1': '接続方法は？',
  'help.start.link2': 'パス変数',
  'help.start.link3': '形式の比較',
  // help.more
  'help.more.title': 'さらにサポートが必要ですか？',
  'help.more.desc': '不具合を見つけた、または欲しい機能がある場合はお知らせください。',
  'help.more.settings': '設定を開いてトラブルシューティング',
  'help.more.site': 'Quillbox のウェブサイトへ',
  // footer
  'footer.poweredBy': 'Quillbox — プロフェッショナルな Discord ツール開発者。👉 ほかのツールを見る',
  // app
  'app.autoConnect.failed': '自動接続に失敗しました: {error}',
  // settings.diag
  'settings.diag.failed': '確認に失敗しました',
  'settings.diag.tokenUnset': '（未設定）',
  'settings.diag.rangeUnlimited': '無制限',
  // update
  'update.available': 'バージョン {version} が利用可能です',
  'update.install': 'アップデート',
  'update.downloading': 'アップデートをダウンロード中…',
  'update.none': '最新バージョンを使用しています',
  'update.checking': 'アップデートを確認中…',
  'update.failed': 'アップデートに失敗しました',
  'update.checkFailed': 'アップデートを確認できません：{reason}',
  'update.installedRestartLater': 'アップデートをインストールしました — エクスポート完了後にアプリを再起動してください',
  'update.packageManager':
    'システムのパッケージマネージャーでインストールされています — Quillbox はパッケージマネージャーから更新してください',
  // The engine's texts (engine/user_texts.cpp), by the engine's keys: progress lines,
  // warnings and errors that reach the interface.
  'account.emptyToken': 'Token を入力してください。',
  'listing.serverUnreachable': 'サーバー {id} を読み取れません: {message}',
  'listing.directMessagesUnreachable': 'ダイレクトメッセージを読み取れません: {message}',
  'status.invalidToken': 'Token が無効か、有効期限が切れています。',
  'status.noAccess': 'このリソースへのアクセス権がありません。',
  'status.notFound': '見つかりません。',
  'status.rateLimited': 'リクエストが多すぎます: レート制限中です。',
  'status.serviceError': 'Discord のサービスエラーです（{status}）。',
  'status.requestFailedWithDetail': 'リクエストに失敗しました: {detail}',
  'status.requestFailed': 'リクエストに失敗しました（{status}）。',
  'discovery.channelUnreachable': 'チャンネル {id} を読み取れません: {message}',
  'discovery.categoryOutsideServer': 'カテゴリー {id} はサーバーに属していないため展開できません',
  'discovery.categoryWithoutChannels': 'カテゴリー {name} にはエクスポートできるチャンネルがありません',
  'discovery.forumNotExportable':
    'フォーラム {name} 自体はエクスポートできません（投稿をエクスポートするには「スレッドを含める」を有効にしてください）',
  'discovery.notAnId': '「{text}」はチャンネル ID ではないため、除外しました',
  'run.nothingToExport': 'エクスポートするチャンネルがありません。',
  'run.channelWithoutMessages': '{channel}: メッセージはありません',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': '{channel} をエクスポート中',
  'run.retrying': '接続が切れました。再試行中 {attempt}/{max}',
  'run.retryingServerError': 'サービスエラー。再試行中 {attempt}/{max}',
  'run.rateLimited': 'レート制限中。{seconds} 秒待機しています',
  'run.engineReturnedNothing': 'エクスポートに失敗しました: エンジンから何も返されませんでした',
  'run.outputPathMissing': '先に出力パスを設定してください。',
  'run.outputPathOverwrites':
    '複数のチャンネルをエクスポートする場合、出力パスはフォルダーにするか、%C などのチャンネル変数を含める必要があります。そうしないとチャンネル同士が上書きし合います。',
  'run.mediaDownloadsFailed': {
    other:
      '{count} 件のメディアファイルをダウンロードできませんでした。リンクはオンライン上のファイルを指しています: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    other:
      '{count} 件のメディアファイルをダウンロードできませんでした。リンクはオンライン上のファイルを指しています: {files} ほか {more} 件',
  },
  'run.lookupsFailed': {
    other:
      '{channel}: {count} 件の照会に失敗しました。メンバー名、ロールの色、リアクションしたユーザー、招待の情報が欠けている可能性があります',
  },
  'run.recordsSkipped': {
    other: '{channel}: メッセージではない（または ID のない）レコード {count} 件を除外しました',
  },
  'run.outputPathShared':
    '{channel}: このエクスポートの別のチャンネルと出力ファイルが重なるため、{path} に書き込みます',
  'run.outputRenamed':
    '{channel}: 同じ名前のファイルが既にあるため元のファイルは残し、このエクスポートは {path} に書き込みます',
  'run.upToDate': '{channel}: 最新の状態です。新しいメッセージはありません',
  'run.archiveMismatch':
    'このフォルダーのアーカイブは {option} {archived} で作成されていますが、このエクスポートでは {asked} が指定されています。同じオプションを使うか、別のフォルダーにエクスポートして新しいアーカイブを始めてください',
  'run.archiveBusy': '別のエクスポートが {path} のアーカイブを更新中です。完了してからもう一度お試しください',
  'run.archiveUnreadable': 'アーカイブの記録 {path} を読み込めません: {message}',
  'run.archiveNeedsFolder': 'アーカイブを更新するには、出力パスにフォルダーかテンプレートを指定してください',
  'run.archiveForwardOnly': 'アーカイブは古いメッセージから順に更新されます。逆順をオフにしてください',
  'job.timeError': 'エクスポートの時刻指定に誤りがあります。',
  'job.endBeforeStart': '終了時刻は開始時刻より後にしてください。',
  'job.tokenRefused': '認証 Token が無効です。',
  'job.channelAccessMissing': 'このチャンネルへのアクセス権がありません。',
  'job.channelNotFound': '指定された ID のチャンネルが見つかりませんでした。',
  'job.channelInfoFailed': 'チャンネル情報を取得できませんでした',
  'job.apiError': 'Discord API エラー: {status}',
  'job.pagingStalled':
    'メッセージのページが進みませんでした: サービスが同じページを繰り返したか、前のページに戻りました。',
  'job.exportFailed': 'エクスポートに失敗しました',
  'job.exportFailedWithReason': 'エクスポートに失敗しました: {reason}',
  'job.exportCancelled': 'エクスポートを中止しました。',
  'job.filterInvalid': 'フィルター式が無効です: {message}',
  'filter.unparsable': 'フィルター式をこの位置から解釈できません: {message}',
  'file.createFolderFailed': 'フォルダーを作成できません（{path}）: {message}',
  'file.writeFailed': 'ファイルに書き込めません（{path}）: {message}',
  'file.downloadFailedStatus': 'ダウンロードに失敗しました: HTTP {status}',
  'request.refusedHost': 'リクエストを拒否しました。許可されていないホストです: {url}',
  'request.badMethod': '無効な HTTP メソッドです',
  'request.sendFailed': 'ネットワークリクエストに失敗しました: {message}',
  'request.bodyReadFailed': 'レスポンスの読み取りに失敗しました: {message}',
  'request.bodyUndecodable': 'リクエスト本文をデコードできません: {message}',
  'request.clientFailed': 'HTTP クライアントを準備できません: {message}',
  'request.proxyUnreachable': 'プロキシ {proxy} に接続できません: {message}',
  'request.proxyRefused': 'プロキシ {proxy} が要求を拒否しました: {message}',
  'request.proxyCredentials': 'プロキシ {proxy} は別の認証情報を求めています: {message}',
  'diag.reachable': '到達可能（HTTP {status}）',
  'diag.timedOut': 'タイムアウト（ネットワークに到達できません）',
  'diag.refused': '接続が拒否されました（ネットワークに到達できません）',
  'file.writeRefusedNul': 'ファイルに書き込めません: パスに NUL 文字が含まれています',
  'file.pathRefusedNul': '無効なパス: NUL 文字が含まれています',
  'file.listRefusedNul': 'フォルダーを読み込めません: パスに NUL 文字が含まれています',
  'file.pathNotAbsolute': '絶対パスではありません: {path}',
  'file.listFailed': 'フォルダーを読み込めません（{path}）: {message}',
  'file.downloadFailed': 'ダウンロードに失敗しました（{url}）: {message}',
  'file.downloadReadFailed': 'ダウンロード内容を読み込めません（{url}）: {message}',
  'file.downloadFailedHttp': 'ダウンロードに失敗しました（{url}）: HTTP {status} {statusText}',
  'file.openFolderFailed': 'フォルダーを開けません: {message}',
  'file.pickerTitle': '保存先を選択',
  'file.pickerFailed': 'ファイル選択画面を開けません: {message}',
  'settingsFile.readFailed': '設定を読み込めません: {message}',
  'settingsFile.parseFailed': '設定を解析できません: {message}',
  'settingsFile.writeFailed': '設定を書き込めません: {message}',
  'settingsFile.createFolderFailed': '設定フォルダーを作成できません: {message}',
  'command.notFound': 'コマンド {name} が見つかりません',
  'command.argsNotMap': 'コマンド `{name}` の引数が無効です: 型が無効です: {kind}、オブジェクトが必要です',
  'command.argMissing': 'コマンド `{name}` の引数 `{key}` が無効です: コマンド {name} に必須のキー {key} がありません',
  'command.argWrongType': 'コマンド `{name}` の引数 `{key}` が無効です: 型が無効です: {kind}、{expected} が必要です',
  'command.argInvalid': 'コマンド `{name}` の引数 `{key}` が無効です: {problem}',
  'command.failed': 'コマンド {name} が失敗しました',
  'command.invalidCall': '無効な呼び出し: {message}',
  'command.callNotText': '無効な呼び出し: メッセージは呼び出しの JSON テキストである必要があります',
  'command.noName': '無効な呼び出し: コマンド名がありません',
  'window.closing': 'ウィンドウを閉じています',
  'window.noPanel': 'パネルを表示するウィンドウがありません',
  'serve.cannotListen': '127.0.0.1:{port} で待ち受けできません：{reason}',
  'engine.noExport': 'このページにエクスポート {id} はありません',
  'engine.noAccount': 'このページで接続中のアカウントはありません',
  'engine.unknownTokenType': '不明なトークンの種類「{type}」',
  'engine.invalidRequest': '無効なエクスポート要求: {reason}',
  'updater.checkFailed': 'アップデートの確認に失敗しました: {message}',
  'updater.failed': 'アップデートに失敗しました: {message}',
  'updater.notFound': 'アップデート {version} が見つかりません',
  'updater.relaunchFailed': '再起動に失敗しました',
  'updater.notWebAddress': 'Web アドレスではありません: {url}',
  description: '{description}',
};

export default ja;
