<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error report ends a message with when its last character is a letter (&quot;&apos;abc&apos; is not a valid integer value.&quot;): the language&apos;s own.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Size %s%%</source>
        <translation>Cỡ %s%%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s nhân %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Numberthon của Wizzbean - PHÉP NHÂN</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s cộng %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Numberthon của Wizzy - PHÉP CỘNG</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s trừ %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Numberthon của Wizzlands: Cột - Hàng</translation>
    </message>
    <message>
        <source>0 1 2 3 4 5 6 7 8 9</source>
        <extracomment>The column numbers 0 to 9, apart by blanks, as &quot;%s times %s&quot; says its first number. Leave them as they are unless the language says that number in a form of its own (Hungarian &quot;nullaszor egyszer kétszer háromszor ...&quot;).</extracomment>
        <translation>0 1 2 3 4 5 6 7 8 9</translation>
    </message>
</context>
<context>
    <name>RndmStrs</name>
    <message>
        <source>Please try again.</source>
        <translation>Em hãy thử lại nhé.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Nếu em thấy thông báo này (lúc chương trình đang chạy ấy), hãy gọi cho đại biểu Quốc hội của em!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>Giỏi lắm, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>Đúng là thần đồng toán học!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Làm tốt lắm!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>Đẹp quá, nhỉ?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>Ngầu quá!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>Cứ thế phát huy nhé!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>Em hẳn là thiên tài!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Em đúng là một Brainsworth thứ thiệt!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>Trời đất ơi, Batman!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>Áuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu, nGưỜi SóI xứ Marrowvale/Tansyford!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>Đứa trẻ nghịch ngợm nhất [Trung ][t,T]ây lại làm được rồi!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>Sao mới lớp ba mà mình đã phải lòng (môn toán) thế này?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble “Wizzo” Pottleby lại thành công rồi!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>“%s” không phải là số nguyên hợp lệ</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>Chế độ</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Numberthon của Wizzo - PHÉP NHÂN</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Nhân</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Cộng</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Trừ</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Nhóm Gridwise</translation>
    </message>
    <message>
        <source>right</source>
        <translation>đúng</translation>
    </message>
</context>
</TS>
