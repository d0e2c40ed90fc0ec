<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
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
        <translation>Taille %s %%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s fois %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Numberthon de Wizzbean - MULTIPLICATION</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s plus %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Numberthon de Wizzy - ADDITION</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s moins %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Numberthon de Wizzlands&#xa0;: colonne - ligne</translation>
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
        <translation>Essaie encore une fois.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Si tu vois ce message (pendant que le programme tourne), appelle ton député&#xa0;!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>Bravo, Wizzo&#xa0;!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>Quelle tête en maths&#xa0;!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Bon travail&#xa0;!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>Magnifique, hein&#xa0;?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>Trop cool&#xa0;!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>Continue comme ça&#xa0;!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>Tu dois être un génie&#xa0;!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Tu es Brainsworth en personne&#xa0;!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>Sapristi, Batman&#xa0;!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>Ahouuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu, loUps-gaRoUs de Marrowvale/Tansyford&#xa0;!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>La frimousse la plus rigolote du [Centre-][o,O]uest a encore frappé&#xa0;!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>Pourquoi faut-il qu&apos;en CE2 mon cœur batte (pour les maths)&#xa0;?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble «&#xa0;Wizzo&#xa0;» Pottleby a encore réussi&#xa0;!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;est pas un nombre entier</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Numberthon de Wizzo - MULTIPLICATION</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>L&apos;équipe Gridwise</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
</context>
</TS>
