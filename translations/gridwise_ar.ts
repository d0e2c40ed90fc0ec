<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error report ends a message with when its last character is a letter (&quot;&apos;abc&apos; is not a valid integer value.&quot;): the language&apos;s own.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Size %s%%</source>
        <translation>الحجم %s٪</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s ضرب %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Numberthon من Wizzbean - وضع الضرب</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s زائد %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Numberthon من Wizzy - وضع الجمع</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s ناقص %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Numberthon من Wizzlands: العمود - الصف</translation>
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
        <translation>هيا نحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>إذا ظهرت لك هذه الرسالة (أثناء عمل البرنامج، أقصد)، فهيا نتصل بنائبنا في البرلمان!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>أحسنت يا Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>يا لها من موهبة في الرياضيات!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>عمل رائع!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>جميل، أليس كذلك؟!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>يا سلام!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>إلى الأمام دائمًا!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>يا لها من عبقرية!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>كأنك Brainsworth بنفسه!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>يا للهول يا باتمان!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>آووووووووووووووووووووووووووووووووووووووووووووووووووووو، يا مســتذئـبـي Marrowvale/Tansyford!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>أظرف طفل في [الغرب][ الأوسط] يفعلها مجددًا!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>لماذا عليّ أن أقع في الحب في الصف الثالث (حب الرياضيات)؟</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble «Wizzo» Pottleby يفعلها مرة أخرى!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>«%s» ليس عددًا صحيحًا صالحًا</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Numberthon من Wizzo - وضع الضرب</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>جمع</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>طرح</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>فريق Gridwise</translation>
    </message>
    <message>
        <source>right</source>
        <translation>صحيح</translation>
    </message>
</context>
</TS>
