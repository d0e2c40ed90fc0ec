<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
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
        <translation>Velikost %s %%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s krát %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Wizzbean - Numberthon - režim NÁSOBENÍ</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s plus %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Wizzy - Numberthon - režim SČÍTÁNÍ</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s mínus %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Wizzlands - Numberthon: sloupec - řádek</translation>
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
        <translation>Zkus to znovu.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Jestli vidíš tuhle zprávu (tedy za běhu programu), zavolej svému poslanci!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>Paráda, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>To je ale hlava na matiku!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Dobrá práce!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>Krása, co?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>To je pecka!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>Jen tak dál!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>Ty musíš být génius!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Jsi Brainsworth jak vyšitý!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>Panenko skákavá, Batmane!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>Auuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu, vLkoDlaCi z Marrowvale/Tansyford!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>Nejztřeštěnější dítě [Středního ][z,Z]ápadu to zase dokázalo!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>Proč se musím ve třetí třídě zamilovat (do matiky)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble „Wizzo“ Pottleby zase boduje!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>„%s“ není platné celé číslo</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Wizzo - Numberthon - režim NÁSOBENÍ</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Násobení</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Sčítání</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odčítání</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Tým Gridwise</translation>
    </message>
    <message>
        <source>right</source>
        <translation>správně</translation>
    </message>
</context>
</TS>
