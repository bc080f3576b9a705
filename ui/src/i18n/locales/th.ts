// Thai.
import type { Messages } from './en';

const th: Messages = {
  // common
  'common.cancel': 'ยกเลิก',
  'common.close': 'ปิด',
  'common.browse': 'เรียกดู…',
  'common.edit': 'แก้ไข →',
  'common.browseFailed': 'ไม่สามารถเปิดหน้าต่างเลือกไฟล์ได้',
  'common.exportFailed': 'ส่งออกไม่สำเร็จ',
  'common.pickOutputFile': 'เลือกไฟล์ปลายทาง',
  'common.pickAssetsDir': 'เลือกโฟลเดอร์สื่อ',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'เลือกโฟลเดอร์ปลายทาง',
  'common.browseFailedWhy': 'เปิดตัวเลือกไฟล์ไม่ได้: {reason} โปรดพิมพ์เส้นทางลงในช่องแทน',
  // nav
  'nav.home': 'หน้าแรก',
  'nav.help': 'ช่วยเหลือ',
  'nav.settings': 'การตั้งค่า',
  'nav.main': 'เมนูหลัก',
  // header
  'header.account': 'บัญชี: {value}',
  'header.account.title': 'จัดการบัญชี',
  'header.account.connected': 'ยังไม่ได้เชื่อมต่อ',
  'header.account.name': 'บัญชี',
  'header.help': 'ช่วยเหลือ',
  // home.empty
  'home.empty.title': 'ยังไม่ได้เชื่อมต่อกับ Discord',
  'home.empty.action': 'เชื่อมต่อบัญชี',
  'home.empty.desc':
    'คลิกปุ่มบัญชีที่มุมขวาบน วาง Token เพื่อเชื่อมต่อ แล้วเริ่มส่งออกได้เลย',
  // home.channel
  'home.channel.none': 'ยังไม่ได้เลือกช่อง',
  'home.channel.manual': {
    other: 'ระบุช่องด้วยตนเอง {count} ช่อง',
  },
  'home.channel.manualIds': {
    other: 'ระบุ ID ช่องด้วยตนเอง {count} รายการ',
  },
  'home.channel.pick': 'คลิกเพื่อเลือกช่องที่จะส่งออก',
  'home.channel.extra': ' + ระบุเอง {count} รายการ',
  'home.channel.multi': {
    other: 'เลือกแล้ว {count} ช่อง{extra} · ส่งออกพร้อมกัน',
  },
  // home.range
  'home.range.label': '⏱ ช่วงเวลา',
  'home.range.presets': 'ช่วงเวลาสำเร็จรูป',
  'home.range.1d': '24 ชั่วโมงที่ผ่านมา',
  'home.range.7d': '7 วันที่ผ่านมา',
  'home.range.30d': '30 วันที่ผ่านมา',
  'home.range.month': 'เดือนนี้',
  'home.range.year': 'ปีนี้',
  'home.range.all': 'ประวัติทั้งหมด',
  'home.range.custom': 'กำหนดเอง',
  'home.range.start': 'ตั้งแต่',
  'home.range.end': 'ถึง',
  'home.range.startDate': 'วันที่เริ่มต้น',
  'home.range.startTime': 'เวลาเริ่มต้น',
  'home.range.endDate': 'วันที่สิ้นสุด',
  'home.range.endTime': 'เวลาสิ้นสุด',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 ตำแหน่งที่บันทึก',
  'home.output.vars': 'ตัวแปรเทมเพลต',
  'home.output.vars.title': 'แสดงตัวแปรเทมเพลตของพาธ',
  'home.output.path': 'พาธปลายทาง',
  'home.output.remember': 'จดจำ',
  'home.output.modeDir': 'โหมดโฟลเดอร์: แต่ละช่องจะบันทึกเป็นไฟล์แยกกัน และตั้งชื่อไฟล์ให้อัตโนมัติ',
  'home.output.modeFile': 'โหมดไฟล์: ใช้พาธตามที่ระบุ โดย %C / %G จะถูกแทนที่ตามแต่ละช่อง',
  'home.output.update': 'อัปเดตคลังเก็บถาวรในโฟลเดอร์นี้',
  'home.output.updateHint':
    'ส่งออกเฉพาะข้อความที่อยู่หลังข้อความล่าสุดที่มีอยู่แล้วในโฟลเดอร์นี้ ลงในไฟล์ใหม่ข้างไฟล์เดิม ข้อความที่ถูกแก้ไขหรือลบหลังจากเก็บถาวรแล้วจะยังคงเหมือนเดิม',
  'home.output.vars.hint': 'คลิกตัวแปรเพื่อแทรกที่ตำแหน่งเคอร์เซอร์',
  'home.output.vars.collapse': 'ย่อ',
  'home.output.vars.ruleTitle': 'กฎ',
  'home.output.vars.rule':
    'เมื่อส่งออกหลายช่อง พาธต้องเป็น<strong>โฟลเดอร์</strong> (ไม่มีนามสกุล — แอปจะตั้งชื่อไฟล์ให้) หรือมีตัวแปรอย่าง <strong>%C</strong> (หนึ่งไฟล์ต่อหนึ่งช่อง) ชื่อไฟล์ตายตัวที่ไม่มีตัวแปรจะทำให้ช่องต่าง ๆ เขียนทับกัน',
  'home.output.var.channelName': 'ชื่อช่อง',
  'home.output.var.channelId': 'ID ช่อง',
  'home.output.var.categoryName': 'ชื่อหมวดหมู่',
  'home.output.var.categoryId': 'ID หมวดหมู่',
  'home.output.var.guildName': 'ชื่อเซิร์ฟเวอร์',
  'home.output.var.guildId': 'ID เซิร์ฟเวอร์',
  'home.output.var.categoryPos': 'ลำดับหมวดหมู่',
  'home.output.var.channelPos': 'ลำดับช่อง',
  'home.output.var.date': 'วันที่',
  'home.output.var.startDate': 'วันที่เริ่มต้น',
  'home.output.var.endDate': 'วันที่สิ้นสุด',
  'home.output.var.literal': 'เครื่องหมาย % ตามตัว',
  // home.format
  'home.format.label': '📄 รูปแบบ',
  'home.format.group': 'รูปแบบการส่งออก',
  // home.export
  'home.export.button': 'ส่งออก',
  'home.export.running': 'กำลังส่งออก…',
  'home.export.needAccount': 'โปรดเชื่อมต่อบัญชี Discord ก่อน',
  'home.export.needChannel': 'โปรดเลือกช่องที่จะส่งออกก่อน',
  'home.export.done': {
    other: '✓ ส่งออกเสร็จสิ้น · เขียนข้อความแล้ว {count} ข้อความ',
  },
  'home.export.cancelledDone': {
    other: '⏹ ยกเลิกการส่งออกแล้ว · เขียนข้อความแล้ว {count} ข้อความ',
  },
  'home.export.channelAdded': {
    other: '{channel}: เพิ่มข้อความใหม่ {count} ข้อความ',
  },
  'home.export.channelUpToDate': '{channel}: เป็นปัจจุบันแล้ว',
  'home.export.locate': 'แสดงไฟล์',
  'home.export.openFolder': 'เปิดโฟลเดอร์ที่เก็บไฟล์',
  'home.export.failed': {
    other: 'ส่งออกไม่สำเร็จ {count} ช่อง',
  },
  'home.export.warnings': {
    other: 'คำเตือน {count} รายการ',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'กำลังส่งออก',
  'home.export.cancel': 'ยกเลิกการส่งออก',
  'home.export.cancelling': 'กำลังยกเลิก…',
  'home.export.wait.rateLimit': 'กำลังรอขีดจำกัดอัตราของบริการ · {seconds} วินาที',
  'home.export.wait.serverError': 'บริการผิดพลาด กำลังลองใหม่ {attempt}/{max} · {seconds} วินาที',
  'home.export.wait.lostConnection':
    'การเชื่อมต่อขาด กำลังลองใหม่ {attempt}/{max} · {seconds} วินาที',
  'home.export.running.channels': 'ช่องที่กำลังส่งออก',
  'home.export.notWritten': 'ไม่ได้เขียน: {channels}',
  // home.toast
  'home.toast.connectFirst': 'โปรดเชื่อมต่อบัญชี Discord ก่อน',
  'home.toast.badRange': 'รูปแบบช่วงเวลาไม่ถูกต้อง',
  'home.toast.cannotOpenFolder': 'ไม่สามารถเปิดโฟลเดอร์ได้',
  'home.toast.cannotLocate': 'ไม่สามารถแสดงไฟล์ได้',
  'home.toast.cannotLocateWhy': 'แสดงไฟล์ไม่ได้: {reason} โปรดเปิดเองจากเส้นทางที่แสดง',
  'home.toast.cannotOpenFolderWhy': 'เปิดโฟลเดอร์ไม่ได้: {reason} โปรดเปิดเองจากเส้นทางที่แสดง',
  'home.toast.pathFixed': 'ชื่อไฟล์ตายตัวและไม่มีตัวแปร — ช่องต่าง ๆ จะเขียนทับกัน',
  'home.toast.range.startDate': 'วันที่เริ่มต้นต้องอยู่ในรูปแบบ YYYY/MM/DD',
  'home.toast.range.endDate': 'วันที่สิ้นสุดต้องอยู่ในรูปแบบ YYYY/MM/DD',
  'home.toast.range.startTime': 'เวลาเริ่มต้นต้องอยู่ในรูปแบบ HH:mm:ss',
  'home.toast.range.endTime': 'เวลาสิ้นสุดต้องอยู่ในรูปแบบ HH:mm:ss',
  'home.toast.range.missingEnd': 'โปรดกรอกเวลาสิ้นสุด',
  'home.toast.range.startAfterEnd': 'เวลาเริ่มต้นต้องไม่ช้ากว่าเวลาสิ้นสุด',
  'home.toast.channelsFailed': {
    other: 'ส่งออกไม่สำเร็จ {count} ช่อง',
  },
  'home.toast.done': {
    other: 'ส่งออกเสร็จสิ้น: {count} ไฟล์',
  },
  'home.toast.cancelled': 'ยกเลิกการส่งออกแล้ว: ไฟล์ของช่องที่เสร็จแล้วยังคงอยู่',
  // home.adv
  'home.adv.partitionCount': {
    other: 'แบ่งไฟล์ทุก {count} ข้อความ',
  },
  'home.adv.partitionSize': 'แบ่งไฟล์ละ {value}',
  'home.adv.filter': 'กฎตัวกรอง',
  'home.adv.reverse': 'เรียงย้อนกลับ',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'ดาวน์โหลดสื่อ',
  'home.adv.reuse': 'ใช้สื่อซ้ำ',
  'home.adv.locale': 'ภูมิภาค {value}',
  'home.adv.utc': 'ปรับเป็น UTC',
  'home.adv.thread': 'เธรด {value}',
  'home.adv.assetsDir': 'โฟลเดอร์สื่อที่กำหนดเอง',
  'home.adv.none': 'ไม่มี',
  // account
  'account.title': 'บัญชี Discord',
  'account.tab.user': 'Token ผู้ใช้',
  'account.tab.bot': 'Token บอท',
  'account.token.placeholder': 'วาง Token',
  'account.token.hint.user':
    'Token ผู้ใช้อ่านได้ทุกเซิร์ฟเวอร์ที่คุณเข้าร่วม (ภายใต้ข้อกำหนดการให้บริการของ Discord)',
  'account.token.hint.bot':
    'Token บอทอ่านได้เฉพาะเซิร์ฟเวอร์ที่ได้รับอนุญาต ซึ่งผู้ดูแลเซิร์ฟเวอร์เป็นผู้กำหนด',
  'account.token.help.title': 'ไม่รู้วิธีรับ Token?',
  'account.token.user.steps':
    '<b>Token ผู้ใช้</b>\n' +
    '1. เปิด <a href="https://discord.com/app">Discord เวอร์ชันเว็บ</a> ในเบราว์เซอร์และลงชื่อเข้าใช้\n' +
    '2. กด <b>F12</b> สลับไปที่แท็บ <b>Network</b> (เครือข่าย) แล้วรีโหลดหน้า\n' +
    '3. คลิกคำขอใดก็ได้ที่ไปยัง <code>/api/v9/…</code> เปิด <b>Request Headers</b> (ส่วนหัวคำขอ) แล้วคัดลอกค่า <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Token บอท</b>\n' +
    '1. เปิด <a href="https://discord.com/developers/applications">Discord Developer Portal</a> แล้วสร้างหรือเลือกแอปพลิเคชัน\n' +
    '2. ไปที่ <b>Bot</b> → <b>Reset Token</b> แล้วคัดลอก Token (แสดงเพียงครั้งเดียว)\n' +
    '3. เปิด <b>Message Content Intent</b> จากนั้นเชิญบอทด้วย <b>OAuth2 URL Generator</b> (ขอบเขต <code>bot</code>; สิทธิ์ View Channels และ Read Message History)',
  'account.token.help.desc':
    'ส่วนขยายเบราว์เซอร์ของ Quillbox ไม่ต้องใช้ Token เลย: ส่งออกได้โดยตรงจากแท็บ Discord ที่คุณลงชื่อเข้าใช้อยู่ ทั้งหมดทำงานบนคอมพิวเตอร์ของคุณ',
  'account.token.help.btn': 'ส่งออกโดยไม่ใช้ Token (ส่วนขยายเบราว์เซอร์)',
  'account.error.empty': 'โปรดป้อน Token',
  'account.error.invalid': 'Token ไม่ถูกต้อง',
  'account.ok.connected': 'เชื่อมต่อแล้ว: {name}',
  'account.ok.disconnected': 'ยกเลิกการเชื่อมต่อแล้ว',
  'account.connected.current': 'บัญชีปัจจุบัน:',
  'account.connected.loaded': 'โหลดแล้ว {guilds} · {channels}',
  'account.connected.serverCount': {
    other: '{count} เซิร์ฟเวอร์',
  },
  'account.connected.channelCount': {
    other: '{count} ช่อง',
  },
  'account.connected.disconnect': 'ยกเลิกการเชื่อมต่อ',
  'account.connect': 'เชื่อมต่อ',
  'account.connecting': 'กำลังเชื่อมต่อ…',
  'account.close': 'ปิด',
  // drawer
  'drawer.aria': 'เลือกช่องที่จะส่งออก',
  'snackbar.region': 'การแจ้งเตือน',
  'drawer.step1.title': 'เลือกเซิร์ฟเวอร์',
  'drawer.step1.selected': {
    other: 'เลือกแล้ว {count} ช่อง',
  },
  'drawer.step1.search': 'ค้นหาเซิร์ฟเวอร์…',
  'drawer.step1.noMatch': 'ไม่พบเซิร์ฟเวอร์ที่ตรงกัน',
  'drawer.step1.empty': 'ไม่มีเซิร์ฟเวอร์ที่ใช้ได้',
  'drawer.step1.channelCount': {
    other: '{count} ช่อง',
  },
  'drawer.step1.tip': 'เลือกเซิร์ฟเวอร์ก่อน แล้วจึงเลือกช่องในเซิร์ฟเวอร์นั้น',
  'drawer.step1.done': 'เสร็จสิ้น ({count})',
  'drawer.step2.back': 'กลับไปที่รายการเซิร์ฟเวอร์',
  'drawer.step2.title': 'ช่อง',
  'drawer.step2.selected': {
    other: 'เลือกแล้ว {count} ช่อง',
  },
  'drawer.step2.search': 'ค้นหาช่อง…',
  'drawer.step2.noMatch': 'ไม่พบช่องที่ตรงกัน',
  'drawer.step2.empty': 'เซิร์ฟเวอร์นี้ไม่มีช่องที่จะแสดง',
  'drawer.step2.forum': '(ฟอรัม ส่งออกไม่ได้)',
  'drawer.step2.tip': {
    other: '{name} · เลือกแล้ว {count} ในเซิร์ฟเวอร์นี้',
  },
  'drawer.step2.total': {
    other: 'เลือกแล้วทั้งหมด {count} ช่อง',
  },
  'drawer.selectAll': 'เลือกทั้งหมด',
  'drawer.deselectAll': 'ยกเลิกการเลือกทั้งหมด',
  'drawer.selectAllOf': 'เลือกทั้งหมดใน {name}',
  'drawer.dm': 'ข้อความส่วนตัว',
  // date
  'date.picker': 'เลือกวันที่',
  'date.prevMonth': 'เดือนก่อนหน้า',
  'date.nextMonth': 'เดือนถัดไป',
  'date.hint': 'เลือกวันที่',
  'date.hintRange': 'เลือกอีกวันที่หนึ่งเป็นวันสิ้นสุด',
  'date.hintTime': 'เลือกวันที่และเวลา',
  'date.today': 'วันนี้',
  'date.now': 'ตอนนี้',
  'date.hour': 'ชม.',
  'date.minute': 'น.',
  'date.second': 'วิ',
  'date.aria': 'ตัวเลือกวันที่',
  'date.timePicker': 'เลือกเวลาที่จะแก้ไข',
  'date.label.time': 'เวลา',
  'date.label.hour': 'ชั่วโมง',
  'date.label.minute': 'นาที',
  'date.label.second': 'วินาที',
  'date.label.start': 'เริ่มต้น',
  'date.label.end': 'สิ้นสุด',
  'date.label.startTime': 'เวลาเริ่มต้น',
  'date.label.endTime': 'เวลาสิ้นสุด',
  'date.week.0': 'จ.',
  'date.week.1': 'อ.',
  'date.week.2': 'พ.',
  'date.week.3': 'พฤ.',
  'date.week.4': 'ศ.',
  'date.week.5': 'ส.',
  'date.week.6': 'อา.',
  // settings.account
  'settings.account.title': 'บัญชี Discord',
  'settings.account.desc':
    'Token ใช้สำหรับอ่านช่องและข้อความ คุณเลือกได้ว่าจะเก็บไว้ในเครื่องนี้หรือไม่',
  'settings.account.status': 'สถานะการเชื่อมต่อ',
  'settings.account.connected': '● เชื่อมต่อแล้ว · {name}',
  'settings.account.disconnected': '○ ยังไม่ได้เชื่อมต่อ',
  'settings.account.tokenType': 'ประเภท Token',
  'settings.account.tokenType.hint.user': 'อ่านได้ทุกเซิร์ฟเวอร์ที่คุณเข้าร่วม',
  'settings.account.tokenType.hint.bot': 'อ่านได้เฉพาะเซิร์ฟเวอร์ที่ได้รับอนุญาต',
  'settings.account.remember': 'จดจำ Token',
  'settings.account.remember.hint': 'เมื่อปิดไว้ จะเก็บไว้เฉพาะในการเปิดใช้ครั้งนี้',
  'settings.account.actions': 'การดำเนินการ',
  'settings.account.change': 'เปลี่ยนบัญชี',
  'settings.account.clear': 'ล้างข้อมูลรับรอง',
  'settings.account.cleared': 'ล้างข้อมูลรับรองในเครื่องแล้ว',
  // settings.export
  'settings.export.title': 'การตั้งค่าการส่งออก',
  'settings.export.desc':
    'ตัวเลือกเหล่านี้ตรงกับสวิตช์ CLI ของ Logwright หน้าแรกใช้สลับช่อง เวลา และรูปแบบได้อย่างรวดเร็ว ส่วนที่เหลืออยู่ที่นี่',
  // settings.scope
  'settings.scope.title': 'ขอบเขต',
  'settings.scope.desc': 'เลือกช่องและเธรดที่จะส่งออก',
  'settings.scope.label': 'ขอบเขตการส่งออก',
  'settings.scope.hint':
    'คลิกการ์ดช่องในหน้าแรก เลือกเซิร์ฟเวอร์ แล้วเลือกช่องในนั้น จำนวนที่เลือกจะแสดงที่นี่',
  'settings.scope.selected': 'ช่องที่เลือก',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'เลือก →',
  'settings.scope.manual': 'ID ที่ระบุเอง',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'เว้นว่างไว้เพื่อใช้ช่องที่เลือกไว้ด้านบน <b>ID หมวดหมู่</b> จะขยายเป็นทุกช่องในหมวดหมู่นั้น คั่น ID หลายรายการด้วยเครื่องหมายจุลภาค',
  'settings.scope.manual.notIds': {
    other: '{text} ไม่ใช่ ID ของช่อง',
  },
  // settings.output
  'settings.output.title': 'ปลายทาง',
  'settings.output.desc': 'พาธปลายทาง · การแบ่งไฟล์ · รูปแบบ',
  'settings.output.path': 'พาธปลายทางเริ่มต้น',
  'settings.output.path.hint':
    'พาธของไฟล์หรือโฟลเดอร์ปลายทาง หากระบุเป็นโฟลเดอร์ ชื่อไฟล์จะถูกสร้างให้อัตโนมัติ ตัวแปรเทมเพลต:',
  'settings.output.partition': 'การแบ่งไฟล์',
  'settings.output.partition.none': 'ไม่แบ่ง',
  'settings.output.partition.count': 'ตามจำนวนข้อความ',
  'settings.output.partition.size': 'ตามขนาดไฟล์',
  'settings.output.partition.hint':
    'สำหรับขนาด ให้ใช้หน่วยเช่น 10mb / 500kb สำหรับจำนวน ให้ใช้ตัวเลขอย่างเดียว',
  'settings.output.format': 'รูปแบบเริ่มต้น',
  'settings.output.format.hint':
    'การเปลี่ยนรูปแบบในหน้าแรกจะใช้แทนค่าเริ่มต้นนี้ และจะกลับมาใช้ค่านี้เมื่อเปิดแอปครั้งถัดไป',
  // settings.filter
  'settings.filter.title': 'ตัวกรอง',
  'settings.filter.desc': 'การกรองและลำดับข้อความ',
  'settings.filter.label': 'ตัวกรองข้อความ',
  'settings.filter.placeholder': 'ว่าง = ไม่กรอง',
  'settings.filter.hint':
    'ใช้ไวยากรณ์ตัวกรองข้อความของ Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> และ <code>has:</code> โดย <code>has:</code> รับค่า link, embed, file, video, image, sound, pin หรือ invite',
  'settings.filter.cheat': 'สรุปย่อ',
  'settings.filter.cheat1': 'เฉพาะรูปภาพที่คนคนหนึ่งโพสต์',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'ไม่รวมบอท',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'มีไฟล์แนบหรือลิงก์',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'การจัดกลุ่ม',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'วลีแบบตรงตัว',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'เรียงย้อนกลับ',
  'settings.filter.reverse.hint': 'แสดงข้อความใหม่ล่าสุดก่อน',
  'settings.filter.markdown': 'จัดรูปแบบเป็น Markdown',
  // settings.media
  'settings.media.title': 'สื่อ',
  'settings.media.desc': 'การดาวน์โหลดและการใช้ไฟล์แนบซ้ำ',
  'settings.media.download': 'ดาวน์โหลดสื่อ',
  'settings.media.download.hint': 'รูปภาพและไฟล์แนบในแชตจะถูกดาวน์โหลดลงเครื่อง',
  'settings.media.reuse': 'ใช้สื่อซ้ำ',
  'settings.media.dir': 'โฟลเดอร์สื่อ',
  'settings.media.dir.placeholder': 'ว่าง = กำหนดจากพาธปลายทาง',
  'settings.media.reuse.hint.on': 'ไฟล์ที่ดาวน์โหลดแล้วจะไม่ถูกขอซ้ำ',
  'settings.media.reuse.hint.off': 'โปรดเปิด "ดาวน์โหลดสื่อ" ก่อน',
  'settings.media.reuse.needDownload': 'โปรดเปิด "ดาวน์โหลดสื่อ" ก่อน',
  // settings.ui
  'settings.ui.title': 'อินเทอร์เฟซและรูปลักษณ์',
  'settings.ui.desc': 'การตั้งค่าการแสดงผลเท่านั้น ไม่มีผลต่อเนื้อหาที่ส่งออก',
  'settings.ui.theme': 'ธีม',
  'settings.ui.theme.light': 'สว่าง',
  'settings.ui.theme.dark': 'มืด',
  'settings.ui.theme.system': 'ตามระบบ',
  'settings.ui.language': 'ภาษาของอินเทอร์เฟซ',
  'settings.ui.language.system': 'ตามระบบ',
  'settings.ui.language.hint':
    'เปลี่ยนตามภาษาของระบบทุกครั้งที่มีการเปลี่ยนแปลง หากระบุไม่ได้จะใช้ภาษาอังกฤษ',
  // settings.content
  'settings.content.title': 'เนื้อหาและเขตเวลา',
  'settings.content.desc':
    'มีผลต่อการแสดงเวลาและเนื้อหาในไฟล์ที่ส่งออก โดยไม่ขึ้นกับภาษาของอินเทอร์เฟซ',
  'settings.content.locale': 'ภูมิภาค',
  'settings.content.locale.system': 'ตามระบบ',
  'settings.content.locale.hint': 'มีผลต่อรูปแบบวันที่ / ตัวเลขในไฟล์ที่ส่งออก',
  'settings.content.utc': 'ปรับเป็น UTC',
  'settings.content.utc.hint': 'แปลงเวลาทั้งหมดเป็น UTC',
  'settings.content.thread': 'รวมเธรด',
  'settings.content.thread.none': 'ไม่รวม',
  'settings.content.thread.active': 'เฉพาะที่ใช้งานอยู่',
  'settings.content.thread.all': 'ทั้งหมด',
  'settings.content.thread.hint':
    'เธรดต้องใช้คำขอ API เพิ่มเติมจึงช้ากว่า เธรดในช่องฟอรัมจะถูกดึงแยกต่างหาก',
  // settings.network
  'settings.network.title': 'เครือข่ายและการทำงานพร้อมกัน',
  'settings.network.desc':
    'ควบคุมอัตราคำขอและจำนวนงานพร้อมกัน — ตั้งสูงเกินไปอาจโดน Discord จำกัดอัตรา',
  'settings.network.rate': 'กลยุทธ์การจำกัดอัตรา',
  'settings.network.rate.optimal': 'มาตรฐาน',
  'settings.network.rate.optimal.hint':
    'ทำตามส่วนหัวการจำกัดอัตราทุกรายการที่ Discord ส่งกลับมา (ปลอดภัยที่สุด ค่าเริ่มต้น)',
  'settings.network.rate.burst': 'ผ่อนปรน',
  'settings.network.rate.burst.hint':
    'ทำตามเฉพาะขีดจำกัดที่แนะนำสำหรับ Token ผู้ใช้ ส่วน Token บอททำงานโดยไม่จำกัด (ยังลองใหม่เมื่อเจอ 429)',
  'settings.network.rate.disabled': 'เร่งเต็มที่',
  'settings.network.rate.disabled.hint':
    'ไม่สนใจการจำกัดอัตราเลย — เร็วที่สุด แต่อาจเจอ 429',
  'settings.network.parallel': 'จำนวนช่องที่ทำพร้อมกัน',
  'settings.network.parallel.hint': 'จำนวนช่องที่ส่งออกพร้อมกัน 1–16',
  'settings.network.proxy': 'พร็อกซี',
  'settings.network.proxy.system': 'ระบบ',
  'settings.network.proxy.none': 'ไม่มี',
  'settings.network.proxy.custom': 'กำหนดเอง',
  'settings.network.proxy.hint.system':
    'ใช้การตั้งค่าพร็อกซีของเดสก์ท็อป หรือตัวแปรสภาพแวดล้อม http_proxy และ https_proxy',
  'settings.network.proxy.hint.none': 'เชื่อมต่อโดยตรงโดยไม่ใช้พร็อกซี',
  'settings.network.proxy.hint.custom': 'ทุกคำขอผ่านพร็อกซีนี้ ส่วน HTTPS ผ่านไปแบบอุโมงค์',
  'settings.network.proxy.address': 'ที่อยู่พร็อกซี',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// หรือ socks5h:// (พร็อกซีเป็นผู้แปลงชื่อโฮสต์) ตามด้วย โฮสต์:พอร์ต',
  'settings.network.proxy.invalid':
    'ไม่ใช่ที่อยู่พร็อกซี: ให้ขึ้นต้นด้วย http://, https://, socks5:// หรือ socks5h:// และระบุโฮสต์',
  'settings.network.proxy.username': 'ชื่อผู้ใช้',
  'settings.network.proxy.password': 'รหัสผ่าน',
  'settings.network.proxy.credentials.hint':
    'ไม่บังคับ รหัสผ่านเก็บไว้ในพวงกุญแจของระบบ ไม่เคยอยู่ในไฟล์การตั้งค่า',
  // settings.advanced
  'settings.advanced.title': 'ขั้นสูง',
  'settings.advanced.desc': 'การวินิจฉัยและเกี่ยวกับแอป',
  'settings.advanced.summary': 'ตัวเลือกขั้นสูงที่เปิดใช้อยู่',
  'settings.advanced.diagnostics': 'การวินิจฉัยเครือข่าย',
  'settings.advanced.check': 'ตรวจสอบการเชื่อมต่อ',
  'settings.advanced.checking': 'กำลังตรวจสอบ…',
  'settings.advanced.logs': 'เปิดโฟลเดอร์บันทึก',
  'settings.advanced.copy': 'คัดลอกข้อมูลวินิจฉัย',
  'settings.advanced.copied': 'คัดลอกข้อมูลวินิจฉัยไปยังคลิปบอร์ดแล้ว',
  'settings.advanced.copyFailed': 'คัดลอกไม่สำเร็จ',
  'settings.advanced.connResult': 'ผลการตรวจสอบการเชื่อมต่อ',
  'settings.advanced.connNote':
    'หากรายการของ Discord แสดง “network unreachable” (เข้าถึงเครือข่ายไม่ได้) แปลว่าเครื่องนี้เชื่อมต่อ Discord ไม่ได้ (พร็อกซี / ไฟร์วอลล์ / การบล็อกตามภูมิภาค) — ไม่ใช่ปัญหาของแอป',
  'settings.advanced.viaProxy': 'ผ่าน {proxy}',
  // settings.about
  'settings.about.title': 'เกี่ยวกับ',
  'settings.about.desc': 'ข้อมูลเวอร์ชันและวิธีรับเวอร์ชันล่าสุด',
  'settings.about.version': 'เวอร์ชันปัจจุบัน',
  'settings.about.download': 'รับเวอร์ชันล่าสุด',
  'settings.about.download.btn': 'ไปที่หน้าดาวน์โหลด',
  'settings.about.download.hint':
    'หากอัปเดตอัตโนมัติไม่ได้ ให้ดาวน์โหลดเวอร์ชันล่าสุดจากหน้าดาวน์โหลด',
  'settings.about.downloadFailed': 'ไม่สามารถเปิดหน้าดาวน์โหลดได้',
  'settings.about.update': 'การอัปเดต',
  'settings.about.update.btn': 'ตรวจหาอัปเดต',
  'settings.about.update.hint': 'ตรวจสอบอัตโนมัติเมื่อเปิดแอป',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'ไม่สามารถเปิดหน้าต่างเลือกไฟล์ได้',
  'settings.toast.cannotOpenLog': 'ไม่สามารถเปิดโฟลเดอร์บันทึกได้',
  'settings.toast.cannotOpenLogWhy':
    'เปิดโฟลเดอร์บันทึกไม่ได้: {reason} โปรดเปิดโฟลเดอร์นั้นในตัวจัดการไฟล์แทน',
  // help.faq
  'help.faq.title': 'คำถามที่พบบ่อย',
  'help.faq.desc': 'คลิกคำถามเพื่อดูคำตอบ',
  'help.faq.connect.q': 'จะเชื่อมต่อบัญชี Discord ได้อย่างไร?',
  'help.faq.connect.a':
    'คลิกปุ่มบัญชีที่มุมขวาบน แล้ววาง Token ในกล่องโต้ตอบ Token ผู้ใช้และ Token บอทได้มาจากคนละที่\n\n' +
    'Token ผู้ใช้:\n' +
    '1. เปิด Discord เวอร์ชันเว็บในเบราว์เซอร์และลงชื่อเข้าใช้\n' +
    '2. กด F12 → แท็บ Network (เครือข่าย) → รีโหลดหน้า\n' +
    '3. หาคำขอ /api/v9/ ใดก็ได้ แล้วคัดลอกค่าส่วนหัว authorization ของคำขอนั้น\n\n' +
    'Token บอท:\n' +
    '1. สร้างแอปพลิเคชันใน Discord Developer Portal\n' +
    '2. Bot → Reset Token → คัดลอก (แสดงเพียงครั้งเดียว)\n' +
    '3. เชิญบอทเข้าเซิร์ฟเวอร์ของคุณด้วย OAuth2 URL Generator\n\n' +
    'ส่วนขยายเบราว์เซอร์ของ Quillbox จะแนะนำคุณทีละขั้นตอน: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Token ของฉันปลอดภัยหรือไม่?',
  'help.faq.token-safety.a':
    'Token ก็คือข้อมูลเข้าสู่ระบบของคุณนั่นเอง — อย่าให้ใครเด็ดขาด\n\n' +
    'แอปนี้จะไม่ส่ง Token ของคุณไปยังเซิร์ฟเวอร์อื่นใดนอกจาก Discord คุณปิด "จดจำ Token" ได้ใน การตั้งค่า → บัญชี Discord เพื่อให้ข้อมูลรับรองอยู่แค่ในการเปิดใช้ครั้งนี้\n\n' +
    'หากคิดว่า Token รั่วไหล ให้ลบการอนุญาตนั้นทันทีใน Discord → การตั้งค่า → อุปกรณ์',
  'help.faq.output-path.q': '%C และ %G ในพาธปลายทางหมายถึงอะไร?',
  'help.faq.output-path.a':
    'นี่คือตัวแปรเทมเพลตของพาธ ซึ่งจะถูกแทนด้วยค่าจริงตอนส่งออก:\n\n' +
    '%C ชื่อช่อง        %c ID ช่อง        %T ชื่อหมวดหมู่     %t ID หมวดหมู่\n' +
    '%G ชื่อเซิร์ฟเวอร์   %g ID เซิร์ฟเวอร์   %P ลำดับหมวดหมู่   %p ลำดับช่อง\n' +
    '%a วันที่เริ่มต้น     %b วันที่สิ้นสุด       %d วันนี้          %% เครื่องหมาย % ตามตัว\n\n' +
    'เมื่อส่งออกหลายช่อง พาธต้องเป็นโฟลเดอร์ (ไม่มีนามสกุล — แอปจะตั้งชื่อไฟล์ให้) หรือมีตัวแปรแยกตามช่องอย่าง %C — มิฉะนั้นทุกช่องจะเขียนลงไฟล์เดียวกันและเขียนทับกัน',
  'help.faq.format.q': 'รองรับรูปแบบการส่งออกใดบ้าง?',
  'help.faq.format.a':
    'ห้ารูปแบบ ตรงกับ Logwright ทุกประการ:\n\n' +
    'Text           ข้อความธรรมดา เหมาะสำหรับอ่านเร็ว\n' +
    'HTML (Dark)    หน้าเว็บธีมมืด แสดงผล Markdown\n' +
    'HTML (Light)   หน้าเว็บธีมสว่าง\n' +
    'CSV            ตาราง ใช้กับ Excel / Numbers ได้สะดวก\n' +
    'JSON           ข้อมูลแบบมีโครงสร้าง เหมาะสำหรับประมวลผลต่อ\n\n' +
    'ไฟล์ HTML ที่ส่งออกเปิดในเบราว์เซอร์ได้ทันที โดยรูปภาพและอีโมจิจะแสดงในหน้าหรือเป็นลิงก์',
  'help.faq.troubleshoot.q': 'ถ้าส่งออกไม่สำเร็จต้องทำอย่างไร?',
  'help.faq.troubleshoot.a':
    'ตรวจสอบตามลำดับต่อไปนี้:\n\n' +
    '1. Token หมดอายุหรือไม่ — คัดลอก Token ใหม่\n' +
    '2. บัญชีมีสิทธิ์อ่านช่องนั้นหรือไม่ — Token บอทต้องได้รับเชิญและได้รับสิทธิ์เข้าถึง\n' +
    '3. ช่วงเวลาสมเหตุสมผลหรือไม่ — เวลาสิ้นสุดต้องช้ากว่าเวลาเริ่มต้น\n' +
    '4. พื้นที่ดิสก์เพียงพอหรือไม่ — การดาวน์โหลดสื่อใช้พื้นที่มาก\n\n' +
    'หากยังไม่สำเร็จ ให้กด "คัดลอกข้อมูลวินิจฉัย" ใน การตั้งค่า → ขั้นสูง แล้วส่งผลลัพธ์มาให้เรา',
  // help.token
  'help.token.title': 'รับ Token ของ Discord',
  'help.token.desc':
    'Token ผู้ใช้และ Token บอทได้มาด้วยวิธีที่ต่างกันโดยสิ้นเชิง — เลือกแบบที่คุณต้องการ ไม่อยากยุ่งกับ Token เลยใช่ไหม? ส่วนขยายเบราว์เซอร์ส่งออกได้โดยไม่ต้องใช้ Token',
  'help.token.user.title': 'Token ผู้ใช้',
  'help.token.user.step1': 'เปิด Discord เวอร์ชันเว็บในเบราว์เซอร์และลงชื่อเข้าใช้',
  'help.token.user.step2': 'กด F12 → แท็บ Network (เครือข่าย) → รีโหลดหน้า',
  'help.token.user.step3':
    'คัดลอกส่วนหัว authorization จากคำขอ /api/v9/ ใดก็ได้ แล้ววางในกล่องโต้ตอบบัญชี',
  'help.token.bot.title': 'Token บอท',
  'help.token.bot.step1': 'สร้างแอปพลิเคชันใน Discord Developer Portal',
  'help.token.bot.step2': 'Bot → Reset Token → คัดลอก (แสดงเพียงครั้งเดียว)',
  'help.token.bot.step3': 'เชิญบอทเข้าเซิร์ฟเวอร์ของคุณ แล้ววาง Token ในกล่องโต้ตอบบัญชี',
  'help.token.btn': 'ส่งออกโดยไม่ใช้ Token (ส่วนขยายเบราว์เซอร์)',
  'help.token.note':
    'ส่วนขยายเบราว์เซอร์ไม่ต้องใช้ Token: อ่านจากแท็บ Discord ที่คุณลงชื่อเข้าใช้อยู่แล้ว และส่งออกทุกอย่างในเครื่อง',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'เริ่มต้นใช้งาน',
  'help.start.desc': 'สามขั้นตอนสู่การส่งออกครั้งแรก',
  'help.start.step1': 'เชื่อมต่อบัญชี',
  'help.start.step1d': 'คลิกปุ่มบัญชีที่มุมขวาบน แล้ววาง Token ของ Discord',
  'help.start.step2': 'เลือกช่อง',
  'help.start.step2d':
    'คลิกการ์ดช่องในหน้าแรก เลือกเซิร์ฟเวอร์ แล้วติ๊กเลือกช่อง ช่วงเวลามีค่าสำเร็จรูปให้เลือก',
  'help.start.step3': 'ส่งออก',
  'help.start.step3d':
    'ตรวจสอบตำแหน่งที่บันทึกและรูปแบบ แล้วกด "ส่งออก" เสร็จแล้วแสดงไฟล์ได้ทันที',
  'help.start.link1': 'เชื่อมต่ออย่างไร?',
  'help.start.link2': 'ตัวแปรของพาธ',
  'help.start.link3': 'เปรียบเทียบรูปแบบ',
  // help.more
  'help.more.title': 'ต้องการความช่วยเหลือเพิ่มเติม?',
  'help.more.desc': 'พบข้อบกพร่องหรืออยากได้ฟีเจอร์ใหม่? บอกเราได้เลย',
  'help.more.settings': 'เปิดการตั้งค่าเพื่อแก้ไขปัญหา',
  'help.more.site': 'ไปที่เว็บไซต์ Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — ผู้สร้างเครื่องมือ Discord มืออาชีพ 👉 ดูเครื่องมืออื่น ๆ',
  // app
  'app.autoConnect.failed': 'เชื่อมต่ออัตโนมัติไม่สำเร็จ: {error}',
  // settings.diag
  'settings.diag.failed': 'ตรวจสอบไม่สำเร็จ',
  'settings.diag.tokenUnset': '(ยังไม่ได้ตั้งค่า)',
  'settings.diag.rangeUnlimited': 'ไม่จำกัด',
  // update
  'update.available': 'มีเวอร์ชัน {version} แล้ว',
  'update.install': 'อัปเดต',
  'update.downloading': 'กำลังดาวน์โหลดอัปเดต…',
  'update.none': 'คุณใช้เวอร์ชันล่าสุดอยู่แล้ว',
  'update.checking': 'กำลังตรวจหาอัปเดต…',
  'update.failed': 'อัปเดตไม่สำเร็จ',
  'update.checkFailed': 'ตรวจหาการอัปเดตไม่ได้: {reason}',
  'update.installedRestartLater': 'ติดตั้งอัปเดตแล้ว — รีสตาร์ทแอปเมื่อการส่งออกเสร็จสิ้น',
  'update.packageManager':
    'ติดตั้งโดยตัวจัดการแพ็กเกจของระบบ — อัปเดต Quillbox ผ่านตัวจัดการแพ็กเกจ',
  // The engine's texts (engine/user_texts.cpp), by the engine's keys: progress lines,
  // warnings and errors that reach the interface.
  'account.emptyToken': 'โปรดป้อน Token',
  'listing.serverUnreachable': 'อ่านเซิร์ฟเวอร์ {id} ไม่ได้: {message}',
  'listing.directMessagesUnreachable': 'อ่านข้อความส่วนตัวไม่ได้: {message}',
  'status.invalidToken': 'Token ไม่ถูกต้องหรือหมดอายุแล้ว',
  'status.noAccess': 'ไม่มีสิทธิ์เข้าถึงทรัพยากรนี้',
  'status.notFound': 'ไม่พบข้อมูล',
  'status.rateLimited': 'คำขอมากเกินไป: ถูกจำกัดอัตรา',
  'status.serviceError': 'บริการ Discord ขัดข้อง ({status})',
  'status.requestFailedWithDetail': 'คำขอไม่สำเร็จ: {detail}',
  'status.requestFailed': 'คำขอไม่สำเร็จ ({status})',
  'discovery.channelUnreachable': 'อ่านช่อง {id} ไม่ได้: {message}',
  'discovery.categoryOutsideServer': 'หมวดหมู่ {id} ไม่ได้อยู่ในเซิร์ฟเวอร์ จึงขยายไม่ได้',
  'discovery.categoryWithoutChannels': 'หมวดหมู่ {name} ไม่มีช่องที่ส่งออกได้',
  'discovery.forumNotExportable':
    'ส่งออกฟอรัม {name} โดยตรงไม่ได้ (เปิด "รวมเธรด" เพื่อส่งออกโพสต์ในฟอรัม)',
  'discovery.notAnId': '“{text}” ไม่ใช่ ID ของช่อง จึงถูกข้ามไป',
  'run.nothingToExport': 'ไม่มีช่องที่จะส่งออก',
  'run.channelWithoutMessages': '{channel}: ไม่มีข้อความ',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'กำลังส่งออก {channel}',
  'run.retrying': 'การเชื่อมต่อขาดหาย กำลังลองใหม่ {attempt}/{max}',
  'run.retryingServerError': 'บริการขัดข้อง กำลังลองใหม่ {attempt}/{max}',
  'run.rateLimited': 'ถูกจำกัดอัตรา รอ {seconds} วินาที',
  'run.engineReturnedNothing': 'ส่งออกไม่สำเร็จ: เอนจินไม่ส่งผลลัพธ์ใดกลับมา',
  'run.outputPathMissing': 'โปรดตั้งพาธปลายทางก่อน',
  'run.outputPathOverwrites':
    'เมื่อส่งออกหลายช่อง พาธปลายทางต้องเป็นโฟลเดอร์หรือมีตัวแปรของช่องอย่าง %C มิฉะนั้นช่องต่าง ๆ จะเขียนทับกัน',
  'run.mediaDownloadsFailed': {
    other: 'ดาวน์โหลดไฟล์สื่อไม่ได้ {count} ไฟล์ ลิงก์ของไฟล์เหล่านั้นยังชี้ไปยังออนไลน์: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    other: 'ดาวน์โหลดไฟล์สื่อไม่ได้ {count} ไฟล์ ลิงก์ของไฟล์เหล่านั้นยังชี้ไปยังออนไลน์: {files} และอีก {more} ไฟล์',
  },
  'run.lookupsFailed': {
    other: '{channel}: ค้นหาข้อมูลไม่สำเร็จ {count} รายการ ชื่อสมาชิก สีบทบาท ผู้ที่แสดงความรู้สึก หรือคำเชิญอาจขาดหายไป',
  },
  'run.recordsSkipped': {
    other: '{channel}: ข้ามระเบียนที่ไม่ใช่ข้อความ (หรือไม่มี ID) ไป {count} รายการ',
  },
  'run.outputPathShared':
    '{channel}: อีกช่องหนึ่งในการส่งออกนี้ใช้ไฟล์เดียวกัน จึงเขียนช่องนี้ไปที่ {path}',
  'run.outputRenamed':
    '{channel}: มีไฟล์ชื่อนี้อยู่แล้วและจะเก็บไว้ตามเดิม จึงเขียนการส่งออกครั้งนี้ไปที่ {path}',
  'run.upToDate': '{channel}: เป็นปัจจุบันแล้ว ไม่มีข้อความใหม่',
  'run.archiveMismatch':
    'คลังเก็บถาวรในโฟลเดอร์นี้เขียนด้วย {option} {archived} แต่การส่งออกนี้ขอ {asked} โปรดใช้ตัวเลือกเดิม หรือส่งออกไปยังโฟลเดอร์อื่นเพื่อเริ่มคลังเก็บถาวรใหม่',
  'run.archiveBusy':
    'การส่งออกอีกรายการกำลังอัปเดตคลังเก็บถาวรใน {path} โปรดลองอีกครั้งเมื่อการส่งออกนั้นเสร็จแล้ว',
  'run.archiveUnreadable': 'อ่านบันทึกของคลังเก็บถาวร {path} ไม่ได้: {message}',
  'run.archiveNeedsFolder': 'การอัปเดตคลังเก็บถาวรต้องใช้โฟลเดอร์หรือเทมเพลตเป็นพาธปลายทาง',
  'run.archiveForwardOnly':
    'คลังเก็บถาวรจะอัปเดตโดยเริ่มจากข้อความที่เก่าที่สุด โปรดปิดการเรียงย้อนกลับ',
  'job.timeError': 'เวลาการส่งออกไม่ถูกต้อง',
  'job.endBeforeStart': 'เวลาสิ้นสุดต้องช้ากว่าเวลาเริ่มต้น',
  'job.tokenRefused': 'Token ยืนยันตัวตนไม่ถูกต้อง',
  'job.channelAccessMissing': 'ไม่มีสิทธิ์เข้าถึงช่องนี้',
  'job.channelNotFound': 'ไม่พบช่องที่มี ID ที่ระบุ',
  'job.channelInfoFailed': 'ดึงข้อมูลช่องไม่สำเร็จ',
  'job.apiError': 'ข้อผิดพลาดของ Discord API: {status}',
  'job.pagingStalled':
    'หน้าข้อความไม่เลื่อนต่อ: บริการส่งหน้าเดิมซ้ำหรือย้อนกลับ',
  'job.exportFailed': 'ส่งออกไม่สำเร็จ',
  'job.exportFailedWithReason': 'ส่งออกไม่สำเร็จ: {reason}',
  'job.exportCancelled': 'ยกเลิกการส่งออกแล้ว',
  'job.filterInvalid': 'นิพจน์ตัวกรองไม่ถูกต้อง: {message}',
  'filter.unparsable': 'อ่านนิพจน์ตัวกรองไม่ได้ตั้งแต่ตำแหน่งนี้: {message}',
  'file.createFolderFailed': 'สร้างโฟลเดอร์ไม่ได้ ({path}): {message}',
  'file.writeFailed': 'เขียนไฟล์ไม่ได้ ({path}): {message}',
  'file.downloadFailedStatus': 'ดาวน์โหลดไม่สำเร็จ: HTTP {status}',
  'request.refusedHost': 'ปฏิเสธคำขอ โฮสต์ไม่ได้รับอนุญาต: {url}',
  'request.badMethod': 'เมธอด HTTP ไม่ถูกต้อง',
  'request.sendFailed': 'คำขอเครือข่ายไม่สำเร็จ: {message}',
  'request.bodyReadFailed': 'อ่านการตอบกลับไม่สำเร็จ: {message}',
  'request.bodyUndecodable': 'ถอดรหัสเนื้อหาคำขอไม่ได้: {message}',
  'request.clientFailed': 'ตั้งค่าไคลเอนต์ HTTP ไม่ได้: {message}',
  'request.proxyUnreachable': 'เชื่อมต่อพร็อกซี {proxy} ไม่ได้: {message}',
  'request.proxyRefused': 'พร็อกซี {proxy} ปฏิเสธคำขอ: {message}',
  'request.proxyCredentials': 'พร็อกซี {proxy} ต้องการข้อมูลรับรองอื่น: {message}',
  'diag.reachable': 'เข้าถึงได้ (HTTP {status})',
  'diag.timedOut': 'หมดเวลา (เข้าถึงเครือข่ายไม่ได้)',
  'diag.refused': 'การเชื่อมต่อถูกปฏิเสธ (เข้าถึงเครือข่ายไม่ได้)',
  'file.writeRefusedNul': 'เขียนไฟล์ไม่ได้: เส้นทางมีอักขระ NUL',
  'file.pathRefusedNul': 'เส้นทางไม่ถูกต้อง: มีอักขระ NUL',
  'file.listRefusedNul': 'อ่านโฟลเดอร์ไม่ได้: เส้นทางมีอักขระ NUL',
  'file.pathNotAbsolute': 'ไม่ใช่เส้นทางแบบสัมบูรณ์: {path}',
  'file.listFailed': 'อ่านโฟลเดอร์ไม่ได้ ({path}): {message}',
  'file.downloadFailed': 'ดาวน์โหลดไม่สำเร็จ ({url}): {message}',
  'file.downloadReadFailed': 'อ่านข้อมูลที่ดาวน์โหลดไม่ได้ ({url}): {message}',
  'file.downloadFailedHttp': 'ดาวน์โหลดไม่สำเร็จ ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'เปิดโฟลเดอร์ไม่ได้: {message}',
  'file.pickerTitle': 'เลือกที่บันทึก',
  'file.pickerFailed': 'เปิดหน้าต่างเลือกไฟล์ไม่ได้: {message}',
  'settingsFile.readFailed': 'อ่านการตั้งค่าไม่ได้: {message}',
  'settingsFile.parseFailed': 'แยกวิเคราะห์การตั้งค่าไม่ได้: {message}',
  'settingsFile.writeFailed': 'เขียนการตั้งค่าไม่ได้: {message}',
  'settingsFile.createFolderFailed': 'สร้างโฟลเดอร์การตั้งค่าไม่ได้: {message}',
  'command.notFound': 'ไม่พบคำสั่ง {name}',
  'command.argsNotMap':
    'อาร์กิวเมนต์ของคำสั่ง `{name}` ไม่ถูกต้อง: ชนิดไม่ถูกต้อง: {kind} ต้องเป็นออบเจ็กต์',
  'command.argMissing':
    'อาร์กิวเมนต์ `{key}` ของคำสั่ง `{name}` ไม่ถูกต้อง: คำสั่ง {name} ไม่มีคีย์ {key} ที่จำเป็น',
  'command.argWrongType':
    'อาร์กิวเมนต์ `{key}` ของคำสั่ง `{name}` ไม่ถูกต้อง: ชนิดไม่ถูกต้อง: {kind} ต้องเป็น {expected}',
  'command.argInvalid': 'อาร์กิวเมนต์ `{key}` ของคำสั่ง `{name}` ไม่ถูกต้อง: {problem}',
  'command.failed': 'คำสั่ง {name} ล้มเหลว',
  'command.invalidCall': 'การเรียกไม่ถูกต้อง: {message}',
  'command.callNotText': 'การเรียกไม่ถูกต้อง: ข้อความต้องเป็นข้อความ JSON ของการเรียก',
  'command.noName': 'การเรียกไม่ถูกต้อง: ไม่มีชื่อคำสั่ง',
  'window.closing': 'หน้าต่างกำลังปิด',
  'window.noPanel': 'ไม่มีหน้าต่างสำหรับแสดงแผง',
  'serve.cannotListen': 'รอรับการเชื่อมต่อที่ 127.0.0.1:{port} ไม่ได้: {reason}',
  'engine.noExport': 'หน้านี้ไม่มีการส่งออก {id}',
  'engine.noAccount': 'ไม่มีบัญชีที่เชื่อมต่อในหน้านี้',
  'engine.unknownTokenType': 'ไม่รู้จักชนิดโทเค็น "{type}"',
  'engine.invalidRequest': 'คำขอส่งออกไม่ถูกต้อง: {reason}',
  'updater.checkFailed': 'ตรวจหาอัปเดตไม่สำเร็จ: {message}',
  'updater.failed': 'อัปเดตไม่สำเร็จ: {message}',
  'updater.notFound': 'ไม่พบอัปเดต {version}',
  'updater.relaunchFailed': 'เริ่มใหม่ไม่สำเร็จ',
  'updater.notWebAddress': 'ไม่ใช่ที่อยู่เว็บ: {url}',
  'description': '{description}',
};

export default th;
