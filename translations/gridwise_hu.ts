<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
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
        <translation>Méret %s%%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Wizzbean Numberthonja - SZORZÁS mód</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s meg %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Wizzy Numberthonja - ÖSSZEADÁS mód</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s mínusz %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Wizzlands Numberthonja: oszlop - sor</translation>
    </message>
    <message>
        <source>0 1 2 3 4 5 6 7 8 9</source>
        <extracomment>The column numbers 0 to 9, apart by blanks, as &quot;%s times %s&quot; says its first number. Leave them as they are unless the language says that number in a form of its own (Hungarian &quot;nullaszor egyszer kétszer háromszor ...&quot;).</extracomment>
        <translation>nullaszor egyszer kétszer háromszor négyszer ötször hatszor hétszer nyolcszor kilencszer</translation>
    </message>
</context>
<context>
    <name>RndmStrs</name>
    <message>
        <source>Please try again.</source>
        <translation>Próbáld meg újra.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Ha ezt az üzenetet látod (mármint futás közben), hívd fel a képviselődet!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>Ez az, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>Micsoda matekzseni!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Szép munka!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>Gyönyörű, mi?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>Menő, haver!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>Csak így tovább!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>Te biztosan zseni vagy!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Igazi Brainsworth vagy!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>Te jó ég, Batman!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>Auuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu, Marrowvale/Tansyford vÉrfArKaSai!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>A [Közép-][n,N]yugat legbolondosabb gyereke megint megcsinálta!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>Miért kell harmadikosként szerelmesnek lennem (a matekba)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble „Wizzo” Pottleby megint megcsinálta!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>Ez nem egész szám: „%s”</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>Mód</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Wizzo Numberthonja - SZORZÁS mód</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Szorzás</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Összeadás</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Kivonás</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>A Gridwise csapata</translation>
    </message>
    <message>
        <source>right</source>
        <translation>helyes</translation>
    </message>
</context>
</TS>
