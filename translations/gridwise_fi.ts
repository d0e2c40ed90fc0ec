<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Viesti</translation>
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
        <translation>Koko %s %%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s kertaa %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Wizzbeanin Numberthon - KERTOLASKU-tila</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s plus %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Wizzyn Numberthon - YHTEENLASKU-tila</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s miinus %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Wizzlandsin Numberthon: sarake - rivi</translation>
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
        <translation>Yritä uudestaan.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Jos näet tämän viestin (siis ohjelman ollessa käynnissä), soita kansanedustajallesi!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>Hienosti, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>Mikä matikkanero!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Hyvää työtä!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>Upeaa, vai mitä?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>Siistiä, kamu!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>Jatka samaan malliin!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>Olet varmasti nero!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Olet oikea Brainsworth!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>Voi pyhä sylvi, Batman!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>Auuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu, Marrowvale/Tansyfordin iHmiSsuSiA!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>[Keski][l,L]ännen hassuin lapsi tekee sen taas!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>Miksi minun pitää olla kolmasluokkalainen ja rakastunut (matikkaan)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble ”Wizzo” Pottleby tekee sen taas!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>”%s” ei ole kelvollinen kokonaisluku</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Wizzon Numberthon - KERTOLASKU-tila</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Kertolasku</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Yhteenlasku</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Vähennyslasku</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Gridwise-tiimi</translation>
    </message>
    <message>
        <source>right</source>
        <translation>oikein</translation>
    </message>
</context>
</TS>
