// Traditional Chinese (Taiwan).
import type { Messages } from './en';

const zh_TW: Messages = {
  // common
  'common.cancel': '取消',
  'common.close': '關閉',
  'common.browse': '瀏覽…',
  'common.edit': '編輯 →',
  'common.browseFailed': '無法開啟檔案選擇器',
  'common.exportFailed': '匯出失敗',
  'common.pickOutputFile': '選擇輸出檔案',
  'common.pickAssetsDir': '選擇媒體資料夾',
  'common.quoted': '「{text}」',
  // nav
  'nav.home': '首頁',
  'nav.help': '說明',
  'nav.settings': '設定',
  'nav.main': '主要導覽',
  // header
  'header.account': '帳號：{value}',
  'header.account.title': '管理帳號',
  'header.account.connected': '未連線',
  'header.account.name': '帳號',
  'header.help': '說明',
  // home.empty
  'home.empty.title': '尚未連線到 Discord',
  'home.empty.action': '連結帳號',
  'home.empty.desc': '點選右上角的帳號標籤，貼上 Token 即可連線並開始匯出。',
  // home.channel
  'home.channel.none': '未選擇頻道',
  'home.channel.manual': {
    other: '已手動指定 {count} 個頻道',
  },
  'home.channel.manualIds': {
    other: '已手動指定 {count} 個頻道 ID',
  },
  'home.channel.pick': '點選以選擇要匯出的頻道',
  'home.channel.extra': ' + 手動指定 {count} 個',
  'home.channel.multi': {
    other: '已選 {count} 個頻道{extra} · 平行匯出',
  },
  // home.range
  'home.range.label': '⏱ 時間範圍',
  'home.range.presets': '時間範圍預設',
  'home.range.1d': '最近 24 小時',
  'home.range.7d': '最近 7 天',
  'home.range.30d': '最近 30 天',
  'home.range.month': '本月',
  'home.range.year': '今年',
  'home.range.custom': '自訂',
  'home.range.start': '開始',
  'home.range.end': '結束',
  'home.range.startDate': '開始日期',
  'home.range.startTime': '開始時間',
  'home.range.endDate': '結束日期',
  'home.range.endTime': '結束時間',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 輸出位置',
  'home.output.vars': '範本變數',
  'home.output.vars.title': '顯示路徑範本變數',
  'home.output.path': '輸出路徑',
  'home.output.remember': '記住',
  'home.output.modeDir': '目錄模式：每個頻道各自存成一個檔案，檔名自動產生。',
  'home.output.modeFile': '檔案模式：路徑按原樣使用；%C / %G 會依頻道替換。',
  'home.output.update': '更新此資料夾中的封存',
  'home.output.updateHint': '只匯出此資料夾中已封存的最後一則訊息之後的訊息，寫入先前檔案旁的新檔案。封存後才編輯或刪除的訊息會維持封存時的樣子。',
  'home.output.vars.hint': '點選變數即可插入到游標處',
  'home.output.vars.collapse': '收合',
  'home.output.vars.ruleTitle': '規則',
  'home.output.vars.rule':
    '匯出多個頻道時，路徑可以是<strong>目錄</strong>（不含副檔名，由應用程式產生檔名），也可以包含 <strong>%C</strong> 等變數（每個頻道一個檔案）。不含變數的固定檔名會讓各頻道互相覆寫。',
  'home.output.var.channelName': '頻道名稱',
  'home.output.var.channelId': '頻道 ID',
  'home.output.var.categoryName': '類別名稱',
  'home.output.var.categoryId': '類別 ID',
  'home.output.var.guildName': '伺服器名稱',
  'home.output.var.guildId': '伺服器 ID',
  'home.output.var.categoryPos': '類別位置',
  'home.output.var.channelPos': '頻道位置',
  'home.output.var.date': '日期',
  'home.output.var.startDate': '開始日期',
  'home.output.var.endDate': '結束日期',
  'home.output.var.literal': '百分比符號 %',
  // home.format
  'home.format.label': '📄 格式',
  'home.format.group': '匯出格式',
  // home.export
  'home.export.button': '匯出',
  'home.export.running': '正在匯出…',
  'home.export.needAccount': '請先連結 Discord 帳號',
  'home.export.needChannel': '請先選擇要匯出的頻道',
  'home.export.done': {
    other: '✓ 匯出完成 · 已寫入 {count} 則訊息',
  },
  'home.export.cancelledDone': {
    other: '⏹ 匯出已取消 · 已寫入 {count} 則訊息',
  },
  'home.export.channelAdded': {
    other: '{channel}：新增 {count} 則訊息',
  },
  'home.export.channelUpToDate': '{channel}：已是最新',
  'home.export.locate': '顯示檔案',
  'home.export.openFolder': '開啟所在資料夾',
  'home.export.failed': {
    other: '{count} 個頻道匯出失敗',
  },
  'home.export.warnings': {
    other: '{count} 則警告',
  },
  'home.export.problemSeparator': '：',
  'home.export.progress': '正在匯出',
  'home.export.cancel': '取消匯出',
  'home.export.cancelling': '正在取消…',
  // home.toast
  'home.toast.connectFirst': '請先連結 Discord 帳號',
  'home.toast.badRange': '時間範圍格式無效',
  'home.toast.cannotOpenFolder': '無法開啟資料夾',
  'home.toast.cannotLocate': '無法顯示檔案',
  'home.toast.pathFixed': '檔名固定且不含變數——各頻道會互相覆寫',
  'home.toast.range.startDate': '開始日期必須為 YYYY/MM/DD 格式',
  'home.toast.range.endDate': '結束日期必須為 YYYY/MM/DD 格式',
  'home.toast.range.startTime': '開始時間必須為 HH:mm:ss 格式',
  'home.toast.range.endTime': '結束時間必須為 HH:mm:ss 格式',
  'home.toast.range.missingEnd': '請填寫結束時間',
  'home.toast.range.startAfterEnd': '開始時間不能晚於結束時間',
  'home.toast.channelsFailed': {
    other: '{count} 個頻道匯出失敗',
  },
  'home.toast.done': {
    other: '匯出完成：共 {count} 個檔案',
  },
  'home.toast.cancelled': '匯出已取消：已完成頻道的檔案會保留',
  // home.adv
  'home.adv.partitionCount': {
    other: '每 {count} 則分割',
  },
  'home.adv.partitionSize': '依 {value} 分割',
  'home.adv.filter': '篩選規則',
  'home.adv.reverse': '反向排序',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': '下載媒體',
  'home.adv.reuse': '重複使用媒體',
  'home.adv.locale': '地區格式 {value}',
  'home.adv.utc': '統一為 UTC',
  'home.adv.thread': '討論串 {value}',
  'home.adv.assetsDir': '自訂媒體目錄',
  'home.adv.none': '無',
  // account
  'account.title': 'Discord 帳號',
  'account.tab.user': '使用者 Token',
  'account.tab.bot': '機器人 Token',
  'account.token.placeholder': '貼上 Token',
  'account.token.hint.user': '使用者 Token 可讀取您加入的所有伺服器（須遵守 Discord 服務條款）。',
  'account.token.hint.bot': '機器人 Token 只能讀取已授權給它的伺服器，由伺服器管理員設定。',
  'account.token.help.title': '不知道如何取得 Token？',
  'account.token.user.steps':
    '<b>使用者 Token</b>\n' +
    '1. 在瀏覽器中開啟 <a href="https://discord.com/app">Discord 網頁版</a>並登入\n' +
    '2. 按下 <b>F12</b>，切換到 <b>Network</b>（網路）分頁，然後重新整理頁面\n' +
    '3. 點選任一個 <code>/api/v9/…</code> 請求，展開 <b>Request Headers</b>（要求標頭），複製 <code>authorization</code> 的值',
  'account.token.bot.steps':
    '<b>機器人 Token</b>\n' +
    '1. 開啟 <a href="https://discord.com/developers/applications">Discord 開發者入口網站</a>，建立或選擇一個應用程式\n' +
    '2. 前往 <b>Bot</b> → <b>Reset Token</b>，複製 Token（只會顯示一次）\n' +
    '3. 開啟 <b>Message Content Intent</b>，再用 <b>OAuth2 URL Generator</b> 邀請機器人（scope 選 <code>bot</code>；權限選 View Channels 和 Read Message History）',
  'account.token.help.desc':
    'Quillbox 瀏覽器擴充功能完全不需要 Token：它直接從您已登入的 Discord 瀏覽器分頁匯出，全程在您的電腦上完成。',
  'account.token.help.btn': '免 Token 匯出（瀏覽器擴充功能）',
  'account.error.empty': '請輸入 Token',
  'account.error.invalid': 'Token 無效',
  'account.ok.connected': '已連線：{name}',
  'account.ok.disconnected': '已中斷連線',
  'account.connected.current': '目前帳號：',
  'account.connected.loaded': '已載入 {guilds} · {channels}',
  'account.connected.serverCount': {
    other: '{count} 個伺服器',
  },
  'account.connected.channelCount': {
    other: '{count} 個頻道',
  },
  'account.connected.disconnect': '中斷連線',
  'account.connect': '連線',
  'account.connecting': '正在連線…',
  'account.close': '關閉',
  // drawer
  'drawer.aria': '選擇要匯出的頻道',
  'drawer.step1.title': '選擇伺服器',
  'drawer.step1.selected': {
    other: '已選 {count} 個頻道',
  },
  'drawer.step1.search': '搜尋伺服器…',
  'drawer.step1.noMatch': '沒有符合的伺服器',
  'drawer.step1.empty': '沒有可用的伺服器',
  'drawer.step1.channelCount': {
    other: '{count} 個頻道',
  },
  'drawer.step1.tip': '先選擇伺服器，再勾選其中的頻道。',
  'drawer.step1.done': '完成（{count}）',
  'drawer.step2.back': '返回伺服器清單',
  'drawer.step2.title': '頻道',
  'drawer.step2.selected': {
    other: '已選 {count} 個',
  },
  'drawer.step2.search': '搜尋頻道…',
  'drawer.step2.noMatch': '沒有符合的頻道',
  'drawer.step2.empty': '此伺服器中沒有可顯示的頻道',
  'drawer.step2.forum': '（論壇，無法匯出）',
  'drawer.step2.tip': {
    other: '{name} · 此伺服器已選 {count} 個',
  },
  'drawer.step2.total': {
    other: '總共已選 {count} 個頻道',
  },
  'drawer.selectAll': '全選',
  'drawer.deselectAll': '取消全選',
  'drawer.selectAllOf': '全選 {name} 中的頻道',
  'drawer.dm': '私人訊息',
  // date
  'date.picker': '選擇日期',
  'date.prevMonth': '上個月',
  'date.nextMonth': '下個月',
  'date.hint': '請選擇日期',
  'date.hintRange': '請再選擇一個日期作為結束日期',
  'date.hintTime': '請選擇日期和時間',
  'date.today': '今天',
  'date.now': '現在',
  'date.hour': '時',
  'date.minute': '分',
  'date.second': '秒',
  'date.aria': '日期選擇器',
  'date.timePicker': '選擇要編輯的時間',
  'date.label.time': '時間',
  'date.label.hour': '小時',
  'date.label.minute': '分鐘',
  'date.label.second': '秒',
  'date.label.start': '開始',
  'date.label.end': '結束',
  'date.label.startTime': '開始時間',
  'date.label.endTime': '結束時間',
  'date.week.0': '一',
  'date.week.1': '二',
  'date.week.2': '三',
  'date.week.3': '四',
  'date.week.4': '五',
  'date.week.5': '六',
  'date.week.6': '日',
  // settings.account
  'settings.account.title': 'Discord 帳號',
  'settings.account.desc': 'Token 用於讀取頻道和訊息。是否將它儲存在這台電腦上由您決定。',
  'settings.account.status': '連線狀態',
  'settings.account.connected': '● 已連線 · {name}',
  'settings.account.disconnected': '○ 未連線',
  'settings.account.tokenType': 'Token 類型',
  'settings.account.tokenType.hint.user': '可讀取您加入的所有伺服器',
  'settings.account.tokenType.hint.bot': '只能讀取已授權的伺服器',
  'settings.account.remember': '記住 Token',
  'settings.account.remember.hint': '關閉時僅在本次執行期間保留',
  'settings.account.actions': '操作',
  'settings.account.change': '切換帳號',
  'settings.account.clear': '清除憑證',
  'settings.account.cleared': '已清除本機憑證',
  // settings.export
  'settings.export.title': '匯出設定',
  'settings.export.desc':
    '這些選項對應 Logwright 的命令列參數。首頁可快速切換頻道、時間和格式，其餘選項都在這裡。',
  // settings.scope
  'settings.scope.title': '範圍',
  'settings.scope.desc': '選擇要匯出的頻道和討論串',
  'settings.scope.label': '匯出範圍',
  'settings.scope.hint': '在首頁點選頻道卡片，選擇伺服器後勾選其中的頻道，已選數量會顯示在這裡。',
  'settings.scope.selected': '已選頻道',
  'settings.scope.count': '{count}',
  'settings.scope.go': '前往選擇 →',
  'settings.scope.manual': '手動指定 ID',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    '留空則使用上方勾選的頻道。<b>類別 ID</b> 會展開為該類別下的所有頻道；多個 ID 請以逗號分隔。',
  'settings.scope.manual.notIds': {
    other: '{text} 不是頻道 ID',
  },
  // settings.output
  'settings.output.title': '輸出',
  'settings.output.desc': '輸出路徑 · 分割 · 格式',
  'settings.output.path': '預設輸出路徑',
  'settings.output.path.hint': '輸出檔案或目錄的路徑。若為目錄，會自動產生檔名。範本變數：',
  'settings.output.partition': '分割',
  'settings.output.partition.none': '不分割',
  'settings.output.partition.count': '依訊息數',
  'settings.output.partition.size': '依檔案大小',
  'settings.output.partition.hint': '依大小分割時使用 10mb / 500kb 等單位；依數量分割時填寫純數字。',
  'settings.output.format': '預設格式',
  'settings.output.format.hint': '在首頁變更格式會覆蓋此預設值；下次啟動時會恢復為此格式。',
  // settings.filter
  'settings.filter.title': '篩選',
  'settings.filter.desc': '訊息篩選與排序',
  'settings.filter.label': '訊息篩選',
  'settings.filter.placeholder': '留空 = 不篩選',
  'settings.filter.hint':
    '使用 Logwright 訊息篩選器的語法：<code>from:</code>、<code>mentions:</code>、<code>reaction:</code> 和 <code>has:</code>，其中 <code>has:</code> 可接 link、embed、file、video、image、sound、pin 或 invite。',
  'settings.filter.cheat': '速查表',
  'settings.filter.cheat1': '只看某人發的圖片',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': '排除機器人',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': '含附件或連結',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': '分組',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': '完整詞組',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': '反向排序',
  'settings.filter.reverse.hint': '最新的訊息排在最前面',
  'settings.filter.markdown': '以 Markdown 格式化',
  // settings.media
  'settings.media.title': '媒體',
  'settings.media.desc': '附件下載與重複使用',
  'settings.media.download': '下載媒體',
  'settings.media.download.hint': '將聊天中的圖片和附件下載到本機',
  'settings.media.reuse': '重複使用媒體',
  'settings.media.dir': '媒體目錄',
  'settings.media.dir.placeholder': '留空 = 依輸出路徑推算',
  'settings.media.reuse.hint.on': '已下載的檔案不會重新下載',
  'settings.media.reuse.hint.off': '請先開啟「下載媒體」',
  'settings.media.reuse.needDownload': '請先開啟「下載媒體」',
  // settings.ui
  'settings.ui.title': '介面與外觀',
  'settings.ui.desc': '僅影響顯示，不影響匯出內容。',
  'settings.ui.theme': '主題',
  'settings.ui.theme.light': '淺色',
  'settings.ui.theme.dark': '深色',
  'settings.ui.theme.system': '跟隨系統',
  'settings.ui.language': '介面語言',
  'settings.ui.language.system': '跟隨系統',
  'settings.ui.language.hint': '隨系統語言變更自動切換；無法判斷時使用英文。',
  // settings.content
  'settings.content.title': '內容與時區',
  'settings.content.desc': '影響匯出檔案中時間與內容的呈現方式，與介面語言無關。',
  'settings.content.locale': '地區格式',
  'settings.content.locale.system': '跟隨系統',
  'settings.content.locale.hint': '影響匯出檔案中的日期 / 數字格式',
  'settings.content.utc': '統一為 UTC',
  'settings.content.utc.hint': '將所有時間轉換為 UTC',
  'settings.content.thread': '包含討論串',
  'settings.content.thread.none': '不包含',
  'settings.content.thread.active': '僅限活躍討論串',
  'settings.content.thread.all': '全部',
  'settings.content.thread.hint': '討論串需要額外的 API 請求，速度較慢；論壇頻道下的討論串會另外擷取',
  // settings.network
  'settings.network.title': '網路與並行',
  'settings.network.desc': '控制請求速率與並行數量——設得太高可能觸發 Discord 的速率限制。',
  'settings.network.rate': '速率限制策略',
  'settings.network.rate.optimal': '標準',
  'settings.network.rate.optimal.hint': '遵守 Discord 回傳的所有速率限制標頭（最安全，預設）',
  'settings.network.rate.burst': '寬鬆',
  'settings.network.rate.burst.hint':
    '僅對使用者 Token 遵守建議性限制；機器人 Token 不受限制（遇到 429 仍會重試）',
  'settings.network.rate.disabled': '積極',
  'settings.network.rate.disabled.hint': '完全忽略速率限制——最快，但可能觸發 429',
  'settings.network.parallel': '並行頻道數',
  'settings.network.parallel.hint': '同時匯出的頻道數量，1–16',
  // settings.advanced
  'settings.advanced.title': '進階',
  'settings.advanced.desc': '診斷與關於。',
  'settings.advanced.summary': '已啟用的進階選項',
  'settings.advanced.diagnostics': '網路診斷',
  'settings.advanced.check': '檢查連線',
  'settings.advanced.checking': '正在檢查…',
  'settings.advanced.logs': '開啟記錄檔目錄',
  'settings.advanced.copy': '複製診斷資訊',
  'settings.advanced.copied': '診斷資訊已複製到剪貼簿',
  'settings.advanced.copyFailed': '複製失敗',
  'settings.advanced.connResult': '連線檢查結果',
  'settings.advanced.connNote':
    '如果 Discord 項目顯示「network unreachable」（網路無法連線），表示這台電腦無法連到 Discord（Proxy / 防火牆 / 地區封鎖），並非應用程式本身的問題。',
  // settings.about
  'settings.about.title': '關於',
  'settings.about.desc': '版本資訊及取得最新版本的方式。',
  'settings.about.version': '目前版本',
  'settings.about.download': '取得最新版本',
  'settings.about.download.btn': '前往下載頁面',
  'settings.about.download.hint': '如果無法自動更新，可從下載頁面取得最新版本',
  'settings.about.downloadFailed': '無法開啟下載頁面',
  'settings.about.update': '更新',
  'settings.about.update.btn': '檢查更新',
  'settings.about.update.hint': '啟動時自動檢查',
  // settings.toast
  'settings.toast.cannotOpenPicker': '無法開啟檔案選擇器',
  'settings.toast.cannotOpenLog': '無法開啟記錄檔目錄',
  // help.faq
  'help.faq.title': '常見問題',
  'help.faq.desc': '點選問題即可展開答案。',
  'help.faq.connect.q': '如何連結我的 Discord 帳號？',
  'help.faq.connect.a':
    '點選右上角的帳號標籤，在對話框中貼上 Token。使用者 Token 和機器人 Token 的取得方式不同。\n\n' +
    '使用者 Token：\n' +
    '1. 在瀏覽器中開啟 Discord 網頁版並登入\n' +
    '2. 按下 F12 → Network（網路）分頁 → 重新整理頁面\n' +
    '3. 找到任一個 /api/v9/ 請求，複製其 authorization 標頭的值\n\n' +
    '機器人 Token：\n' +
    '1. 在 Discord 開發者入口網站建立一個應用程式\n' +
    '2. Bot → Reset Token → 複製 Token（只會顯示一次）\n' +
    '3. 用 OAuth2 URL Generator 將機器人邀請到您的伺服器\n\n' +
    'Quillbox 瀏覽器擴充功能會一步步引導您完成：https://quillbox.app/extension',
  'help.faq.token-safety.q': '我的 Token 安全嗎？',
  'help.faq.token-safety.a':
    'Token 本質上就是您的登入憑證——絕對不要分享給任何人。\n\n' +
    '本應用程式只會將 Token 傳送給 Discord，不會傳送到其他任何伺服器。您可以在「設定 → Discord 帳號」中關閉「記住 Token」，讓憑證只在本次執行期間有效。\n\n' +
    '如果您懷疑 Token 已外洩，請立即在 Discord → 設定 → 裝置 中移除該授權。',
  'help.faq.output-path.q': '輸出路徑中的 %C 和 %G 是什麼意思？',
  'help.faq.output-path.a':
    '這些是路徑範本變數，匯出時會替換為實際的值：\n\n' +
    '%C 頻道名稱     %c 頻道 ID     %T 類別名稱   %t 類別 ID\n' +
    '%G 伺服器名稱   %g 伺服器 ID   %P 類別位置   %p 頻道位置\n' +
    '%a 開始日期     %b 結束日期    %d 今天       %% 百分比符號 %\n\n' +
    '匯出多個頻道時，路徑必須是目錄（不含副檔名，由應用程式產生檔名），或包含 %C 這類依頻道區分的變數——否則所有頻道都會寫入同一個檔案並互相覆寫。',
  'help.faq.format.q': '支援哪些匯出格式？',
  'help.faq.format.a':
    '共五種格式，與 Logwright 完全一致：\n\n' +
    'Text           純文字，適合快速閱讀\n' +
    'HTML (Dark)    深色主題網頁，支援 Markdown 呈現\n' +
    'HTML (Light)   淺色主題網頁\n' +
    'CSV            表格，方便用 Excel / Numbers 開啟\n' +
    'JSON           結構化資料，適合進一步處理\n\n' +
    '匯出的 HTML 可直接在瀏覽器中開啟，圖片和表情符號會內嵌顯示或以連結呈現。',
  'help.faq.troubleshoot.q': '匯出失敗怎麼辦？',
  'help.faq.troubleshoot.a':
    '請依下列順序逐項檢查：\n\n' +
    '1. Token 是否已過期——重新複製一組\n' +
    '2. 帳號是否有讀取該頻道的權限——機器人 Token 需要先受邀並取得存取權限\n' +
    '3. 時間範圍是否合理——結束時間必須晚於開始時間\n' +
    '4. 磁碟空間是否足夠——下載媒體會佔用大量空間\n\n' +
    '如果仍然失敗，請在「設定 → 進階」中點選「複製診斷資訊」，並將內容傳送給我們。',
  // help.token
  'help.token.title': '取得您的 Discord Token',
  'help.token.desc':
    '使用者 Token 和機器人 Token 的取得方式完全不同，請依需求選擇。不想處理 Token？瀏覽器擴充功能不需要 Token 就能匯出。',
  'help.token.user.title': '使用者 Token',
  'help.token.user.step1': '在瀏覽器中開啟 Discord 網頁版並登入',
  'help.token.user.step2': '按下 F12 → Network（網路）分頁 → 重新整理頁面',
  'help.token.user.step3': '從任一個 /api/v9/ 請求複製 authorization 標頭，再貼到帳號對話框中',
  'help.token.bot.title': '機器人 Token',
  'help.token.bot.step1': '在 Discord 開發者入口網站建立一個應用程式',
  'help.token.bot.step2': 'Bot → Reset Token → 複製 Token（只會顯示一次）',
  'help.token.bot.step3': '將機器人邀請到您的伺服器，再把 Token 貼到帳號對話框中',
  'help.token.btn': '免 Token 匯出（瀏覽器擴充功能）',
  'help.token.note':
    '瀏覽器擴充功能不需要 Token：它會讀取您已登入的 Discord 瀏覽器分頁，並在本機匯出所有內容。',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': '快速入門',
  'help.start.desc': '三個步驟完成第一次匯出。',
  'help.start.step1': '連結帳號',
  'help.start.step1d': '點選右上角的帳號標籤，貼上您的 Discord Token',
  'help.start.step2': '選擇頻道',
  'help.start.step2d': '在首頁點選頻道卡片，選擇伺服器後勾選頻道；時間範圍提供預設選項',
  'help.start.step3': '匯出',
  'help.start.step3d': '確認輸出位置和格式後點選「匯出」。完成後可立即顯示檔案。',
  'help.start.link1': '如何連結？',
  'help.start.link2': '路徑變數',
  'help.start.link3': '格式比較',
  // help.more
  'help.more.title': '需要更多協助？',
  'help.more.desc': '發現問題或想要新功能？歡迎告訴我們。',
  'help.more.settings': '開啟設定進行疑難排解',
  'help.more.site': '造訪 Quillbox 官方網站',
  // footer
  'footer.poweredBy': 'Quillbox — 專業的 Discord 工具開發者。👉 取得更多工具',
  // app
  'app.autoConnect.failed': '自動連線失敗：{error}',
  // settings.diag
  'settings.diag.failed': '檢查失敗',
  'settings.diag.tokenUnset': '（未設定）',
  'settings.diag.rangeUnlimited': '不限',
  // update
  'update.available': '新版本 {version} 已推出',
  'update.install': '更新',
  'update.downloading': '正在下載更新…',
  'update.none': '已是最新版本',
  'update.checking': '正在檢查更新…',
  'update.failed': '更新失敗',
  'update.installedRestartLater': '更新已安裝——請在匯出完成後重新啟動應用程式',
  // The engine's texts (engine/user_texts.cpp), by the engine's keys: progress lines,
  // warnings and errors that reach the interface.
  'account.emptyToken': '請輸入 Token。',
  'listing.serverUnreachable': '無法讀取伺服器 {id}：{message}',
  'listing.directMessagesUnreachable': '無法讀取私人訊息：{message}',
  'status.invalidToken': 'Token 無效或已過期。',
  'status.noAccess': '沒有存取此資源的權限。',
  'status.notFound': '找不到資源。',
  'status.rateLimited': '請求過於頻繁：已觸發速率限制。',
  'status.serviceError': 'Discord 服務錯誤（{status}）。',
  'status.requestFailedWithDetail': '請求失敗：{detail}',
  'status.requestFailed': '請求失敗（{status}）。',
  'discovery.channelUnreachable': '無法讀取頻道 {id}：{message}',
  'discovery.categoryOutsideServer': '類別 {id} 不在伺服器中，無法展開',
  'discovery.categoryWithoutChannels': '類別 {name} 中沒有可匯出的頻道',
  'discovery.forumNotExportable': '論壇 {name} 本身無法匯出（開啟「包含討論串」即可匯出其中的貼文）',
  'discovery.notAnId': '「{text}」不是頻道 ID，已略過',
  'run.nothingToExport': '沒有要匯出的頻道。',
  'run.channelWithoutMessages': '{channel}：沒有訊息',
  'run.channelFailed': '{channel}：{message}',
  'run.exportingChannel': '正在匯出 {channel}',
  'run.retrying': '連線中斷，正在重試 {attempt}/{max}',
  'run.retryingServerError': '服務錯誤，正在重試 {attempt}/{max}',
  'run.rateLimited': '已觸發速率限制，等待 {seconds} 秒',
  'run.engineReturnedNothing': '匯出失敗：引擎沒有傳回任何內容',
  'run.outputPathMissing': '請先設定輸出路徑。',
  'run.outputPathOverwrites':
    '匯出多個頻道時，輸出路徑必須是資料夾，或包含 %C 等頻道變數；否則各頻道會互相覆寫。',
  'run.mediaDownloadsFailed': {
    other: '{count} 個媒體檔案無法下載，其連結仍指向線上位址：{files}',
  },
  'run.mediaDownloadsFailedMore': {
    other: '{count} 個媒體檔案無法下載，其連結仍指向線上位址：{files}，另有 {more} 個',
  },
  'run.lookupsFailed': {
    other: '{channel}：{count} 項查詢失敗，可能缺少成員名稱、身分組顏色、反應使用者或邀請資訊',
  },
  'run.recordsSkipped': {
    other: '{channel}：已略過 {count} 筆不是訊息（或沒有 ID）的記錄',
  },
  'run.outputPathShared': '{channel}：本次匯出中另一個頻道對應到同一個檔案；此頻道改為寫入 {path}',
  'run.outputRenamed': '{channel}：已有同名檔案，原檔案予以保留；本次匯出改為寫入 {path}',
  'run.upToDate': '{channel}：已是最新，沒有新訊息',
  'run.archiveMismatch':
    '此資料夾中的封存是以 {option} {archived} 寫入的，本次匯出要求的是 {asked}；請使用相同的選項，或匯出到其他資料夾以建立新的封存',
  'run.archiveBusy': '另一個匯出正在更新 {path} 中的封存，請等它完成後再試一次',
  'run.archiveUnreadable': '無法讀取封存紀錄 {path}：{message}',
  'run.archiveNeedsFolder': '更新封存時，輸出路徑必須是資料夾或範本',
  'run.archiveForwardOnly': '封存會從最舊的訊息開始依序更新：請關閉反向排序',
  'job.timeError': '匯出時間有誤。',
  'job.endBeforeStart': '結束時間必須晚於開始時間。',
  'job.tokenRefused': '驗證 Token 無效。',
  'job.channelAccessMissing': '沒有此頻道的存取權限。',
  'job.channelNotFound': '找不到指定 ID 的頻道。',
  'job.channelInfoFailed': '無法取得頻道資訊',
  'job.apiError': 'Discord API 錯誤：{status}',
  'job.pagingStalled': '訊息分頁沒有前進：服務重複傳回同一頁或倒退。',
  'job.exportFailed': '匯出失敗',
  'job.exportFailedWithReason': '匯出失敗：{reason}',
  'job.exportCancelled': '已取消匯出。',
  'job.filterInvalid': '篩選運算式無效：{message}',
  'filter.unparsable': '篩選運算式從此處起無法解析：{message}',
  'file.createFolderFailed': '無法建立資料夾（{path}）：{message}',
  'file.writeFailed': '無法寫入檔案（{path}）：{message}',
  'file.downloadFailedStatus': '下載失敗：HTTP {status}',
  'request.refusedHost': '已拒絕請求，不允許的主機：{url}',
  'request.badMethod': '無效的 HTTP 方法',
  'request.sendFailed': '網路請求失敗：{message}',
  'request.bodyReadFailed': '讀取回應失敗：{message}',
  'request.bodyUndecodable': '無法解碼請求內容：{message}',
  'request.clientFailed': '無法設定 HTTP 用戶端：{message}',
  'diag.reachable': '可連線（HTTP {status}）',
  'diag.timedOut': '逾時（網路無法連線）',
  'diag.refused': '連線遭拒（網路無法連線）',
};

export default zh_TW;
