<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορία</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error report ends a message with when its last character is a letter (&quot;&apos;abc&apos; is not a valid integer value.&quot;): the language&apos;s own.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Size %s%%</source>
        <translation>Μέγεθος %s%%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s επί %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Numberthon του Wizzbean - Πολλαπλασιασμός</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s συν %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Numberthon του Wizzy - Πρόσθεση</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s πλην %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Numberthon του Wizzlands: στήλη - γραμμή</translation>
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
        <translation>Προσπάθησε ξανά.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Αν δεις αυτό το μήνυμα (ενώ τρέχει το πρόγραμμα, εννοείται), πάρε τηλέφωνο τον βουλευτή σου!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>Μπράβο σου, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>Τι μαθηματικό μυαλό!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Καλή δουλειά!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>Ωραίο, ε;!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>Τέλειο!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>Συνέχισε έτσι!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>Πρέπει να είσαι ιδιοφυΐα!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Είσαι σκέτος Brainsworth!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>Πω πω, Μπάτμαν!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>Αουυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυυ, λυΚάΝθΡωΠοΙ του Marrowvale/Tansyford!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>Το πιο τρελούτσικο παιδί των [Μεσο][δ,Δ]υτικών Πολιτειών τα κατάφερε πάλι!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>Γιατί πρέπει να ερωτευτώ στην τρίτη τάξη (τα μαθηματικά);</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble «Wizzo» Pottleby τα κατάφερε πάλι!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>«%s» δεν είναι έγκυρος ακέραιος αριθμός</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Numberthon του Wizzo - Πολλαπλασιασμός</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Πολλαπλασιασμός</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Πρόσθεση</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Η ομάδα του Gridwise</translation>
    </message>
    <message>
        <source>right</source>
        <translation>σωστό</translation>
    </message>
</context>
</TS>
