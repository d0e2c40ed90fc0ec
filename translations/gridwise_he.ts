<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error report ends a message with when its last character is a letter (&quot;&apos;abc&apos; is not a valid integer value.&quot;): the language&apos;s own.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Size %s%%</source>
        <translation>גודל %s%%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s כפול %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>ה־Numberthon של Wizzbean - מצב כפל</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s ועוד %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>ה־Numberthon של Wizzy - מצב חיבור</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s פחות %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>ה־Numberthon של Wizzlands: עמודה - שורה</translation>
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
        <translation>נסו שוב.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>אם ההודעה הזאת מופיעה (בזמן שהתוכנה רצה, כלומר), התקשרו לחבר הכנסת שלכם!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>כל הכבוד, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>איזה ראש למתמטיקה!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>עבודה טובה!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>יפה, נכון?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>סבבה לגמרי!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>ככה ממשיכים!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>זה פשוט גאוני!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Brainsworth בכבודו ובעצמו!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>אוי ואבוי, באטמן!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>אווווווווווווווווווווווווווווווווווווווווווווווווווווו, אנשי הזאב של Marrowvale/Tansyford!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>הכי מצחיקים ב[מערב][ התיכון] עושים את זה שוב!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>למה דווקא בכיתה ג&apos; צריך להתאהב (במתמטיקה)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby עושה את זה שוב!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>הערך &quot;%s&quot; אינו מספר שלם תקין</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> ה־Numberthon של Wizzo - מצב כפל</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>כפל</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>חיבור</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>חיסור</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>צוות Gridwise</translation>
    </message>
    <message>
        <source>right</source>
        <translation>נכון</translation>
    </message>
</context>
</TS>
