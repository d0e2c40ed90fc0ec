<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Informație</translation>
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
        <translation>Mărime %s%%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s ori %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Numberthonul lui Wizzbean - ÎNMULȚIRE</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s plus %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Numberthonul lui Wizzy - ADUNARE</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s minus %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Numberthonul lui Wizzlands: coloană - rând</translation>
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
        <translation>Mai încearcă o dată.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Dacă vezi mesajul ăsta (în timp ce rulează programul, adică), sună-ți deputatul!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>Așa te vreau, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>Ce as la mate!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Bună treabă!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>Frumos, nu?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>Super tare!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>Ține-o tot așa!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>Trebuie să fii un geniu!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Ești un adevărat Brainsworth!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>Sfinte Sisoe, Batman!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>Auuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu, vÂrCoLaCi din Marrowvale/Tansyford!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>Cel mai năstrușnic copil din [Vestul ][m,M]ijlociu a reușit din nou!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>De ce trebuie să mă îndrăgostesc în clasa a treia (de mate)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble „Wizzo” Pottleby a reușit iar!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>„%s” nu este un număr întreg valid</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Numberthonul lui Wizzo - ÎNMULȚIRE</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Înmulțire</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Adunare</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Scădere</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Echipa Gridwise</translation>
    </message>
    <message>
        <source>right</source>
        <translation>corect</translation>
    </message>
</context>
</TS>
