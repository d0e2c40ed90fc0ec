<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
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
        <translation>Størrelse %s %%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s ganger %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Wizzbeans Numberthon - i modusen GANGE</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s pluss %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Wizzys Numberthon - i modusen PLUSS</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s minus %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Wizzlands&apos; Numberthon: kolonne - rad</translation>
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
        <translation>Prøv igjen.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Hvis du ser denne meldingen (mens programmet kjører, altså), så ring stortingsrepresentanten din!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>Sånn skal det gjøres, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>For en mattehjerne!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Godt jobbet!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>Flott, hva?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>Kult, kompis!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>Bare fortsett sånn!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>Du må være et geni!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Du er en ekte Brainsworth!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>Du store min, Batman!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>Aouuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu, vaRuLvEr fra Marrowvale/Tansyford!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>Den tulleste ungen i [Midt][v,V]esten gjør det igjen!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>Hvorfor må jeg gå i tredje klasse og være forelsket (i matte)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble «Wizzo» Pottleby gjør det igjen!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>«%s» er ikke et gyldig heltall</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Wizzos Numberthon - i modusen GANGE</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Gange</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Pluss</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Gridwise-teamet</translation>
    </message>
    <message>
        <source>right</source>
        <translation>riktig</translation>
    </message>
</context>
</TS>
