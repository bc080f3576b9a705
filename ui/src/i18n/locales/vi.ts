// Vietnamese.
import type { Messages } from './en';

const vi: Messages = {
  // common
  'common.cancel': 'Hủy',
  'common.close': 'Đóng',
  'common.browse': 'Duyệt…',
  'common.edit': 'Sửa →',
  'common.browseFailed': 'Không thể mở hộp thoại chọn tệp',
  'common.exportFailed': 'Xuất thất bại',
  'common.pickOutputFile': 'Chọn tệp đầu ra',
  'common.pickAssetsDir': 'Chọn thư mục phương tiện',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'Chọn thư mục xuất',
  'common.browseFailedWhy': 'Không thể mở trình chọn tệp: {reason}. Hãy nhập đường dẫn vào ô.',
  // nav
  'nav.home': 'Trang chủ',
  'nav.help': 'Trợ giúp',
  'nav.settings': 'Cài đặt',
  'nav.main': 'Điều hướng chính',
  // header
  'header.account': 'Tài khoản: {value}',
  'header.account.title': 'Quản lý tài khoản',
  'header.account.connected': 'Chưa kết nối',
  'header.account.name': 'tài khoản',
  'header.help': 'Trợ giúp',
  // home.empty
  'home.empty.title': 'Chưa kết nối với Discord',
  'home.empty.action': 'Kết nối tài khoản',
  'home.empty.desc': 'Nhấp vào nút tài khoản ở góc trên bên phải, dán Token để kết nối và bắt đầu xuất.',
  // home.channel
  'home.channel.none': 'Chưa chọn kênh nào',
  'home.channel.manual': {
    other: 'Đã chỉ định thủ công {count} kênh',
  },
  'home.channel.manualIds': {
    other: 'Đã chỉ định thủ công {count} ID kênh',
  },
  'home.channel.pick': 'Nhấp để chọn các kênh cần xuất',
  'home.channel.extra': ' + {count} thủ công',
  'home.channel.multi': {
    other: 'Đã chọn {count} kênh{extra} · xuất song song',
  },
  // home.range
  'home.range.label': '⏱ Khoảng thời gian',
  'home.range.presets': 'Khoảng thời gian đặt sẵn',
  'home.range.1d': '24 giờ qua',
  'home.range.7d': '7 ngày qua',
  'home.range.30d': '30 ngày qua',
  'home.range.month': 'Tháng này',
  'home.range.year': 'Năm nay',
  'home.range.all': 'Toàn bộ lịch sử',
  'home.range.custom': 'Tùy chỉnh',
  'home.range.start': 'Từ',
  'home.range.end': 'Đến',
  'home.range.startDate': 'Ngày bắt đầu',
  'home.range.startTime': 'Giờ bắt đầu',
  'home.range.endDate': 'Ngày kết thúc',
  'home.range.endTime': 'Giờ kết thúc',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Vị trí đầu ra',
  'home.output.vars': 'Biến mẫu',
  'home.output.vars.title': 'Hiện các biến mẫu đường dẫn',
  'home.output.path': 'Đường dẫn đầu ra',
  'home.output.remember': 'Ghi nhớ',
  'home.output.modeDir': 'Chế độ thư mục: mỗi kênh được lưu thành một tệp riêng, tên tệp được đặt tự động.',
  'home.output.modeFile': 'Chế độ tệp: đường dẫn được dùng nguyên như vậy; %C / %G được thay thế theo từng kênh.',
  'home.output.update': 'Cập nhật bản lưu trữ trong thư mục này',
  'home.output.updateHint':
    'Chỉ xuất các tin nhắn sau tin nhắn cuối cùng đã có trong thư mục này, vào các tệp mới bên cạnh các tệp trước đó. Tin nhắn bị sửa hoặc xóa sau khi được lưu trữ vẫn giữ nguyên như lúc lưu.',
  'home.output.vars.hint': 'Nhấp vào một biến để chèn vào vị trí con trỏ',
  'home.output.vars.collapse': 'Thu gọn',
  'home.output.vars.ruleTitle': 'Quy tắc',
  'home.output.vars.rule':
    'Khi xuất nhiều kênh, đường dẫn có thể là một <strong>thư mục</strong> (không có phần mở rộng — ứng dụng tự tạo tên tệp), hoặc chứa biến như <strong>%C</strong> (mỗi kênh một tệp). Tên tệp cố định không có biến sẽ khiến các kênh ghi đè lên nhau.',
  'home.output.var.channelName': 'Tên kênh',
  'home.output.var.channelId': 'ID kênh',
  'home.output.var.categoryName': 'Tên danh mục',
  'home.output.var.categoryId': 'ID danh mục',
  'home.output.var.guildName': 'Tên máy chủ',
  'home.output.var.guildId': 'ID máy chủ',
  'home.output.var.categoryPos': 'Vị trí danh mục',
  'home.output.var.channelPos': 'Vị trí kênh',
  'home.output.var.date': 'Ngày',
  'home.output.var.startDate': 'Ngày bắt đầu',
  'home.output.var.endDate': 'Ngày kết thúc',
  'home.output.var.literal': 'Ký tự % nguyên văn',
  // home.format
  'home.format.label': '📄 Định dạng',
  'home.format.group': 'Định dạng xuất',
  // home.export
  'home.export.button': 'Xuất',
  'home.export.running': 'Đang xuất…',
  'home.export.needAccount': 'Hãy kết nối tài khoản Discord trước',
  'home.export.needChannel': 'Hãy chọn các kênh cần xuất trước',
  'home.export.done': {
    other: '✓ Xuất xong · đã ghi {count} tin nhắn',
  },
  'home.export.cancelledDone': {
    other: '⏹ Đã hủy xuất · đã ghi {count} tin nhắn',
  },
  'home.export.channelAdded': {
    other: '{channel}: đã thêm {count} tin nhắn mới',
  },
  'home.export.channelUpToDate': '{channel}: đã là mới nhất',
  'home.export.locate': 'Hiện tệp',
  'home.export.openFolder': 'Mở thư mục chứa',
  'home.export.failed': {
    other: '{count} kênh xuất thất bại',
  },
  'home.export.warnings': {
    other: '{count} cảnh báo',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Đang xuất',
  'home.export.cancel': 'Hủy xuất',
  'home.export.cancelling': 'Đang hủy…',
  'home.export.wait.rateLimit': 'đang chờ giới hạn tốc độ của dịch vụ · {seconds} giây',
  'home.export.wait.serverError': 'lỗi dịch vụ, đang thử lại {attempt}/{max} · {seconds} giây',
  'home.export.wait.lostConnection': 'mất kết nối, đang thử lại {attempt}/{max} · {seconds} giây',
  'home.export.running.channels': 'Các kênh đang xuất',
  'home.export.notWritten': 'Chưa ghi: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Hãy kết nối tài khoản Discord trước',
  'home.toast.badRange': 'Định dạng khoảng thời gian không hợp lệ',
  'home.toast.cannotOpenFolder': 'Không thể mở thư mục',
  'home.toast.cannotLocate': 'Không thể hiện tệp',
  'home.toast.cannotLocateWhy': 'Không thể hiển thị tệp: {reason}. Hãy tự mở theo đường dẫn hiển thị.',
  'home.toast.cannotOpenFolderWhy': 'Không thể mở thư mục: {reason}. Hãy tự mở theo đường dẫn hiển thị.',
  'home.toast.pathFixed': 'Tên tệp cố định không có biến — các kênh sẽ ghi đè lên nhau',
  'home.toast.range.startDate': 'Ngày bắt đầu phải có định dạng YYYY/MM/DD',
  'home.toast.range.endDate': 'Ngày kết thúc phải có định dạng YYYY/MM/DD',
  'home.toast.range.startTime': 'Giờ bắt đầu phải có định dạng HH:mm:ss',
  'home.toast.range.endTime': 'Giờ kết thúc phải có định dạng HH:mm:ss',
  'home.toast.range.missingEnd': 'Vui lòng nhập giờ kết thúc',
  'home.toast.range.startAfterEnd': 'Thời điểm bắt đầu không được muộn hơn thời điểm kết thúc',
  'home.toast.channelsFailed': {
    other: '{count} kênh xuất thất bại',
  },
  'home.toast.done': {
    other: 'Xuất xong: {count} tệp',
  },
  'home.toast.cancelled': 'Đã hủy xuất: tệp của các kênh đã xong vẫn được giữ lại',
  // home.adv
  'home.adv.partitionCount': {
    other: 'Chia mỗi {count} tin nhắn',
  },
  'home.adv.partitionSize': 'Chia theo {value}',
  'home.adv.filter': 'Quy tắc bộ lọc',
  'home.adv.reverse': 'Đảo ngược thứ tự',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Tải phương tiện',
  'home.adv.reuse': 'Dùng lại phương tiện',
  'home.adv.locale': 'Khu vực {value}',
  'home.adv.utc': 'Chuẩn hóa UTC',
  'home.adv.thread': 'Chủ đề {value}',
  'home.adv.assetsDir': 'Thư mục phương tiện tùy chỉnh',
  'home.adv.none': 'Không',
  // account
  'account.title': 'Tài khoản Discord',
  'account.tab.user': 'Token người dùng',
  'account.tab.bot': 'Token bot',
  'account.token.placeholder': 'Dán Token',
  'account.token.hint.user':
    'Token người dùng có thể đọc mọi máy chủ bạn đã tham gia (tuân theo Điều khoản dịch vụ của Discord).',
  'account.token.hint.bot':
    'Token bot chỉ có thể đọc các máy chủ mà bot đã được cấp quyền, do quản trị viên máy chủ thiết lập.',
  'account.token.help.title': 'Không biết cách lấy Token?',
  'account.token.user.steps':
    '<b>Token người dùng</b>\n' +
    '1. Mở <a href="https://discord.com/app">ứng dụng web Discord</a> trong trình duyệt và đăng nhập\n' +
    '2. Nhấn <b>F12</b>, chuyển sang thẻ <b>Network</b> (Mạng) rồi tải lại trang\n' +
    '3. Nhấp vào một yêu cầu bất kỳ tới <code>/api/v9/…</code>, mở <b>Request Headers</b> (Tiêu đề yêu cầu) và sao chép giá trị <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Token bot</b>\n' +
    '1. Mở <a href="https://discord.com/developers/applications">Discord Developer Portal</a> và tạo hoặc chọn một ứng dụng\n' +
    '2. Vào <b>Bot</b> → <b>Reset Token</b> và sao chép token (chỉ hiện một lần)\n' +
    '3. Bật <b>Message Content Intent</b>, rồi mời bot bằng <b>OAuth2 URL Generator</b> (phạm vi <code>bot</code>; quyền View Channels và Read Message History)',
  'account.token.help.desc':
    'Tiện ích mở rộng trình duyệt Quillbox hoàn toàn không cần token: nó xuất trực tiếp từ thẻ Discord bạn đang đăng nhập, mọi thứ diễn ra trên máy tính của bạn.',
  'account.token.help.btn': 'Xuất không cần token (tiện ích trình duyệt)',
  'account.error.empty': 'Vui lòng nhập Token',
  'account.error.invalid': 'Token không hợp lệ',
  'account.ok.connected': 'Đã kết nối: {name}',
  'account.ok.disconnected': 'Đã ngắt kết nối',
  'account.connected.current': 'Tài khoản hiện tại:',
  'account.connected.loaded': 'Đã tải {guilds} · {channels}',
  'account.connected.serverCount': {
    other: '{count} máy chủ',
  },
  'account.connected.channelCount': {
    other: '{count} kênh',
  },
  'account.connected.disconnect': 'Ngắt kết nối',
  'account.connect': 'Kết nối',
  'account.connecting': 'Đang kết nối…',
  'account.close': 'Đóng',
  // drawer
  'drawer.aria': 'Chọn kênh để xuất',
  'snackbar.region': 'Thông báo',
  'drawer.step1.title': 'Chọn máy chủ',
  'drawer.step1.selected': {
    other: 'Đã chọn {count} kênh',
  },
  'drawer.step1.search': 'Tìm máy chủ…',
  'drawer.step1.noMatch': 'Không có máy chủ phù hợp',
  'drawer.step1.empty': 'Không có máy chủ nào',
  'drawer.step1.channelCount': {
    other: '{count} kênh',
  },
  'drawer.step1.tip': 'Chọn máy chủ trước, sau đó chọn các kênh trong đó.',
  'drawer.step1.done': 'Xong ({count})',
  'drawer.step2.back': 'Quay lại danh sách máy chủ',
  'drawer.step2.title': 'Kênh',
  'drawer.step2.selected': {
    other: 'Đã chọn {count} kênh',
  },
  'drawer.step2.search': 'Tìm kênh…',
  'drawer.step2.noMatch': 'Không có kênh phù hợp',
  'drawer.step2.empty': 'Máy chủ này không có kênh nào để hiển thị',
  'drawer.step2.forum': '(diễn đàn, không thể xuất)',
  'drawer.step2.tip': {
    other: '{name} · đã chọn {count} trong máy chủ này',
  },
  'drawer.step2.total': {
    other: 'Tổng cộng đã chọn {count} kênh',
  },
  'drawer.selectAll': 'Chọn tất cả',
  'drawer.deselectAll': 'Bỏ chọn tất cả',
  'drawer.selectAllOf': 'Chọn tất cả trong {name}',
  'drawer.dm': 'Tin nhắn trực tiếp',
  // date
  'date.picker': 'Chọn ngày',
  'date.prevMonth': 'Tháng trước',
  'date.nextMonth': 'Tháng sau',
  'date.hint': 'Chọn một ngày',
  'date.hintRange': 'Chọn thêm một ngày làm ngày kết thúc',
  'date.hintTime': 'Chọn ngày và giờ',
  'date.today': 'Hôm nay',
  'date.now': 'Bây giờ',
  'date.hour': 'giờ',
  'date.minute': 'phút',
  'date.second': 'giây',
  'date.aria': 'Bộ chọn ngày',
  'date.timePicker': 'Chọn thời gian cần sửa',
  'date.label.time': 'Thời gian',
  'date.label.hour': 'Giờ',
  'date.label.minute': 'Phút',
  'date.label.second': 'Giây',
  'date.label.start': 'Bắt đầu',
  'date.label.end': 'Kết thúc',
  'date.label.startTime': 'Giờ bắt đầu',
  'date.label.endTime': 'Giờ kết thúc',
  'date.week.0': 'T2',
  'date.week.1': 'T3',
  'date.week.2': 'T4',
  'date.week.3': 'T5',
  'date.week.4': 'T6',
  'date.week.5': 'T7',
  'date.week.6': 'CN',
  // settings.account
  'settings.account.title': 'Tài khoản Discord',
  'settings.account.desc':
    'Token được dùng để đọc kênh và tin nhắn. Bạn tự quyết định có lưu nó trên máy này hay không.',
  'settings.account.status': 'Trạng thái kết nối',
  'settings.account.connected': '● Đã kết nối · {name}',
  'settings.account.disconnected': '○ Chưa kết nối',
  'settings.account.tokenType': 'Loại Token',
  'settings.account.tokenType.hint.user': 'Có thể đọc mọi máy chủ bạn đã tham gia',
  'settings.account.tokenType.hint.bot': 'Chỉ đọc được các máy chủ đã cấp quyền',
  'settings.account.remember': 'Ghi nhớ token',
  'settings.account.remember.hint': 'Khi tắt, token chỉ được giữ trong lần chạy này',
  'settings.account.actions': 'Thao tác',
  'settings.account.change': 'Đổi tài khoản',
  'settings.account.clear': 'Xóa thông tin đăng nhập',
  'settings.account.cleared': 'Đã xóa thông tin đăng nhập trên máy',
  // settings.export
  'settings.export.title': 'Cài đặt xuất',
  'settings.export.desc':
    'Các mục này tương ứng với các tùy chọn dòng lệnh của Logwright. Trang chủ cho phép đổi nhanh kênh, thời gian và định dạng; phần còn lại nằm ở đây.',
  // settings.scope
  'settings.scope.title': 'Phạm vi',
  'settings.scope.desc': 'Chọn các kênh và chủ đề cần xuất',
  'settings.scope.label': 'Phạm vi xuất',
  'settings.scope.hint':
    'Nhấp vào thẻ kênh ở Trang chủ, chọn một máy chủ rồi chọn các kênh trong đó. Số lượng được hiển thị tại đây.',
  'settings.scope.selected': 'Kênh đã chọn',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Chọn →',
  'settings.scope.manual': 'ID thủ công',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Để trống để dùng các kênh đã chọn ở trên. Một <b>ID danh mục</b> sẽ được mở rộng thành mọi kênh trong danh mục đó; phân tách nhiều ID bằng dấu phẩy.',
  'settings.scope.manual.notIds': {
    other: '{text} không phải là ID kênh',
  },
  // settings.output
  'settings.output.title': 'Đầu ra',
  'settings.output.desc': 'Đường dẫn đầu ra · chia tệp · định dạng',
  'settings.output.path': 'Đường dẫn đầu ra mặc định',
  'settings.output.path.hint':
    'Đường dẫn tới tệp hoặc thư mục đầu ra. Nếu là thư mục, tên tệp sẽ được tạo tự động. Biến mẫu:',
  'settings.output.partition': 'Chia tệp',
  'settings.output.partition.none': 'Không',
  'settings.output.partition.count': 'Theo số tin nhắn',
  'settings.output.partition.size': 'Theo dung lượng tệp',
  'settings.output.partition.hint': 'Với dung lượng, dùng đơn vị như 10mb / 500kb; với số lượng, nhập một số thuần.',
  'settings.output.format': 'Định dạng mặc định',
  'settings.output.format.hint':
    'Đổi định dạng ở Trang chủ sẽ ghi đè mặc định này; lần khởi động sau sẽ quay về mặc định.',
  // settings.filter
  'settings.filter.title': 'Bộ lọc',
  'settings.filter.desc': 'Lọc và sắp xếp tin nhắn',
  'settings.filter.label': 'Bộ lọc tin nhắn',
  'settings.filter.placeholder': 'Để trống = không lọc',
  'settings.filter.hint':
    'Dùng cú pháp bộ lọc tin nhắn của Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> và <code>has:</code>, trong đó <code>has:</code> nhận link, embed, file, video, image, sound, pin hoặc invite.',
  'settings.filter.cheat': 'Bảng tra nhanh',
  'settings.filter.cheat1': 'Chỉ ảnh do một người đăng',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Loại trừ bot',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Có tệp đính kèm hoặc liên kết',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Nhóm điều kiện',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Cụm từ chính xác',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'Đảo ngược thứ tự',
  'settings.filter.reverse.hint': 'Xuất tin mới nhất trước',
  'settings.filter.markdown': 'Định dạng dưới dạng Markdown',
  // settings.media
  'settings.media.title': 'Phương tiện',
  'settings.media.desc': 'Tải và dùng lại tệp đính kèm',
  'settings.media.download': 'Tải phương tiện',
  'settings.media.download.hint': 'Ảnh và tệp đính kèm trong cuộc trò chuyện được tải về máy',
  'settings.media.reuse': 'Dùng lại phương tiện',
  'settings.media.dir': 'Thư mục phương tiện',
  'settings.media.dir.placeholder': 'Để trống = suy ra từ đường dẫn đầu ra',
  'settings.media.reuse.hint.on': 'Các tệp đã tải sẽ không được tải lại',
  'settings.media.reuse.hint.off': 'Hãy bật "Tải phương tiện" trước',
  'settings.media.reuse.needDownload': 'Hãy bật "Tải phương tiện" trước',
  // settings.ui
  'settings.ui.title': 'Giao diện',
  'settings.ui.desc': 'Chỉ ảnh hưởng đến hiển thị, không ảnh hưởng nội dung được xuất.',
  'settings.ui.theme': 'Chủ đề màu',
  'settings.ui.theme.light': 'Sáng',
  'settings.ui.theme.dark': 'Tối',
  'settings.ui.theme.system': 'Theo hệ thống',
  'settings.ui.language': 'Ngôn ngữ giao diện',
  'settings.ui.language.system': 'Theo hệ thống',
  'settings.ui.language.hint':
    'Tự động theo ngôn ngữ hệ thống mỗi khi thay đổi; dùng tiếng Anh nếu không xác định được.',
  // settings.content
  'settings.content.title': 'Nội dung & múi giờ',
  'settings.content.desc':
    'Ảnh hưởng đến cách hiển thị thời gian và nội dung trong tệp xuất, độc lập với ngôn ngữ giao diện.',
  'settings.content.locale': 'Khu vực',
  'settings.content.locale.system': 'Theo hệ thống',
  'settings.content.locale.hint': 'Ảnh hưởng đến định dạng ngày / số trong tệp xuất',
  'settings.content.utc': 'Chuẩn hóa UTC',
  'settings.content.utc.hint': 'Chuyển mọi thời gian sang UTC',
  'settings.content.thread': 'Bao gồm chủ đề',
  'settings.content.thread.none': 'Không',
  'settings.content.thread.active': 'Chỉ đang hoạt động',
  'settings.content.thread.all': 'Tất cả',
  'settings.content.thread.hint': 'Chủ đề cần thêm yêu cầu API nên chậm hơn; chủ đề trong kênh diễn đàn được tải riêng',
  // settings.network
  'settings.network.title': 'Mạng & đồng thời',
  'settings.network.desc':
    'Điều chỉnh tốc độ yêu cầu và mức song song — đặt quá cao có thể bị Discord giới hạn tốc độ.',
  'settings.network.rate': 'Chiến lược giới hạn tốc độ',
  'settings.network.rate.optimal': 'Tiêu chuẩn',
  'settings.network.rate.optimal.hint':
    'Tuân theo mọi tiêu đề giới hạn tốc độ mà Discord trả về (an toàn nhất, mặc định)',
  'settings.network.rate.burst': 'Nới lỏng',
  'settings.network.rate.burst.hint':
    'Chỉ tuân theo giới hạn khuyến nghị với token người dùng; token bot chạy không giới hạn (vẫn thử lại khi gặp 429)',
  'settings.network.rate.disabled': 'Mạnh tay',
  'settings.network.rate.disabled.hint': 'Bỏ qua hoàn toàn giới hạn tốc độ — nhanh nhất nhưng có thể gặp 429',
  'settings.network.parallel': 'Số kênh song song',
  'settings.network.parallel.hint': 'Số kênh được xuất cùng lúc, 1–16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'Hệ thống',
  'settings.network.proxy.none': 'Không',
  'settings.network.proxy.custom': 'Tùy chỉnh',
  'settings.network.proxy.hint.system':
    'Dùng thiết lập proxy của màn hình nền, hoặc các biến môi trường http_proxy và https_proxy',
  'settings.network.proxy.hint.none': 'Kết nối trực tiếp, không qua proxy',
  'settings.network.proxy.hint.custom': 'Mọi yêu cầu đều đi qua proxy này; HTTPS đi xuyên qua nó như một đường hầm',
  'settings.network.proxy.address': 'Địa chỉ proxy',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// hoặc socks5h:// (proxy phân giải tên máy chủ), rồi máy_chủ:cổng',
  'settings.network.proxy.invalid':
    'Không phải địa chỉ proxy: hãy bắt đầu bằng http://, https://, socks5:// hoặc socks5h:// và ghi một máy chủ',
  'settings.network.proxy.username': 'Tên người dùng',
  'settings.network.proxy.password': 'Mật khẩu',
  'settings.network.proxy.credentials.hint':
    'Tùy chọn. Mật khẩu được giữ trong chùm khóa của hệ thống, không bao giờ trong tệp cài đặt',
  // settings.advanced
  'settings.advanced.title': 'Nâng cao',
  'settings.advanced.desc': 'Chẩn đoán và thông tin ứng dụng.',
  'settings.advanced.summary': 'Tùy chọn nâng cao đang bật',
  'settings.advanced.diagnostics': 'Chẩn đoán mạng',
  'settings.advanced.check': 'Kiểm tra kết nối',
  'settings.advanced.checking': 'Đang kiểm tra…',
  'settings.advanced.logs': 'Mở thư mục nhật ký',
  'settings.advanced.copy': 'Sao chép thông tin chẩn đoán',
  'settings.advanced.copied': 'Đã sao chép thông tin chẩn đoán vào bộ nhớ tạm',
  'settings.advanced.copyFailed': 'Sao chép thất bại',
  'settings.advanced.connResult': 'Kết quả kiểm tra kết nối',
  'settings.advanced.connNote':
    'Nếu một mục Discord hiện “network unreachable” (không truy cập được mạng), máy này không thể kết nối tới Discord (proxy / tường lửa / chặn theo khu vực) — đó không phải lỗi của ứng dụng.',
  'settings.advanced.viaProxy': 'qua {proxy}',
  // settings.about
  'settings.about.title': 'Giới thiệu',
  'settings.about.desc': 'Thông tin phiên bản và cách tải bản mới nhất.',
  'settings.about.version': 'Phiên bản hiện tại',
  'settings.about.download': 'Tải phiên bản mới nhất',
  'settings.about.download.btn': 'Đến trang tải xuống',
  'settings.about.download.hint': 'Nếu không thể tự động cập nhật, hãy tải bản mới nhất từ trang tải xuống',
  'settings.about.downloadFailed': 'Không thể mở trang tải xuống',
  'settings.about.update': 'Cập nhật',
  'settings.about.update.btn': 'Kiểm tra cập nhật',
  'settings.about.update.hint': 'Tự động kiểm tra khi khởi động',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Không thể mở hộp thoại chọn tệp',
  'settings.toast.cannotOpenLog': 'Không thể mở thư mục nhật ký',
  'settings.toast.cannotOpenLogWhy':
    'Không thể mở thư mục nhật ký: {reason}. Hãy mở thư mục đó trong trình quản lý tệp.',
  // help.faq
  'help.faq.title': 'Câu hỏi thường gặp',
  'help.faq.desc': 'Nhấp vào câu hỏi để xem câu trả lời.',
  'help.faq.connect.q': 'Làm sao để kết nối tài khoản Discord?',
  'help.faq.connect.a':
    'Nhấp vào nút tài khoản ở góc trên bên phải và dán token vào hộp thoại. Token người dùng và token bot được lấy ở những nơi khác nhau.\n\n' +
    'Token người dùng:\n' +
    '1. Mở ứng dụng web Discord trong trình duyệt và đăng nhập\n' +
    '2. Nhấn F12 → thẻ Network (Mạng) → tải lại trang\n' +
    '3. Tìm một yêu cầu /api/v9/ bất kỳ và sao chép giá trị tiêu đề authorization của nó\n\n' +
    'Token bot:\n' +
    '1. Tạo một ứng dụng trong Discord Developer Portal\n' +
    '2. Bot → Reset Token → sao chép (chỉ hiện một lần)\n' +
    '3. Mời bot vào máy chủ của bạn bằng OAuth2 URL Generator\n\n' +
    'Tiện ích mở rộng trình duyệt Quillbox sẽ hướng dẫn bạn từng bước: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Token của tôi có an toàn không?',
  'help.faq.token-safety.a':
    'Token về bản chất chính là thông tin đăng nhập của bạn — tuyệt đối không chia sẻ với bất kỳ ai.\n\n' +
    'Ứng dụng này không bao giờ gửi token của bạn tới máy chủ nào khác ngoài Discord. Bạn có thể tắt "Ghi nhớ token" trong Cài đặt → Tài khoản Discord để thông tin đăng nhập chỉ tồn tại trong lần chạy hiện tại.\n\n' +
    'Nếu nghi ngờ token bị lộ, hãy gỡ quyền truy cập đó ngay trong Discord → Cài đặt → Thiết bị.',
  'help.faq.output-path.q': '%C và %G trong đường dẫn đầu ra có nghĩa là gì?',
  'help.faq.output-path.a':
    'Đây là các biến mẫu đường dẫn, được thay bằng giá trị thực khi xuất:\n\n' +
    '%C tên kênh       %c ID kênh         %T tên danh mục      %t ID danh mục\n' +
    '%G tên máy chủ    %g ID máy chủ      %P vị trí danh mục   %p vị trí kênh\n' +
    '%a ngày bắt đầu   %b ngày kết thúc   %d hôm nay           %% ký tự % nguyên văn\n\n' +
    'Khi xuất nhiều kênh, đường dẫn phải là một thư mục (không có phần mở rộng — ứng dụng tự tạo tên tệp) hoặc chứa biến theo từng kênh như %C — nếu không, mọi kênh sẽ ghi vào cùng một tệp và ghi đè lên nhau.',
  'help.faq.format.q': 'Hỗ trợ những định dạng xuất nào?',
  'help.faq.format.a':
    'Năm định dạng, giống hệt Logwright:\n\n' +
    'Text           văn bản thuần, tiện để đọc nhanh\n' +
    'HTML (Dark)    trang web giao diện tối, hiển thị Markdown\n' +
    'HTML (Light)   trang web giao diện sáng\n' +
    'CSV            bảng, tiện dùng với Excel / Numbers\n' +
    'JSON           dữ liệu có cấu trúc, lý tưởng để xử lý tiếp\n\n' +
    'Tệp HTML đã xuất mở được trực tiếp trong trình duyệt, ảnh và emoji được hiển thị ngay trong trang hoặc dưới dạng liên kết.',
  'help.faq.troubleshoot.q': 'Phải làm gì nếu xuất thất bại?',
  'help.faq.troubleshoot.a':
    'Kiểm tra lần lượt các mục sau:\n\n' +
    '1. Token có hết hạn không — hãy sao chép một token mới\n' +
    '2. Tài khoản có quyền đọc kênh không — token bot cần được mời và cấp quyền truy cập\n' +
    '3. Khoảng thời gian có hợp lý không — thời điểm kết thúc phải muộn hơn thời điểm bắt đầu\n' +
    '4. Ổ đĩa có đủ dung lượng không — tải phương tiện chiếm nhiều dung lượng\n\n' +
    'Nếu vẫn thất bại, hãy nhấn "Sao chép thông tin chẩn đoán" trong Cài đặt → Nâng cao và gửi nội dung đó cho chúng tôi.',
  // help.token
  'help.token.title': 'Lấy token Discord',
  'help.token.desc':
    'Token người dùng và token bot được lấy theo cách hoàn toàn khác nhau — hãy chọn loại bạn cần. Không muốn xử lý token? Tiện ích trình duyệt có thể xuất mà không cần token.',
  'help.token.user.title': 'Token người dùng',
  'help.token.user.step1': 'Mở ứng dụng web Discord trong trình duyệt và đăng nhập',
  'help.token.user.step2': 'Nhấn F12 → thẻ Network (Mạng) → tải lại trang',
  'help.token.user.step3':
    'Sao chép tiêu đề authorization từ một yêu cầu /api/v9/ bất kỳ, rồi dán vào hộp thoại tài khoản',
  'help.token.bot.title': 'Token bot',
  'help.token.bot.step1': 'Tạo một ứng dụng trong Discord Developer Portal',
  'help.token.bot.step2': 'Bot → Reset Token → sao chép (chỉ hiện một lần)',
  'help.token.bot.step3': 'Mời bot vào máy chủ của bạn, rồi dán token vào hộp thoại tài khoản',
  'help.token.btn': 'Xuất không cần token (tiện ích trình duyệt)',
  'help.token.note':
    'Tiện ích trình duyệt không cần token: nó đọc thẻ Discord bạn đã đăng nhập và xuất mọi thứ ngay trên máy.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Bắt đầu',
  'help.start.desc': 'Ba bước cho lần xuất đầu tiên.',
  'help.start.step1': 'Kết nối tài khoản',
  'help.start.step1d': 'Nhấp vào nút tài khoản ở góc trên bên phải và dán token Discord của bạn',
  'help.start.step2': 'Chọn kênh',
  'help.start.step2d':
    'Nhấp vào thẻ kênh ở Trang chủ, chọn một máy chủ rồi đánh dấu các kênh; khoảng thời gian có sẵn các mức đặt trước',
  'help.start.step3': 'Xuất',
  'help.start.step3d': 'Xác nhận vị trí đầu ra và định dạng, rồi nhấn Xuất. Bạn có thể mở ngay tệp vừa xuất.',
  'help.start.link1': 'Cách kết nối?',
  'help.start.link2': 'Biến đường dẫn',
  'help.start.link3': 'So sánh định dạng',
  // help.more
  'help.more.title': 'Cần thêm trợ giúp?',
  'help.more.desc': 'Phát hiện lỗi hoặc muốn có tính năng mới? Hãy cho chúng tôi biết.',
  'help.more.settings': 'Mở cài đặt để khắc phục sự cố',
  'help.more.site': 'Truy cập trang web Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — Nhà phát triển công cụ Discord chuyên nghiệp. 👉 Xem thêm công cụ',
  // app
  'app.autoConnect.failed': 'Tự động kết nối thất bại: {error}',
  // settings.diag
  'settings.diag.failed': 'Kiểm tra thất bại',
  'settings.diag.tokenUnset': '(chưa đặt)',
  'settings.diag.rangeUnlimited': 'không giới hạn',
  // update
  'update.available': 'Đã có phiên bản {version}',
  'update.install': 'Cập nhật',
  'update.downloading': 'Đang tải bản cập nhật…',
  'update.none': 'Bạn đang dùng phiên bản mới nhất',
  'update.checking': 'Đang kiểm tra cập nhật…',
  'update.failed': 'Cập nhật thất bại',
  'update.checkFailed': 'Không thể kiểm tra bản cập nhật: {reason}',
  'update.installedRestartLater': 'Đã cài bản cập nhật — hãy khởi động lại ứng dụng khi quá trình xuất hoàn tất',
  'update.packageManager': 'Được cài bằng trình quản lý gói của hệ thống — hãy cập nhật Quillbox qua trình đó',
  // The engine's texts (engine/user_texts.cpp), by the engine's keys: progress lines,
  // warnings and errors that reach the interface.
  'account.emptyToken': 'Hãy nhập token.',
  'listing.serverUnreachable': 'Không thể đọc máy chủ {id}: {message}',
  'listing.directMessagesUnreachable': 'Không thể đọc các tin nhắn trực tiếp: {message}',
  'status.invalidToken': 'Token không hợp lệ hoặc đã hết hạn.',
  'status.noAccess': 'Không có quyền truy cập tài nguyên này.',
  'status.notFound': 'Không tìm thấy.',
  'status.rateLimited': 'Quá nhiều yêu cầu: đã bị giới hạn tốc độ.',
  'status.serviceError': 'Lỗi dịch vụ Discord ({status}).',
  'status.requestFailedWithDetail': 'Yêu cầu thất bại: {detail}',
  'status.requestFailed': 'Yêu cầu thất bại ({status}).',
  'discovery.channelUnreachable': 'Không thể đọc kênh {id}: {message}',
  'discovery.categoryOutsideServer': 'Danh mục {id} không thuộc máy chủ nào nên không thể mở rộng',
  'discovery.categoryWithoutChannels': 'Danh mục {name} không có kênh nào có thể xuất',
  'discovery.forumNotExportable':
    'Không thể xuất trực tiếp diễn đàn {name} (hãy bật bao gồm chủ đề để xuất các bài đăng của nó)',
  'discovery.notAnId': '“{text}” không phải là ID kênh nên đã bị bỏ qua',
  'run.nothingToExport': 'Không có kênh nào để xuất.',
  'run.channelWithoutMessages': '{channel}: không có tin nhắn',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Đang xuất {channel}',
  'run.retrying': 'mất kết nối, đang thử lại {attempt}/{max}',
  'run.retryingServerError': 'lỗi dịch vụ, đang thử lại {attempt}/{max}',
  'run.rateLimited': 'bị giới hạn tốc độ, chờ {seconds} giây',
  'run.engineReturnedNothing': 'Xuất thất bại: công cụ xuất không trả về gì',
  'run.outputPathMissing': 'Hãy đặt đường dẫn đầu ra trước.',
  'run.outputPathOverwrites':
    'Khi xuất nhiều kênh, đường dẫn đầu ra phải là một thư mục hoặc chứa biến kênh như %C; nếu không, các kênh sẽ ghi đè lên nhau.',
  'run.mediaDownloadsFailed': {
    other: 'Không tải được {count} tệp phương tiện; liên kết của chúng vẫn trỏ tới bản trực tuyến: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    other:
      'Không tải được {count} tệp phương tiện; liên kết của chúng vẫn trỏ tới bản trực tuyến: {files} và {more} tệp khác',
  },
  'run.lookupsFailed': {
    other:
      '{channel}: {count} lượt tra cứu thất bại; có thể thiếu tên thành viên, màu vai trò, người bày tỏ cảm xúc hoặc lời mời',
  },
  'run.recordsSkipped': {
    other: '{channel}: đã bỏ qua {count} bản ghi không phải tin nhắn (hoặc không có ID)',
  },
  'run.outputPathShared': '{channel}: một kênh khác trong lần xuất này trỏ tới cùng tệp; kênh này được ghi vào {path}',
  'run.outputRenamed': '{channel}: đã có tệp trùng tên và tệp đó được giữ nguyên; lần xuất này được ghi vào {path}',
  'run.upToDate': '{channel}: đã là mới nhất, không có gì mới',
  'run.archiveMismatch':
    'bản lưu trữ trong thư mục này được ghi với {option} {archived}, còn lần xuất này yêu cầu {asked}; hãy dùng cùng tùy chọn, hoặc xuất vào thư mục khác để bắt đầu một bản lưu trữ mới',
  'run.archiveBusy':
    'Một lần xuất khác đang cập nhật bản lưu trữ trong {path}; hãy thử lại sau khi lần xuất đó hoàn tất',
  'run.archiveUnreadable': 'Không thể đọc bản ghi lưu trữ {path}: {message}',
  'run.archiveNeedsFolder': 'Để cập nhật bản lưu trữ, đường dẫn đầu ra phải là một thư mục hoặc một mẫu',
  'run.archiveForwardOnly': 'Bản lưu trữ được cập nhật từ tin nhắn cũ nhất trở đi: hãy tắt đảo ngược thứ tự',
  'job.timeError': 'Thời gian xuất không hợp lệ.',
  'job.endBeforeStart': 'Thời điểm kết thúc phải muộn hơn thời điểm bắt đầu.',
  'job.tokenRefused': 'Token xác thực không hợp lệ.',
  'job.channelAccessMissing': 'Không có quyền truy cập kênh này.',
  'job.channelNotFound': 'Không tìm thấy kênh có ID đã cho.',
  'job.channelInfoFailed': 'Không lấy được thông tin kênh',
  'job.apiError': 'Lỗi Discord API: {status}',
  'job.pagingStalled': 'Các trang tin nhắn không tiến lên: dịch vụ lặp lại một trang hoặc quay ngược lại.',
  'job.exportFailed': 'Xuất thất bại',
  'job.exportFailedWithReason': 'Xuất thất bại: {reason}',
  'job.exportCancelled': 'Đã hủy xuất.',
  'job.filterInvalid': 'Biểu thức bộ lọc không hợp lệ: {message}',
  'filter.unparsable': 'Không thể đọc biểu thức bộ lọc từ vị trí này: {message}',
  'file.createFolderFailed': 'Không thể tạo thư mục ({path}): {message}',
  'file.writeFailed': 'Không thể ghi tệp ({path}): {message}',
  'file.downloadFailedStatus': 'Tải xuống thất bại: HTTP {status}',
  'request.refusedHost': 'Yêu cầu bị từ chối, máy chủ đích không được phép: {url}',
  'request.badMethod': 'Phương thức HTTP không hợp lệ',
  'request.sendFailed': 'Yêu cầu mạng thất bại: {message}',
  'request.bodyReadFailed': 'Đọc phản hồi thất bại: {message}',
  'request.bodyUndecodable': 'Không thể giải mã nội dung yêu cầu: {message}',
  'request.clientFailed': 'Không thể thiết lập máy khách HTTP: {message}',
  'request.proxyUnreachable': 'Không thể kết nối tới proxy {proxy}: {message}',
  'request.proxyRefused': 'Proxy {proxy} đã từ chối yêu cầu: {message}',
  'request.proxyCredentials': 'Proxy {proxy} yêu cầu thông tin đăng nhập khác: {message}',
  'diag.reachable': 'truy cập được (HTTP {status})',
  'diag.timedOut': 'hết thời gian chờ (không truy cập được mạng)',
  'diag.refused': 'kết nối bị từ chối (không truy cập được mạng)',
  'file.writeRefusedNul': 'Không thể ghi tệp: đường dẫn chứa ký tự NUL',
  'file.pathRefusedNul': 'Đường dẫn không hợp lệ: chứa ký tự NUL',
  'file.listRefusedNul': 'Không thể đọc thư mục: đường dẫn chứa ký tự NUL',
  'file.pathNotAbsolute': 'Không phải đường dẫn tuyệt đối: {path}',
  'file.listFailed': 'Không thể đọc thư mục ({path}): {message}',
  'file.downloadFailed': 'Tải xuống thất bại ({url}): {message}',
  'file.downloadReadFailed': 'Không thể đọc nội dung tải xuống ({url}): {message}',
  'file.downloadFailedHttp': 'Tải xuống thất bại ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Không thể mở thư mục: {message}',
  'file.pickerTitle': 'Chọn nơi lưu',
  'file.pickerFailed': 'Không thể mở trình chọn tệp: {message}',
  'settingsFile.readFailed': 'Không thể đọc cài đặt: {message}',
  'settingsFile.parseFailed': 'Không thể phân tích cài đặt: {message}',
  'settingsFile.writeFailed': 'Không thể ghi cài đặt: {message}',
  'settingsFile.createFolderFailed': 'Không thể tạo thư mục cài đặt: {message}',
  'command.notFound': 'không tìm thấy lệnh {name}',
  'command.argsNotMap': 'đối số không hợp lệ cho lệnh `{name}`: kiểu không hợp lệ: {kind}, cần một đối tượng',
  'command.argMissing': 'đối số `{key}` không hợp lệ cho lệnh `{name}`: lệnh {name} thiếu khóa bắt buộc {key}',
  'command.argWrongType': 'đối số `{key}` không hợp lệ cho lệnh `{name}`: kiểu không hợp lệ: {kind}, cần {expected}',
  'command.argInvalid': 'đối số `{key}` không hợp lệ cho lệnh `{name}`: {problem}',
  'command.failed': 'lệnh {name} thất bại',
  'command.invalidCall': 'lời gọi không hợp lệ: {message}',
  'command.callNotText': 'lời gọi không hợp lệ: thông điệp phải là văn bản JSON của một lời gọi',
  'command.noName': 'lời gọi không hợp lệ: thiếu tên lệnh',
  'window.closing': 'cửa sổ đang đóng',
  'window.noPanel': 'không có cửa sổ để hiển thị bảng chọn',
  'serve.cannotListen': 'không thể lắng nghe trên 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'trang này không có lượt xuất {id}',
  'engine.noAccount': 'không có tài khoản nào được kết nối trên trang này',
  'engine.unknownTokenType': 'loại token không xác định "{type}"',
  'engine.invalidRequest': 'yêu cầu xuất không hợp lệ: {reason}',
  'updater.checkFailed': 'kiểm tra cập nhật thất bại: {message}',
  'updater.failed': 'cập nhật thất bại: {message}',
  'updater.notFound': 'không tìm thấy bản cập nhật {version}',
  'updater.relaunchFailed': 'khởi động lại thất bại',
  'updater.notWebAddress': 'không phải địa chỉ web: {url}',
  description: '{description}',
};

export default vi;
